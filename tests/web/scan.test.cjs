// Scanning in the page, as the reader takes barcodes and as zalmenu scan does: labels
// that libzint makes give what the reader sends, the page's own menu sheet gives its
// settings back, a menu code refused part way keeps what came before it, and an image
// without a barcode, a file that is no image, one too large, or no camera change
// nothing; files dropped or pasted are taken as the buttons take them.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness.cjs');

const kSettings = [
  { value: 'GS1AIENA', to: 3 }, { text: 'PREBK2 GS1', to: '<STX>' }, { text: 'SUFBK2 GS1', to: '<CR><LF>' },
  { text: 'PREBK2 QRC', to: '<0xFF>AIM' }, { text: 'SUFBK2 QRC', to: '<CR>' },
];

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

const setUpPage = (steps) => h.pageWith(browser.browser, steps);

// The tool's output for the images after the steps, one line a symbol.
function nativeScan(steps, images, cwd) {
  const run = h.tool(['scan', ...h.setupArguments(steps, '--exec'), ...images], { cwd });
  return { ...run, lines: run.stdout.split('\n').filter((line) => line !== '') };
}

test('labels made by libzint give what the reader sends', async () => {
  const dir = h.scratchDir('labels');
  h.zint(['--barcode=GS1_128', '--gs1', '--scale=2', '--data=[01]09506000134352[17]261231[10]LOT4711A', '--output=' + path.join(dir, 'label.png')]);
  h.zint(['--barcode=DATAMATRIX', '--gs1', '--scale=4', '--quietzones', '--data=[01]04912345678904[10]ABC123', '--output=' + path.join(dir, 'matrix.png')]);
  h.zint(['--barcode=QRCODE', '--scale=4', '--data=hello', '--output=' + path.join(dir, 'hello.png')]);
  h.zint(['--barcode=DBAR_OMN', '--scale=2', '--data=0950600013435', '--output=' + path.join(dir, 'databar.png')]);
  h.zint(['--barcode=DBAR_EXP', '--gs1', '--scale=2', '--data=[01]09506000134352[10]LOT4711A', '--output=' + path.join(dir, 'expanded.png')]);
  const { ui } = await setUpPage(kSettings);
  const expected = {
    'label.png': ['label.png: GS1-128', '<STX><Element AI="01">09506000134352</Element><Element AI="17">261231</Element><Element AI="10">LOT4711A</Element><CR><LF>'],
    'matrix.png': ['matrix.png: GS1 DataMatrix', '<STX><Element AI="01">04912345678904</Element><Element AI="10">ABC123</Element><CR><LF>'],
    // The prefix is the AIM marker: the decoder's identifier takes its place.
    'hello.png': ['hello.png: QR Code', ']Q1hello<CR>'],
    'databar.png': ['databar.png: GS1 DataBar', '<STX><Element AI="01">09506000134352</Element><CR><LF>'],
    'expanded.png': ['expanded.png: GS1 DataBar Expanded', '<STX><Element AI="01">09506000134352</Element><Element AI="10">LOT4711A</Element><CR><LF>'],
  };
  for (const [name, [place, sent]] of Object.entries(expected)) {
    const [shown, ...more] = await h.scanFile(ui.page, path.join(dir, name));
    assert.deepEqual(more, []);
    assert.equal(shown.place, place);
    assert.equal(shown.kind, 'transmission');
    assert.equal(shown.sent, sent);
    assert.ok(shown.ok);
  }
  const native = nativeScan(kSettings, Object.keys(expected), dir);
  assert.equal(native.code, 0, native.stderr);
  assert.deepEqual(native.lines, Object.values(expected).map(([place, sent]) => place + ': ' + sent));
  // The decoder's module came with the page; the images were read from the browser's
  // own copies (blob: addresses).
  assert.deepEqual(ui.requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:')), []);
  assert.deepEqual(ui.errors, []);
  await ui.page.close();
});

test('the page\'s own menu sheet, scanned, gives the settings back', async () => {
  const made = await setUpPage(kSettings);
  const dir = h.scratchDir('own-sheet');
  const image = path.join(dir, 'sheet.png');
  await h.sheetScreenshot(made.ui.page, image);
  await made.ui.page.close();

  const { ui } = await setUpPage([]);
  const shown = await h.scanFile(ui.page, image);
  // What each menu code changed, as the tool prints it after the line it scanned.
  const native = nativeScan([], ['sheet.png'], dir);
  assert.equal(native.code, 0, native.stderr);
  const printed = shown.flatMap((symbol) => [symbol.place + ': ' + symbol.data, ...symbol.changes.filter((change) => change !== '(no setting changed)')]);
  assert.deepEqual(printed, native.lines);
  assert.ok(shown.every((symbol) => symbol.ok && symbol.kind === 'settings'));

  assert.deepEqual((await h.save(ui)).bytes, made.saved);
  assert.equal(await ui.page.$eval('select[data-key="GS1AIENA"]', (select) => select.value), '3');
  assert.equal(await ui.page.$eval('input[data-key="PREBK2 QRC"]', (field) => field.value), '<AIM>');
  // The command line takes a reader on its defaults to the same settings.
  assert.deepEqual(h.nativeFile(dir, 'replayed.xml', (await h.commandLine(ui.page)).split('\n')), made.saved);
  await ui.page.close();
});

test('a sheet photographed upside down reads in its printed order; codes out of order are taken not at all', async () => {
  const made = await setUpPage(kSettings);
  const dir = h.scratchDir('turned-sheet');
  const sheet = path.join(dir, 'sheet.png');
  await h.sheetScreenshot(made.ui.page, sheet);
  await made.ui.page.close();
  h.convert([sheet, '-rotate', '180', path.join(dir, 'turned.png')]);

  const { ui } = await setUpPage([]);
  const shown = await h.scanFile(ui.page, path.join(dir, 'turned.png'));
  assert.ok(shown.length > 1 && shown.every((symbol) => symbol.ok && symbol.kind === 'settings'));
  assert.deepEqual((await h.save(ui)).bytes, made.saved);

  // The line that restores every default after others: neither the page nor the tool
  // executes any of them.
  const codes = ['9900GS1AIENA1', '9900KBDALT2', '9900GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT'];
  const parts = codes.map((data, i) => {
    const part = path.join(dir, 'part' + i + '.png');
    h.zint(['--barcode=QRCODE', '--scale=4', '--quietzones', '--data=' + data, '--output=' + part]);
    return part;
  });
  h.convert([...parts, '+append', path.join(dir, 'reversed.png')]);
  const [refused, ...more] = await h.scanFile(ui.page, path.join(dir, 'reversed.png'));
  assert.deepEqual(more, []);
  const native = h.tool(['scan', 'reversed.png'], { cwd: dir });
  assert.equal(native.code, 1);
  assert.equal(refused.why, h.toolMessage(native.stderr));
  assert.match(refused.why, /the menu codes seem to be out of order/);
  assert.deepEqual((await h.save(ui)).bytes, made.saved);
  await ui.page.close();
});

test('a menu code refused part way keeps what came before it, as the reader does', async () => {
  const dir = h.scratchDir('refused');
  h.zint(['--barcode=QRCODE', '--scale=4', '--data=9900KBDALT1;GS1AIENA9', '--output=' + path.join(dir, 'refused.png')]);
  const { ui } = await setUpPage([{ value: 'GS1AIENA', to: 3 }]);
  const [shown] = await h.scanFile(ui.page, path.join(dir, 'refused.png'));
  const native = h.tool(['scan', '--exec', 'GS1AIENA3', 'refused.png'], { cwd: dir });
  assert.equal(native.code, 1);
  assert.equal(shown.place + ': ' + shown.why, h.toolMessage(native.stderr));
  assert.deepEqual(shown.changes, ['KBDALT: 0 -> 1 (keyboard setting 1; no output depends on it)']);
  assert.equal(await ui.page.$eval('select[data-key="KBDALT"]', (select) => select.value), '1');
  assert.match(await h.status(ui.page), /^1 of 1 barcodes were refused/);

  // The line did only part of its work: the command line now restores every default first.
  const line = await h.commandLine(ui.page);
  assert.equal(line, 'GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT;GS1AIENA3;KBDALT1');
  assert.deepEqual((await h.save(ui)).bytes, h.nativeFile(dir, 'expected.xml', ['GS1AIENA3;KBDALT1']));
  await ui.page.close();
});

test('an image without a barcode, or a file that is no image, shows why and changes nothing', async () => {
  const { ui, saved, line } = await setUpPage(kSettings);
  const dir = h.scratchDir('nothing');
  const blank = path.join(dir, 'blank.png');
  await (await ui.page.$('.top')).screenshot({ path: blank });
  const notes = path.join(dir, 'notes.txt');
  fs.writeFileSync(notes, 'hello\n');

  const [nothing] = await h.scanFile(ui.page, blank);
  const native = h.tool(['scan', 'blank.png'], { cwd: dir });
  assert.equal(native.code, 1);
  assert.equal(nothing.why, h.toolMessage(native.stderr));
  assert.equal(nothing.why, "'blank.png': no barcode found");
  const [notImage] = await h.scanFile(ui.page, notes);
  assert.equal(notImage.why, "'notes.txt' is not an image this browser reads");
  for (const shown of [nothing, notImage]) {
    assert.equal(shown.ok, false);
    assert.equal(shown.kind, 'none');
  }
  assert.ok(await ui.page.$eval('#status', (status) => status.classList.contains('error')));
  assert.equal(await h.commandLine(ui.page), line);
  assert.deepEqual((await h.save(ui)).bytes, saved);
  await ui.page.close();
});

test('without a camera the page says so and changes nothing', async () => {
  const { ui, saved } = await setUpPage([{ value: 'KBDALT', to: 2 }]);
  await ui.page.click('#camera-button');
  await ui.page.waitForFunction(() => /camera/.test(document.getElementById('status').textContent));
  assert.match(await h.status(ui.page), /^The camera cannot be used: .*; scan an image file instead\.$/);
  assert.equal(await ui.page.$eval('#camera-button', (button) => button.getAttribute('aria-pressed')), 'false');
  assert.deepEqual((await h.save(ui)).bytes, saved);
  await ui.page.close();
});

// A YUV4MPEG2 video of one picture: the symbol whose modules zint dumps, in black on
// white, which chromium's fake camera shows over and over.
function videoOfSymbol(file, data) {
  const rows = h.zint(['--barcode=QRCODE', '--dump', '--data=' + data]).trim().split('\n');
  const size = rows.length;
  const bits = rows.map((row) => [...row.replace(/ /g, '')].flatMap((digit) => [...parseInt(digit, 16).toString(2).padStart(4, '0')]).slice(0, size));
  const width = 640;
  const height = 480;
  const scale = 8;
  const left = (width - size * scale) / 2;
  const top = (height - size * scale) / 2;
  const luma = Buffer.alloc(width * height, 255);
  for (let y = 0; y < size * scale; ++y) {
    for (let x = 0; x < size * scale; ++x) {
      if (bits[Math.floor(y / scale)][Math.floor(x / scale)] === '1') luma[(top + y) * width + left + x] = 0;
    }
  }
  const chroma = Buffer.alloc(width * height / 2, 128);
  const frame = Buffer.concat([Buffer.from('FRAME\n'), luma, chroma]);
  fs.writeFileSync(file, Buffer.concat([Buffer.from(`YUV4MPEG2 W${width} H${height} F10:1 Ip A1:1 C420jpeg\n`), frame, frame]));
}

test('a menu code held in front of the camera is taken once', async () => {
  const video = path.join(h.scratchDir('camera'), 'menu.y4m');
  videoOfSymbol(video, '9900KBDALT1');
  const camera = await h.launch(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
    '--use-file-for-fake-video-capture=' + video]);
  try {
    const { page } = await h.openPage(camera.browser);
    await page.click('#camera-button');
    await page.waitForFunction(() => document.querySelectorAll('#scan-output > li').length > 0, { timeout: 30000 });
    // Many pictures later, the symbol is still the one taken.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const shown = await h.scanned(page);
    assert.equal(shown.length, 1, JSON.stringify(shown));
    assert.equal(shown[0].place, 'camera: QR Code');
    assert.deepEqual(shown[0].changes, ['KBDALT: 0 -> 1 (keyboard setting 1; no output depends on it)']);
    assert.equal(await h.commandLine(page), 'KBDALT1');
    assert.equal(await page.$eval('#camera-button', (button) => button.getAttribute('aria-pressed')), 'true');
    // The cameras are offered to choose from, the one in use chosen.
    const choice = await page.$eval('#camera-choice', (select) => ({
      shown: !select.closest('label').hidden, cameras: select.options.length, chosen: select.selectedIndex,
    }));
    assert.deepEqual(choice, { shown: true, cameras: 1, chosen: 0 });
    await page.click('#camera-button');
    assert.equal(await h.status(page), 'The camera is off.');
    await page.close();
  } finally {
    await camera.close();
  }
});

// A PNG of white pixels, `width` by `height`, one bit each, so that a large image is a
// small file.
function whitePng(width, height) {
  const zlib = require('node:zlib');
  const table = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = table[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 1; // one bit a pixel, grey
  const row = Buffer.alloc(1 + Math.ceil(width / 8), 0xff);
  row[0] = 0;
  const rows = Buffer.alloc(row.length * height);
  for (let y = 0; y < height; ++y) row.copy(rows, y * row.length);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

test('an image larger than the tool reads is refused as the tool refuses it, before it is decoded', async () => {
  const dir = h.scratchDir('large');
  const { ui } = await setUpPage([]);
  for (const [name, width, height] of [['many.png', 10001, 10000], ['wide.png', 70000, 8]]) {
    fs.writeFileSync(path.join(dir, name), whitePng(width, height));
    const native = nativeScan([], [name], dir);
    assert.equal(native.code, 1, native.stderr);
    const started = Date.now();
    const [shown] = await h.scanFile(ui.page, path.join(dir, name));
    assert.equal(shown.why, h.toolMessage(native.stderr), name);
    assert.ok(Date.now() - started < 3000, name + ' took ' + (Date.now() - started) + ' ms');
  }
  await ui.page.close();
});

test('a symbol the decoder reads twice is taken once; two like symbols side by side stay two', async () => {
  const { ui } = await setUpPage([]);
  const kept = await ui.page.evaluate(() => {
    const square = (x, y, side) => [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }];
    const symbol = (format, text, outline) => ({ format, bytes: new TextEncoder().encode(text), outline });
    return Zalmenu.page.engine.onceEach([
      symbol('PDF417', '9900GS1DFT', square(0, 0, 100)),
      // The same, read again a little offset.
      symbol('PDF417', '9900GS1DFT', square(5, 3, 100)),
      // The same data beside it: another label.
      symbol('PDF417', '9900GS1DFT', square(300, 0, 100)),
      // Other data, or another symbology, in the same place.
      symbol('PDF417', '9900KBDDFT', square(0, 0, 100)),
      symbol('QRCode', '9900GS1DFT', square(0, 0, 100)),
    ]);
  });
  assert.deepEqual(kept, [0, 2, 3, 4]);
  await ui.page.close();
});

test('dropped and pasted files are scanned or opened, the image shown with each symbol outlined and numbered', async () => {
  const dir = h.scratchDir('dropped');
  for (const word of ['left', 'right']) {
    h.zint(['--barcode=QRCODE', '--scale=4', '--data=' + word, '--output=' + path.join(dir, word + '.png')]);
  }
  const pair = path.join(dir, 'pair.png');
  h.convert([path.join(dir, 'left.png'), path.join(dir, 'right.png'), '-background', 'white', '-splice', '40x0', '+append', pair]);
  const settings = path.join(dir, 'reader.xml');
  assert.equal(h.tool(['exec', '--settings', settings, '--save', 'KBDALT1']).code, 0);
  const { ui } = await setUpPage([]);
  const { page } = ui;
  // What a person drops or pastes, as the browser hands it over.
  const hand = (kind, files) => page.evaluate(async (how, list) => {
    const transfer = new DataTransfer();
    for (const { name, type, base64 } of list) {
      transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name, { type }));
    }
    const event = how === 'paste' ? new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true })
      : new DragEvent(how, { dataTransfer: transfer, bubbles: true, cancelable: true });
    document.body.dispatchEvent(event);
    return event.defaultPrevented;
  }, kind, files.map(([file, type]) => ({ name: path.basename(file), type, base64: fs.readFileSync(file).toString('base64') })));
  const count = () => page.$$eval('#scan-output > li', (items) => items.length);

  assert.equal(await hand('dragover', [[pair, 'image/png']]), true);
  await hand('drop', [[pair, 'image/png'], [settings, '']]);
  await page.waitForFunction(() => document.getElementById('line-base').textContent.includes('reader.xml'));
  assert.deepEqual((await h.scanned(page)).map((item) => item.sent), ['left', 'right']);
  assert.equal(await page.$eval('select[data-key="KBDALT"]', (select) => select.value), '1');

  // The picture is the image, black and white, with the outlines drawn in colour.
  const drawn = await page.$eval('#scan-picture canvas', (canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] > 150 && data[i + 1] < 80) coloured += 1;
    return { width: canvas.width, symbols: canvas.dataset.symbols, label: canvas.getAttribute('aria-label'), coloured: coloured > 0 };
  });
  // A PNG's width stands in its header, after the signature and the header's length and type.
  assert.deepEqual(drawn, { width: fs.readFileSync(pair).readUInt32BE(16), symbols: '2', label: 'pair.png: 2 barcodes found', coloured: true });

  await hand('paste', [[path.join(dir, 'left.png'), 'image/png']]);
  await page.waitForFunction(() => document.getElementById('scan-output').children.length === 3);
  assert.equal((await h.scanned(page))[2].sent, 'left');
  assert.equal(await count(), 3);
  await page.close();
});
