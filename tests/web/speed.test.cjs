// The page stays quick at any size: a change redraws only the sheet's lines it changed,
// a held arrow key makes one change, and bwip-js and zxing-wasm load only when the
// sheet or scanning is first used, the page usable before.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

const loaded = (ui, name) => ui.requests.some((url) => url.endsWith('/vendor/' + name));

test('bwip-js and zxing-wasm load on first use, the page usable before', async () => {
  const ui = await h.openPage(browser.browser);
  const { page } = ui;
  // On a phone's screen the sheet starts out of view.
  await page.setViewport({ width: 390, height: 844 });
  ui.requests.length = 0;
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await h.setValue(page, 'GS1AIENA', 3);
  assert.equal(await h.commandLine(page), 'GS1AIENA3');
  assert.deepEqual(ui.requests.filter((url) => url.includes('/vendor/')), []);
  assert.ok(ui.requests.some((url) => url.endsWith('/zalmenu.js')));
  // The preview, next to the sheet, brings it into view.
  assert.deepEqual(await h.preview(page, ['(10)A1']), h.nativePreview([{ value: 'GS1AIENA', to: 3 }], ['(10)A1']));

  assert.ok((await h.sheetEntries(page)).length > 0);
  assert.ok(loaded(ui, 'bwip-js.min.js'));
  assert.ok(!loaded(ui, 'zxing-reader-wasm.js'));
  await page.evaluate(() => Zalmenu.reader.read(Zalmenu.page.engine, new ImageData(8, 8)));
  assert.ok(loaded(ui, 'zxing-reader.js') && loaded(ui, 'zxing-reader-wasm.js'));
  assert.deepEqual(ui.errors, []);
  await page.close();
});

test('a held arrow key is one change, made when it settles', async () => {
  const { page } = await h.openPage(browser.browser);
  await page.focus('select[data-key="GS1AIENA"]');
  // A key pressed down again before it is let go repeats.
  for (let i = 0; i < 3; ++i) await page.keyboard.down('ArrowDown');
  assert.equal(await h.commandLine(page), '');
  await page.keyboard.up('ArrowDown');
  const settled = await page.$eval('select[data-key="GS1AIENA"]', (select) => select.value);
  assert.notEqual(settled, '2');
  assert.equal(await h.commandLine(page), 'GS1AIENA' + settled);
  await page.click('#undo-button');
  assert.equal(await h.commandLine(page), '');
  assert.equal(await page.$eval('#undo-button', (button) => button.disabled), true);
  await page.close();
});

test('at the largest state a change redraws only its own line of the sheet, and quickly', async () => {
  const { page } = await h.openPage(browser.browser);
  await page.select('#sheet-symbology', 'code128');
  // Every AI's three texts, each its own: 402 lines beside the one that restores the defaults.
  const texts = await page.evaluate(() => {
    const { engine } = Zalmenu.page;
    let made = 0;
    for (const { name } of engine.catalog().ais) {
      for (const kind of ['GS1AIHDRBK2', 'GS1AISPRBK2', 'GS1AITRLBK2']) {
        if (engine.change(kind + ' ' + name, 'T' + made).ok) made += 1;
      }
    }
    Zalmenu.page.render();
    return made;
  });
  const before = await h.sheetEntries(page);
  assert.equal(before.length, texts + 1);

  const { elapsed, kept } = await page.evaluate(async () => {
    const items = [...document.querySelectorAll('#sheet-entries > li')];
    const select = document.querySelector('select[data-key="GS1AIENA"]');
    const start = performance.now();
    select.value = '3';
    select.dispatchEvent(new Event('change', { bubbles: true }));
    while (document.body.dataset.sheetBusy) await new Promise((resolve) => setTimeout(resolve, 1));
    const after = [...document.querySelectorAll('#sheet-entries > li')];
    return { elapsed: performance.now() - start, kept: after.filter((item) => items.includes(item)).length };
  });
  const after = await h.sheetEntries(page);
  assert.equal(after.length, before.length + 1);
  assert.equal(after[1].scanned, '9900GS1AIENA3');
  assert.equal(kept, before.length);
  // Drawn anew, the sheet took seconds; the bound leaves room for a loaded machine.
  assert.ok(elapsed < 1000, 'a change took ' + elapsed + ' ms');
  await page.close();
});
