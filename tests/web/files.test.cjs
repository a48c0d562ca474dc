// A settings file opened from the disk shows its settings, and saving it back gives
// the same bytes; the changes after it start from it. No change is lost unasked: the
// page asks before it drops unsaved changes, and undoes and redoes them.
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

test('a hand-edited file shows the lines that load otherwise than they say, as check lists them, and changes nothing until taken', async () => {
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
  const aiStyle = () => page.$eval('select[data-key="GS1AIENA"]', (select) => select.value);
  const asked = () => page.$eval('#file-question', (question) => !question.hidden);
  for (const [name, bytes] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), bytes, 'latin1');
    const native = h.tool(['check', name], { cwd: dir });
    assert.equal(native.code, 1, name);
    const listed = native.stdout.trimEnd().split('\n').filter((line) => line.startsWith('line '));
    assert.ok(listed.length > 0, name);
    await h.openFile(page, path.join(dir, name));
    assert.deepEqual(await warnings(), listed, name);
    assert.equal(await page.$eval('#file-warnings', (list) => list.hidden), false);
    // Nothing changes before the person says so.
    assert.equal(await aiStyle(), name === 'edited.xml' ? '2' : '0', name);
    assert.equal(await asked(), name === 'edited.xml', name);
    if (name !== 'edited.xml') continue;
    await page.click('#file-reject');
    assert.equal(await aiStyle(), '2');
    assert.equal(await asked(), false);
    assert.deepEqual(await warnings(), []);
    assert.equal(await h.status(page), 'Kept the settings as they were; edited.xml is not open.');
    // Opened again and taken as the reader reads it.
    await h.openFile(page, path.join(dir, name));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'file-accept');
    await page.click('#file-accept');
    assert.equal(await aiStyle(), '0');
    assert.deepEqual(await warnings(), listed);
  }
  // The file taken is shown as loaded; the one refused changed nothing.
  assert.equal(await aiStyle(), '0');
  await page.click('#defaults-button');
  assert.deepEqual(await warnings(), []);
  assert.equal(await page.$eval('#file-warnings', (list) => list.hidden), true);
  await page.close();
});

test('unsaved changes are dropped only when the person says so', async () => {
  const dir = h.scratchDir('unsaved');
  const file = path.join(dir, 'reader.xml');
  assert.equal(h.tool(['exec', '--settings', file, '--save', 'KBDALT2']).code, 0);
  const ui = await h.openPage(browser.browser);
  const { page } = ui;
  const asked = () => ui.dialogs.splice(0).map((dialog) => dialog.type);

  // Nothing to lose: nothing asked.
  await page.click('#defaults-button');
  assert.deepEqual(asked(), []);

  await h.setValue(page, 'GS1AIENA', 3);
  ui.answers.push(false);
  await page.click('#defaults-button');
  assert.deepEqual(asked(), ['confirm']);
  assert.equal(await h.commandLine(page), 'GS1AIENA3');
  ui.answers.push(false);
  await page.click('#open-button');
  assert.deepEqual(asked(), ['confirm']);
  assert.equal(await h.commandLine(page), 'GS1AIENA3');

  // Saved, the changes go unasked; changed again, the file opens after a yes.
  await h.save(ui);
  await h.openFile(page, file);
  assert.deepEqual(asked(), []);
  await h.setValue(page, 'GS1AIENA', 1);
  await h.openFile(page, file);
  assert.deepEqual(asked(), ['confirm']);
  assert.equal(await h.status(page), 'Opened reader.xml.');

  // Leaving the page with unsaved changes is asked; a no keeps it.
  await h.setValue(page, 'GS1AIENA', 1);
  ui.answers.push(false);
  await page.reload({ timeout: 3000 }).catch(() => {});
  assert.deepEqual(asked(), ['beforeunload']);
  assert.equal(await h.commandLine(page), 'GS1AIENA1');
  await page.close();
});

test('changes undo and redo, by button and keyboard, as far back as the page started', async () => {
  const ui = await h.openPage(browser.browser);
  const { page } = ui;
  // The file's settings, then enough more changes that the first are more than fifty back.
  for (const step of kSettings) await h.applyStep(page, step);
  const toggles = 45;
  for (let i = 0; i < toggles; ++i) await h.setValue(page, 'KBDALT', i % 2 === 0 ? 2 : 1);

  const keyboard = async (keys) => {
    await page.evaluate(() => document.activeElement.blur());
    for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
    await page.keyboard.press(keys[keys.length - 1]);
    for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
  };
  const changes = kSettings.length + toggles;
  for (let i = 0; i < changes; ++i) {
    if (i % 2 === 0) await keyboard(['Control', 'z']);
    else await page.click('#undo-button');
  }
  assert.equal(await h.commandLine(page), '');
  assert.equal(await page.$eval('#undo-button', (button) => button.disabled), true);
  assert.deepEqual((await h.save(ui)).bytes, h.nativeFile(h.scratchDir('undone'), 'defaults.xml', []));

  for (let i = 0; i < kSettings.length; ++i) {
    if (i % 3 === 0) await keyboard(['Control', 'y']);
    else if (i % 3 === 1) await keyboard(['Control', 'Shift', 'Z']);
    else await page.click('#redo-button');
  }
  assert.deepEqual((await h.save(ui)).bytes, h.nativeFile(h.scratchDir('redone'), 'reader.xml', h.setupArguments(kSettings)));
  assert.equal(await h.status(page), 'Saved the settings file.');
  // A new change drops what was left to redo.
  await h.setValue(page, 'GS1AIENA', 0);
  assert.equal(await page.$eval('#redo-button', (button) => button.disabled), true);
  // Typing in a text field keeps Ctrl+Z for the field's own typing.
  await page.focus('input[data-key="GS1ORDBK2"]');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  assert.match(await h.commandLine(page), /GS1AIENA0/);
  await page.close();
});
