// The page for people: every control labelled and usable from the keyboard, laid out
// for a laptop's screen, nothing fetched from a network, the same from a static host
// as from the file system (scanning too), and the module with the library's nine
// functions.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const h = require('./harness.cjs');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

test('every control has a label and a name', async () => {
  const { page } = await h.openPage(browser.browser);
  const unnamed = await page.$$eval('input, select, textarea, button', (controls) => controls
    .filter((control) => !control.hidden && control.type !== 'file')
    .filter((control) => {
      const labelled = control.labels && [...control.labels].some((label) => label.textContent.trim() !== '');
      const named = control.getAttribute('aria-label') || control.getAttribute('aria-labelledby');
      const text = control.tagName === 'BUTTON' && control.textContent.trim() !== '';
      return !(labelled || named || text);
    })
    .map((control) => control.outerHTML.slice(0, 80)));
  assert.deepEqual(unnamed, []);
  await page.close();
});

test('settings change from the keyboard', async () => {
  const { page } = await h.openPage(browser.browser);
  // The first stop of the Tab key is the first button of the page.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'open-button');

  await page.focus('select[data-key="GS1AIENA"]');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('select[data-key="GS1AIENA"]', (select) => select.value), '3');

  await page.focus('input[data-key="SUFBK2 GS1"]');
  await page.keyboard.type('<CR><LF>');
  await page.keyboard.press('Enter');
  // The field keeps the focus after the page is drawn again.
  assert.equal(await page.evaluate(() => document.activeElement.dataset.key), 'SUFBK2 GS1');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.key), 'SUFBK2 IDM');

  const steps = [{ value: 'GS1AIENA', to: 3 }, { text: 'SUFBK2 GS1', to: '<CR><LF>' }];
  const native = h.tool(['exec', '--show-line', ...h.setupArguments(steps)]);
  assert.equal(await h.commandLine(page), native.stdout.split('\n').slice(0, 2).join(';'));

  // The sheet's symbology is a choice like any other.
  await page.focus('#sheet-symbology');
  await page.keyboard.press('ArrowDown');
  assert.equal((await h.sheetEntries(page)).length, 3);
  assert.equal(await page.$eval('#sheet-entries', (entries) => entries.className), 'entries datamatrix');
  await page.close();
});

test('fits a laptop screen, fetches nothing, and shows itself', async () => {
  const { page, requests, errors } = await h.openPage(browser.browser);
  for (const step of [{ value: 'GS1AIENA', to: 2 }, { text: 'PREBK2 GS1', to: '<0xFF>AIM' },
    { text: 'SUFBK2 GS1', to: '<CR><LF>' }, { aiText: 'GS1AITRLBK2', ais: '10', to: '<GS>' }]) {
    await h.applyStep(page, step);
  }
  await h.preview(page, [']C1(01)04912345678904(10)ABC123(17)240100', ']d2010491234567890410ABC123^3103001250', '(01)0491234567890']);
  await page.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, 0); });

  const layout = await page.evaluate(() => ({
    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    line: document.getElementById('command-line').getBoundingClientRect().bottom,
    preview: document.getElementById('preview-output').getBoundingClientRect().top,
  }));
  assert.ok(layout.overflow <= 0, 'no sideways scrolling');
  assert.ok(layout.line < 768 && layout.preview < 768, 'the command line and the preview are in view');

  // The picture shows the scanning and the sheet's panels below the preview, on a
  // screen a little taller.
  await page.setViewport({ width: 1366, height: 1100 });
  const screenshot = path.join(h.scratchDir('screenshot'), 'configurator.png');
  await page.screenshot({ path: screenshot });
  if (process.env.ZALMENU_SCREENSHOT) fs.copyFileSync(screenshot, process.env.ZALMENU_SCREENSHOT);

  const fetched = requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:'));
  assert.deepEqual(fetched, []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the focus stays where the work is, names part a command from its meaning, the preview tells what changed', async () => {
  const { page } = await h.openPage(browser.browser);
  const focused = () => page.evaluate(() => {
    const active = document.activeElement;
    return active.id || active.className + ' ' + active.dataset.key;
  });
  for (const ai of ['10', '21', '22']) {
    await h.setAiText(page, 'GS1AIHDRBK2', ai, 'H' + ai);
    assert.equal(await focused(), 'add-text-ais', ai);
  }
  await h.setAiText(page, 'GS1AIHDRBK2', '1x', 'H');
  assert.equal(await focused(), 'add-text-text');
  // Removed, a text gives the focus to the Remove button in its place, the last to the form.
  const removeOf = (ai) => page.click(`button.remove[data-key="GS1AIHDRBK2 ${ai}"]`);
  await removeOf('21');
  assert.equal(await focused(), 'remove GS1AIHDRBK2 22');
  await removeOf('22');
  assert.equal(await focused(), 'remove GS1AIHDRBK2 10');
  await removeOf('10');
  assert.equal(await focused(), 'add-text-ais');

  const nameOf = async (selector) => (await page.accessibility.snapshot({ root: await page.$(selector) })).name;
  assert.match(await nameOf('select[data-key="GS1ENA"]'), /^GS1ENA: [a-z0-9]/i);
  assert.match(await nameOf('input[data-key="PREBK2 GS1"]'), /^PREBK2 GS1: [a-z]/i);

  // The list of results is no live region; one line's new result is said.
  assert.equal(await page.$eval('#preview-output', (list) => list.getAttribute('aria-live')), null);
  const data = ['(10)A1', '(21)B2'];
  await h.preview(page, data);
  const said = () => page.$eval('#preview-said', (region) => region.textContent);
  assert.equal(await said(), h.nativePreview([], data)[1].result);
  await h.setValue(page, 'GS1AIENA', 3);
  assert.equal(await said(), h.nativePreview([{ value: 'GS1AIENA', to: 3 }], data)[0].result);
  await page.close();
});

test('the first screen asks what to do, each task leads to its controls, and a search finds any setting', async () => {
  const { page } = await h.openPage(browser.browser);
  const heading = await page.$eval('#tasks-heading', (element) => element.getBoundingClientRect().top);
  assert.ok(heading >= 0 && heading < 300, 'the question is at the top: ' + heading);
  assert.match(await page.$eval('.tasks', (tasks) => tasks.textContent), /menu sheet is how these settings reach a reader without a cable/);
  const focusAfter = async (task) => {
    await page.click(`.task-list a[data-task="${task}"]`);
    return page.evaluate(() => document.activeElement.id);
  };
  const cases = [['prefixes', 'setting-PREBK2-GS1'], ['gs1', 'setting-GS1ENA'], ['ai-texts', 'add-text-ais'],
    ['label', 'preview-data']];
  for (const [task, id] of cases) assert.equal(await focusAfter(task), id, task);
  await page.click('.task-list a[data-task="sheet"]');
  const sheet = await page.$eval('#sheet-heading', (element) => element.getBoundingClientRect().top);
  assert.ok(sheet >= 0 && sheet < 768, 'the sheet in view: ' + sheet);

  // Found by command or by the words of its meaning; a setting's values are not searched.
  const search = async (words) => {
    await h.typeInto(page, '#setting-search', words);
    return page.$$eval('#settings .setting:not([data-unmatched]) [data-key], #settings .action:not([data-unmatched]) [data-key]',
      (controls) => [...new Set(controls.map((control) => control.dataset.key))]);
  };
  assert.deepEqual(await search('gs1aiena'), ['GS1AIENA']);
  const suffixes = await search('suffix');
  assert.ok(suffixes.length > 3 && suffixes.every((key) => key.startsWith('SUFBK2 ') || key.startsWith('SUFCA2')), suffixes.join(' '));
  assert.deepEqual(await search('no such words'), []);
  assert.equal(await page.$eval('#search-count', (count) => count.textContent), 'No setting holds these words.');
  const all = await page.$$eval('#settings .setting', (settings) => settings.length);
  assert.equal((await search('')).length > 0 && await page.$$eval('#settings [data-unmatched]', (hidden) => hidden.length), 0);
  assert.ok(all > 20);

  // The texts of single AIs in the order of their AIs; AI 3103 is said as its row names it.
  for (const ai of ['8006', '21', '10', '3103']) await h.setAiText(page, 'GS1AITRLBK2', ai, 'x');
  const native = h.tool(['exec', '--trailer', '3103=x']).stdout.split('\n')[0];
  assert.equal(await h.status(page), 'Set ' + native + '.');
  assert.match(native, /^GS1AITRLBK2 310n: /);
  const listed = await page.$$eval('#texts .with-button input', (inputs) => inputs.map((input) => input.dataset.key.split(' ')[1]));
  assert.deepEqual(listed, ['10', '21', '310n', '8006']);
  await page.close();
});

// The screens the page is laid out for, with the names of their first screen's pictures.
const kScreens = [
  { name: 'phone', width: 390, height: 844 },
  { name: 'small phone', width: 360, height: 740 },
  { name: 'desktop', width: 1366, height: 768 },
];

test('holds from a phone to a laptop: nothing past the edge, the preview one step away', async () => {
  const { page } = await h.openPage(browser.browser);
  // A reader set up as a technician would, which the README's pictures show.
  for (const step of [{ value: 'GS1AIENA', to: 3 }, { text: 'PREBK2 GS1', to: '<STX>' },
    { text: 'SUFBK2 GS1', to: '<CR><LF>' }, { aiText: 'GS1AIHDRBK2', ais: '10', to: 'LOT ' }]) {
    await h.applyStep(page, step);
  }
  await h.preview(page, [']C1(01)04912345678904(10)ABC123(17)240100']);
  await h.sheetDrawn(page);
  for (const screen of kScreens) {
    await page.setViewport({ width: screen.width, height: screen.height });
    await page.evaluate(() => {
      document.activeElement.blur();
      window.scrollTo(0, 0);
      document.querySelector('.output').scrollTop = 0;
    });
    const past = await page.evaluate(() => [...document.querySelectorAll('body *')]
      .filter((element) => element.getClientRects().length > 0)
      .filter((element) => {
        const box = element.getBoundingClientRect();
        return box.width > 0 && (box.right > window.innerWidth + 0.5 || box.left < -0.5);
      })
      .map((element) => element.tagName + (element.id ? '#' + element.id : '') + ' ' + (element.className || '')));
    assert.deepEqual(past, [], screen.name);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0, screen.name);

    const shot = path.join(h.scratchDir('first-screen'), 'page-' + screen.name.replace(' ', '-') + '.png');
    await page.screenshot({ path: shot });
    if (process.env.ZALMENU_SCREENSHOTS && screen.name !== 'small phone') {
      fs.copyFileSync(shot, path.join(process.env.ZALMENU_SCREENSHOTS, path.basename(shot)));
    }

    // The preview is one link away on the first screen.
    const link = await page.$('.jump a[href="#preview-heading"]');
    assert.ok((await link.boundingBox()).y + 10 < screen.height, screen.name);
    await link.click();
    const preview = await page.$eval('#preview-output', (list) => list.getBoundingClientRect().top);
    assert.ok(preview >= 0 && preview < screen.height, screen.name + ': the preview at ' + preview);
  }
  await page.close();
});

test('works from a static host, scanning too, with the nine C functions in the module', async () => {
  const root = path.dirname(h.pagePath);
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const missed = [];
  const server = http.createServer((request, response) => {
    const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://host').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      missed.push(request.url);
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  try {
    const { page, requests } = await h.openPage(browser.browser, origin + '/index.html');
    const [shown] = await h.preview(page, ['(01)04912345678904']);
    assert.deepEqual(shown, h.nativePreview([], ['(01)04912345678904'])[0]);
    const image = path.join(h.scratchDir('static-host'), 'hello.png');
    h.zint(['--barcode=QRCODE', '--scale=4', '--data=hello', '--output=' + image]);
    const [scanned] = await h.scanFile(page, image);
    assert.equal(scanned.sent, 'hello');
    assert.deepEqual(requests.filter((url) => !url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:')), []);

    const names = process.env.ZALMENU_EXPORT_NAMES.split(',');
    const missing = await page.evaluate((list) => list.filter((name) => typeof Zalmenu.page.module['_' + name] !== 'function'), names);
    assert.deepEqual(missing, []);
    assert.equal(names.length, 9);
    assert.equal(await page.evaluate(() => Zalmenu.page.module._ZalMenuItemCount()), 2);
    // Nothing the page asks for is missing, a favicon.ico neither.
    assert.deepEqual(missed, []);
    await page.close();
  } finally {
    server.close();
  }
});
