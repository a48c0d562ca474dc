// A settings file opened from the disk shows its settings, and saving it back gives
// the same bytes; the changes after it start from it.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness.cjs');

const kData = ['(01)04912345678904(10)ABC123(17)240100', ']C1(01)04912345678904(21)12345', '(17)2401'];

// The settings of the file, as the tool's arguments and as the page shows them.
const kSettings = [
  { value: 'GS1AIENA', to: 3 }, { value: 'GS1FNCENA', to: 2 }, { value: 'KBDALT', to: 1 },
  { text: 'PREBK2 GS1', to: '<AIM>' }, { text: 'SUFBK2 GS1', to: '<CR><LF>' }, { text: 'PREBK2 QRC', to: '<STX>' },
  { text: 'GS1AIHDRBK2 ALL', to: '[' }, { aiText: 'GS1AITRLBK2', ais: '10,21', to: ']' },
  { text: 'GS1ORDBK2', to: '17,10' }, { text: 'GS1FNCBK2', to: '<GS><0x80>' },
];

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

test('a file opened shows its settings and saves back byte for byte', async () => {
  const dir = h.scratchDir('open');
  const file = path.join(dir, 'reader.xml');
  const made = h.tool(['exec', '--settings', file, '--save', ...h.setupArguments(kSettings)]);
  assert.equal(made.code, 0, made.stderr);

  const ui = await h.openPage(browser.browser);
  const { page } = ui;
  await h.setValue(page, 'KBDALT', 2);
  await h.openFile(page, file);
  assert.equal(await h.status(page), 'Opened reader.xml.');
  for (const step of kSettings) {
    const key = h.stepKey(step);
    const control = step.value ? 'select' : 'input';
    const keys = step.aiText ? step.ais.split(',').map((ai) => step.aiText + ' ' + ai) : [key];
    for (const shownKey of keys) {
      const shown = await page.$eval(control + h.selectorOf(shownKey), (field) => field.value);
      assert.equal(shown, String(step.to), shownKey);
    }
  }
  assert.equal(await h.commandLine(page), '');
  assert.match(await page.$eval('#line-base', (base) => base.textContent), /reader\.xml/);
  assert.deepEqual(await h.preview(page, kData), h.nativePreview([], kData, file));

  const saved = await h.save(ui);
  assert.equal(saved.name, 'reader.xml');
  assert.deepEqual(saved.bytes, fs.readFileSync(file));

  // A change after the file starts from it, as the tool's change of the file does.
  await h.setValue(page, 'GS1AIENA', 1);
  assert.equal(await h.commandLine(page), 'GS1AIENA1');
  assert.deepEqual((await h.save(ui)).bytes, h.nativeFile(dir, 'reader.xml', ['GS1AIENA1']));

  // Starting from the defaults again forgets the file.
  await page.click('#defaults-button');
  assert.equal(await h.commandLine(page), '');
  const defaults = path.join(dir, 'defaults.xml');
  assert.equal(h.tool(['defaults', '-o', defaults]).code, 0);
  const fresh = await h.save(ui);
  assert.equal(fresh.name, 'zalmenu-settings.xml');
  assert.deepEqual(fresh.bytes, fs.readFileSync(defaults));
  await page.close();
});

test('a hand-edited file shows the lines that load otherwise than they say, as check lists them', async () => {
  const dir = h.scratchDir('edited');
  const defaults = path.join(dir, 'defaults.xml');
  assert.equal(h.tool(['defaults', '-o', defaults]).code, 0);
  const text = fs.readFileSync(defaults, 'latin1');
  const files = {
    // Loads, with its AI style 0 and its FNC1 text "[".
    'edited.xml': text.replace('cm="AIENA">2<', 'cm="AIENA"> 2 <').replace('cm="FNCBK2"><', 'cm="FNCBK2">5B4<')
      .replace('</ZalMenu>', '<SCN cm="BEEP">1</SCN>\r\n</ZalMenu>'),
    // Refused: its values stand one to a line.
    'pretty.xml': text.replace(/<\/GS1><GS1/g, '</GS1>\r\n<GS1'),
  };
  const ui = await h.openPage(browser.browser);
  const { page } = ui;
  const warnings = () => page.$$eval('#file-warnings li', (items) => items.map((item) => item.textContent));
  for (const [name, bytes] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), bytes, 'latin1');
    const native = h.tool(['check', name], { cwd: dir });
    assert.equal(native.code, 1, name);
    const listed = native.stdout.trimEnd().split('\n').filter((line) => line.startsWith('line '));
    assert.ok(listed.length > 0, name);
    await h.openFile(page, path.join(dir, name));
    assert.deepEqual(await warnings(), listed, name);
    assert.equal(await page.$eval('#file-warnings', (list) => list.hidden), false);
  }
  // The file that loaded is shown as loaded; the one refused changed nothing.
  assert.equal(await page.$eval('select[data-key="GS1AIENA"]', (select) => select.value), '0');
  await page.click('#defaults-button');
  assert.deepEqual(await warnings(), []);
  assert.equal(await page.$eval('#file-warnings', (list) => list.hidden), true);
  await page.close();
});
