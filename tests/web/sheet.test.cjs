// The menu sheet in the page: the lines the tool plans for the same settings, with
// the same words, in every symbology; barcodes that zxing-cpp reads from a screenshot
// of the page, from the printed sheet and from each barcode's own image back into the
// same settings file; and a sheet that prints alone, every page titled and numbered.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const h = require('./harness.cjs');

// Settings set through the page's controls, as the tool's arguments give them.
const kSettings = [
  { value: 'GS1AIENA', to: 3 }, { value: 'GS1FNCENA', to: 2 }, { value: 'KBDALT', to: 1 },
  { text: 'PREBK2 GS1', to: '<STX>' }, { text: 'PREBK2 QRC', to: '<0xFF>AIM' },
  { text: 'SUFBK2 GS1', to: '<CR><LF>' }, { text: 'SUFBK2 IDM', to: '<CR><LF>' },
  { text: 'SUFBK2 QRC', to: '<CR><LF>' }, { text: 'SUFBK2 PDF', to: '<CR><LF>' },
  { aiText: 'GS1AIHDRBK2', ais: '01,10', to: '[' }, { text: 'GS1ORDBK2', to: '01,10,17' },
  { text: 'GS1FNCBK2', to: '<GS>' },
];
const kSymbologies = { qr: 'QR Code', datamatrix: 'Data Matrix', pdf417: 'PDF417', code128: 'Code 128' };
// Which symbols bwip-js marks as reader programming: zint marks PDF417 too.
const kMarked = { qr: false, datamatrix: true, pdf417: false, code128: true };

let browser;
let ui;
before(async () => {
  browser = await h.launch();
  ui = await h.openPage(browser.browser);
  for (const step of kSettings) await h.applyStep(ui.page, step);
});
after(async () => { await browser.close(); });

function unescaped(markup) {
  return markup.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

// The tool's sheet page for the settings: each barcode's line and what it sets, and
// what it leaves out.
function nativeSheet(settingsArgs, symbology) {
  const file = path.join(h.scratchDir('native-sheet'), 'sheet.html');
  const made = h.tool(['sheet', '--symbology', symbology, '-o', file, ...settingsArgs]);
  assert.equal(made.code, 0, made.stderr);
  const html = fs.readFileSync(file, 'utf8');
  const entries = [...html.matchAll(/<li class="entry">.*?<code class="line">(.*?)<\/code><ul>(.*?)<\/ul>/g)]
    .map(([, line, sets]) => ({ scanned: unescaped(line), sets: [...sets.matchAll(/<li>(.*?)<\/li>/g)].map(([, words]) => unescaped(words)) }));
  const leftOut = /<h2>Not on this sheet<\/h2>[\s\S]*?<ul>([\s\S]*?)<\/ul>/.exec(html);
  return { entries, leftOut: leftOut ? [...leftOut[1].matchAll(/<li>(.*?)<\/li>/g)].map(([, words]) => unescaped(words)) : [] };
}

async function choose(page, symbology) {
  await page.select('#sheet-symbology', symbology);
}

test('the sheet holds the lines the tool plans, with the same words, in every symbology', async () => {
  for (const symbology of Object.keys(kSymbologies)) {
    await choose(ui.page, symbology);
    const shown = await h.sheetEntries(ui.page);
    const lines = h.tool(['lines', '--symbology', symbology, '--prefix-9900', ...h.setupArguments(kSettings, '--exec')]);
    assert.equal(lines.code, 0, lines.stderr);
    assert.deepEqual(shown.map((entry) => entry.scanned), lines.stdout.trim().split('\n'), symbology);
    assert.deepEqual(shown, nativeSheet(h.setupArguments(kSettings, '--exec'), symbology).entries, symbology);
    assert.equal(await ui.page.$eval('#sheet-problem', (problem) => problem.textContent), '');
  }
});

test('the barcodes on the screen read back into the same settings file', async () => {
  const saved = (await h.save(ui)).bytes;
  for (const symbology of Object.keys(kSymbologies)) {
    await choose(ui.page, symbology);
    const dir = h.scratchDir('screenshot-' + symbology);
    const image = path.join(dir, 'sheet.png');
    await h.sheetScreenshot(ui.page, image);
    const entries = await h.sheetEntries(ui.page);

    // zxing-cpp, in the tool, reads them in order and executes them on every default.
    const rebuilt = path.join(dir, 'rebuilt.xml');
    const scan = h.tool(['scan', '--settings', rebuilt, '--save', image]);
    assert.equal(scan.code, 0, symbology + ': ' + scan.stderr);
    const read = scan.stdout.split('\n').filter((line) => line.startsWith(image));
    assert.deepEqual(read, entries.map((entry, index) => image + ' #' + (index + 1) + ': ' + kSymbologies[symbology] + ': ' + entry.scanned));
    assert.deepEqual(fs.readFileSync(rebuilt), saved, symbology);

    // zxing-wasm, in the page, sees the reader-programming mark where bwip-js makes it.
    const marks = await ui.page.evaluate(async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const pixels = await Zalmenu.reader.pixelsOf(new Blob([bytes], { type: 'image/png' }));
      return (await Zalmenu.reader.read(Zalmenu.page.engine, pixels)).map((symbol) => symbol.readerInit);
    }, fs.readFileSync(image).toString('base64'));
    assert.deepEqual(marks, entries.map(() => kMarked[symbology]), symbology);
  }
});

test('a line too long for one Code 128 symbol stops the sheet, as it stops the tool', async () => {
  const page = (await h.openPage(browser.browser)).page;
  const step = { text: 'PREBK2 GS1', to: '0123456789012345678901234567' };
  await h.applyStep(page, step);
  await choose(page, 'code128');
  const native = h.tool(['sheet', '--symbology', 'code128', '-o', path.join(h.scratchDir('unfit'), 'sheet.html'), ...h.toolArguments(step)]);
  assert.equal(native.code, 2);
  const [, number, what] = /line (\d+) \((.*?)\) does not fit in one Code 128 symbol/.exec(h.toolMessage(native.stderr));
  await h.sheetDrawn(page);
  const problem = await page.$eval('#sheet-problem', (element) => element.textContent);
  assert.ok(problem.startsWith(`Line ${number} (${what}) does not fit in one Code 128 symbol: it needs `), problem);
  assert.match(problem, /choose another symbology: QR Code, Data Matrix, PDF417\.$/);
  assert.deepEqual(await h.sheetEntries(page), []);
  assert.equal(await page.$eval('#print-sheet', (button) => button.disabled), true);
  // The other symbologies hold it.
  await choose(page, 'qr');
  assert.equal((await h.sheetEntries(page)).length, 2);
  await page.close();
});

test('what only a settings file holds is named as the tool names it', async () => {
  const dir = h.scratchDir('left-out');
  const file = path.join(dir, 'reader.xml');
  assert.equal(h.tool(['exec', '--settings', file, '--save', 'KBDALT1']).code, 0);
  fs.writeFileSync(file, fs.readFileSync(file, 'latin1').replace('<KBD cm="ALT">1</KBD>', '<KBD cm="ALT">7</KBD>'), 'latin1');
  const page = (await h.openPage(browser.browser)).page;
  await h.openFile(page, file);
  await h.sheetDrawn(page);
  const leftOut = await page.$$eval('#sheet-left-out li', (items) => items.map((item) => item.textContent));
  assert.deepEqual(leftOut, nativeSheet(['--settings', file], 'qr').leftOut);
  assert.equal(leftOut.length, 1);
  assert.equal(await page.$eval('#sheet-left-out-section', (section) => section.hidden), false);
  await page.close();
});

test('the sheet prints alone, titled and dated, its modules in millimetres', async () => {
  const { page } = ui;
  await choose(page, 'datamatrix');
  await h.typeInto(page, '#sheet-title', 'Line 3 readers');
  await h.sheetDrawn(page);
  await page.emulateMediaType('print');
  try {
    const shown = await page.evaluate(() => {
      const visible = (selector) => {
        const element = document.querySelector(selector);
        return element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
      };
      const symbol = document.querySelector('#sheet-entries .symbol');
      return {
        hidden: ['.top', '#settings', '#command-line', '#preview-data', '#scan-output', '.sheet-controls'].filter(visible),
        sheet: visible('#sheet-entries') && visible('#sheet-title-shown'),
        title: document.getElementById('sheet-title-shown').textContent,
        meta: document.getElementById('sheet-meta').textContent,
        modules: Number(symbol.style.getPropertyValue('--w')),
        width: symbol.getBoundingClientRect().width,
      };
    });
    assert.deepEqual(shown.hidden, []);
    assert.ok(shown.sheet);
    assert.equal(shown.title, 'Line 3 readers');
    const count = (await h.sheetEntries(page)).length;
    assert.match(shown.meta, new RegExp(`^\\d{4}-\\d{2}-\\d{2} · ${count} barcodes in Data Matrix$`));
    // 0.5 mm to the module, at 96 CSS pixels to the inch.
    assert.ok(Math.abs(shown.width - shown.modules * 0.5 * 96 / 25.4) < 0.5, JSON.stringify(shown));
    const pdf = await page.pdf({ format: 'A4' });
    assert.equal(Buffer.from(pdf).subarray(0, 5).toString(), '%PDF-');
  } finally {
    await page.emulateMediaType(null);
  }
});

// Runs one of poppler's tools, which must succeed; what it wrote.
function poppler(name, args) {
  const result = childProcess.spawnSync(name, args, { encoding: 'latin1' });
  if (result.error) throw result.error;
  assert.equal(result.status, 0, name + ' ' + args.join(' ') + ': ' + result.stderr);
  return result.stdout;
}

// A sheet's PDF file: every page titled and numbered, and every barcode read back in
// order, at 300 and 150 dpi, into the settings file `saved`.
function readsBack(pdf, dir, symbology, entries, saved, title) {
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(poppler('pdfinfo', [pdf]))[1]);
  for (let number = 1; number <= pages; ++number) {
    const words = poppler('pdftotext', ['-f', String(number), '-l', String(number), '-layout', pdf, '-']);
    assert.match(words, new RegExp(title), 'page ' + number);
    assert.match(words, new RegExp('page ' + number + ' of ' + pages), 'page ' + number);
  }
  for (const dpi of [300, 150]) {
    const prefix = path.join(dir, 'page-' + dpi);
    poppler('pdftoppm', ['-r', String(dpi), '-gray', '-png', pdf, prefix]);
    const images = fs.readdirSync(dir).filter((name) => name.startsWith('page-' + dpi + '-')).sort()
      .map((name) => path.join(dir, name));
    assert.equal(images.length, pages);
    const rebuilt = path.join(dir, 'rebuilt-' + dpi + '.xml');
    const scan = h.tool(['scan', '--settings', rebuilt, '--save', ...images]);
    assert.equal(scan.code, 0, dpi + ' dpi: ' + scan.stderr);
    const read = scan.stdout.split('\n').filter((line) => line.startsWith(dir))
      .map((line) => line.split(': ' + kSymbologies[symbology] + ': ')[1]);
    assert.deepEqual(read, entries.map((entry) => entry.scanned), dpi + ' dpi');
    assert.deepEqual(fs.readFileSync(rebuilt), saved, dpi + ' dpi');
  }
  return pages;
}

test('a printed Code 128 sheet scans back into the same settings file, every page titled and numbered', async () => {
  const { page } = ui;
  // A header text of its own for each of twenty AIs: a Code 128 sheet of several pages.
  for (const [index, ai] of ['11', '12', '13', '15', '17', '21', '22', '240', '241', '242', '250', '251',
    '253', '254', '400', '401', '402', '403', '410', '411'].entries()) {
    await h.setAiText(page, 'GS1AIHDRBK2', ai, 'H' + index);
  }
  const saved = (await h.save(ui)).bytes;
  await choose(page, 'code128');
  await h.typeInto(page, '#sheet-title', 'Dock readers');
  const entries = await h.sheetEntries(page);
  const dir = h.scratchDir('printed');
  const pdf = path.join(dir, 'sheet.pdf');
  fs.writeFileSync(pdf, await page.pdf({ format: 'A4' }));

  const pages = readsBack(pdf, dir, 'code128', entries, saved, 'Dock readers');
  assert.ok(pages > 1, 'the sheet should take more than one page: ' + pages);
});

test('each barcode downloads as a PNG and an SVG image of its line', async () => {
  for (const symbology of ['code128', 'qr']) {
    await choose(ui.page, symbology);
    const entries = await h.sheetEntries(ui.page);
    const number = entries.length;
    const dir = h.scratchDir('single-' + symbology);
    const clickOn = (kind) => () => ui.page.click(`#sheet-entries > li[data-number="${number}"] button[data-download="${kind}"]`);
    // What the tool reads from an image: the one line of that barcode.
    const reads = (image) => {
      const scan = h.tool(['scan', image]);
      assert.equal(scan.code, 0, scan.stderr);
      return scan.stdout.split('\n').filter((line) => line.startsWith(image));
    };
    const png = await h.download(ui, clickOn('png'));
    assert.equal(png.name, `zalmenu-${symbology}-${number}.png`);
    const image = path.join(dir, png.name);
    fs.writeFileSync(image, png.bytes);
    assert.deepEqual(reads(image), [image + ': ' + kSymbologies[symbology] + ': ' + entries[number - 1].scanned]);

    const svg = await h.download(ui, clickOn('svg'));
    assert.equal(svg.name, `zalmenu-${symbology}-${number}.svg`);
    assert.doesNotMatch(svg.bytes.toString(), /stroke/);
    const svgFile = path.join(dir, svg.name);
    fs.writeFileSync(svgFile, svg.bytes);
    // Drawn by the browser as a file of its own, at four pixels to its unit.
    const drawn = path.join(dir, 'from-svg.png');
    fs.writeFileSync(path.join(dir, 'show.html'), `<body style="margin:0;background:#fff"><img src="${svg.name}"`
      + ' onload="this.width = 4 * this.naturalWidth; document.body.dataset.shown = 1"></body>');
    const viewer = await browser.browser.newPage();
    await viewer.setViewport({ width: 2000, height: 2000 });
    await viewer.goto(pathToFileURL(path.join(dir, 'show.html')).href);
    await viewer.waitForSelector('body[data-shown]');
    await (await viewer.$('img')).screenshot({ path: drawn });
    await viewer.close();
    assert.deepEqual(reads(drawn), [drawn + ': ' + kSymbologies[symbology] + ': ' + entries[number - 1].scanned]);
  }
});

test('the sheet downloads as a PDF file that scans back into the same settings file', async () => {
  const saved = (await h.save(ui)).bytes;
  for (const symbology of ['code128', 'qr']) {
    await choose(ui.page, symbology);
    const entries = await h.sheetEntries(ui.page);
    const dir = h.scratchDir('pdf-' + symbology);
    const pdf = await h.download(ui, () => ui.page.click('#sheet-pdf'));
    assert.equal(pdf.name, 'zalmenu-sheet-' + symbology + '.pdf');
    fs.writeFileSync(path.join(dir, pdf.name), pdf.bytes);
    readsBack(path.join(dir, pdf.name), dir, symbology, entries, saved, 'Dock readers');
  }
});
