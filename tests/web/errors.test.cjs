// Input the engine refuses (a file that is no settings file, a text it cannot take,
// data that is not GS1) is answered with the tool's own reason, and changes nothing;
// the names people type for characters are taken as the tool takes them.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness.cjs');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

// A page with one change made, and what it would save.
const changedPage = () => h.pageWith(browser.browser, [{ value: 'KBDALT', to: 1 }]);

async function expectUnchanged(ui, saved, line) {
  assert.equal(await h.commandLine(ui.page), line);
  assert.equal(await ui.page.$eval('select[data-key="GS1AIENA"]', (select) => select.value), '2');
  assert.deepEqual((await h.save(ui)).bytes, saved);
}

test('a file that is no settings file is refused with the tool\'s reason', async () => {
  const dir = h.scratchDir('bad-files');
  // A file of the GS1 settings alone: the library would keep its GS1 lines.
  const complete = path.join(dir, 'complete.xml');
  assert.equal(h.tool(['exec', '--settings', complete, '--save', 'GS1AIENA3']).code, 0);
  const partial = fs.readFileSync(complete, 'latin1').split('\r\n').filter((line) => !line.startsWith('<KBD')).join('\r\n');
  const files = {
    'notes.txt': 'hello\n',
    'empty.xml': '',
    'picture.png': Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]),
    'partial.xml': Buffer.from(partial, 'latin1'),
  };
  const { ui, saved, line } = await changedPage();
  for (const [name, bytes] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), bytes);
    const native = h.tool(['show', '--settings', name], { cwd: dir });
    assert.equal(native.code, 2, name);
    await h.openFile(ui.page, path.join(dir, name));
    assert.equal(await h.status(ui.page), h.toolMessage(native.stderr), name);
    assert.ok(await ui.page.$eval('#status', (status) => status.classList.contains('error')));
    await expectUnchanged(ui, saved, line);
  }
  await ui.page.close();
});

// The tool's reason as the page gives it, of the field: without the option and the value
// the command line quotes.
const ofTheField = (message) => message.replace(/^--[a-z0-9-]+ '[^']*': /, '');

test('a text or list the reader cannot take is refused with the tool\'s reason, of the field', async () => {
  const { ui, saved, line } = await changedPage();
  const refused = [
    { text: 'PREBK2 GS1', to: '<CRR>', field: 'input[data-key="PREBK2 GS1"]' },
    { text: 'GS1FNCBK2', to: 'x'.repeat(31), field: 'input[data-key="GS1FNCBK2"]' },
    { text: 'GS1ORDBK2', to: '17,1x', field: 'input[data-key="GS1ORDBK2"]' },
    { aiText: 'GS1AIHDRBK2', ais: '10,,21', to: '[', field: '#add-text-text' },
    { aiText: 'GS1AIHDRBK2', ais: '', to: '[', field: '#add-text-text' },
  ];
  for (const step of refused) {
    const native = h.tool(['exec', ...h.toolArguments(step)]);
    assert.equal(native.code, 2, JSON.stringify(step));
    await h.applyStep(ui.page, step);
    const why = ofTheField(h.toolMessage(native.stderr));
    assert.doesNotMatch(why, /--|GS1=|'17,1x'/);
    assert.equal(await h.status(ui.page), why);
    assert.equal(await ui.page.$eval(step.field, (field) => field.getAttribute('aria-invalid')), 'true');
    const errorText = await ui.page.$eval(step.field, (field) => document.getElementById(field.getAttribute('aria-describedby')).textContent);
    assert.equal(errorText, why);
    await expectUnchanged(ui, saved, line);
  }
  // The form of single AIs' texts outlives renders: a text it then sets takes the
  // refusal away.
  await h.applyStep(ui.page, { aiText: 'GS1AIHDRBK2', ais: '10,21', to: '[' });
  assert.equal(await ui.page.$eval('#add-text-text', (field) => field.getAttribute('aria-invalid')), null);
  assert.equal(await ui.page.$eval('#error-add-text', (error) => error.textContent), '');
  await ui.page.close();
});

test('data that is not GS1 shows why, beside the lines that are', async () => {
  const { ui, saved, line } = await changedPage();
  const data = ['0104912345678', '(01)04912345678904(10)ABC123', '(10)ABC(', '(0104912345678904', '(01)04912345678904', ']C1hello'];
  const shown = await h.preview(ui.page, data);
  assert.deepEqual(shown, h.nativePreview([{ value: 'KBDALT', to: 1 }], data));
  assert.deepEqual(shown.map((item) => item.ok), [false, true, false, false, true, false]);
  await expectUnchanged(ui, saved, line);
  await ui.page.close();
});

test('the names people type for characters are taken, as the tool takes them, and listed with the symbologies\' short names', async () => {
  const steps = [
    { text: 'PREBK2 GS1', to: '<TAB>' }, { text: 'SUFBK2 GS1', to: '<ENTER><NL>' },
    { text: 'SUFBK2 QRC', to: '<LF><crlf>' }, { aiText: 'GS1AISPRBK2', ais: '10', to: '<SPACE>' },
  ];
  const { ui, saved, line } = await h.pageWith(browser.browser, steps);
  const dir = h.scratchDir('aliases');
  assert.deepEqual(saved, h.nativeFile(dir, 'reader.xml', h.setupArguments(steps)));
  assert.equal(line, h.tool(['exec', '--show-line', ...h.setupArguments(steps)]).stdout.split('\n').slice(0, steps.length).join(';'));
  // Shown as the tool writes them.
  assert.equal(await ui.page.$eval('input[data-key="PREBK2 GS1"]', (field) => field.value), '<HT>');
  const listed = await ui.page.$$eval('#notation dt', (terms) => terms.map((term) => term.textContent));
  for (const name of ['<TAB>', '<ENTER>', '<NL>', '<CRLF>']) assert.ok(listed.includes(name), name);
  // The affix menu's short names are said in full.
  const names = await ui.page.$eval('.affix-names', (hint) => hint.textContent);
  for (const said of ['IDM is Data Matrix', 'QRC is QR Code', 'PDF is PDF417']) assert.ok(names.includes(said), names);
  await ui.page.close();
});
