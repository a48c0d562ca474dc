// How fast the configurator page answers, in Debian's chromium driven by puppeteer-core:
// the time one change takes to show at 6, 101 and 403 sheet barcodes, the time to
// usable from the file system and over a slow link, and what the page loads before
// its sheet or scanning is first used.
//   NODE_PATH=build/wasm/npm/node_modules node bench/page-timing.cjs build/wasm/web
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const pageDir = path.resolve(process.argv[2] || 'build/wasm/web');
// Debian's chromium from the PATH, or the one ZALMENU_CHROMIUM names.
const chromium = process.env.ZALMENU_CHROMIUM || (process.env.PATH || '').split(path.delimiter)
  .map((dir) => path.join(dir, 'chromium')).find((file) => fs.existsSync(file));

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zalmenu-timing-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, ignoreDefaultArgs: true, args, pipe: true });
}

// Serves the page's directory, counting the bytes of every response.
function serve() {
  const served = { bytes: 0, files: [] };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(pageDir, name);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    served.bytes += body.length;
    served.files.push(name);
    response.writeHead(200).end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, served })));
}

const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });

// The milliseconds from the page's start to usable.
async function timeToUsable(browser, url, throttled) {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttled) {
    // 1.5 Mbit/s down, 750 kbit/s up, 560 ms round trip.
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 560, downloadThroughput: 1.5e6 / 8, uploadThroughput: 0.75e6 / 8,
    });
  }
  const start = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  await ready(page);
  const elapsed = Date.now() - start;
  await page.close();
  return elapsed;
}

// Every AI's header, separator and trailer texts, `count` of them, no two alike: a Code 128 sheet of
// count + 1 barcodes with the line that restores the defaults.
async function withTexts(page, count) {
  await page.select('#sheet-symbology', 'code128');
  await page.evaluate((wanted) => {
    const { engine } = Zalmenu.page;
    const kinds = ['GS1AIHDRBK2', 'GS1AISPRBK2', 'GS1AITRLBK2'];
    const ais = engine.catalog().ais.map((ai) => ai.name);
    let made = 0;
    for (const ai of ais) {
      for (const kind of kinds) {
        if (made === wanted) break;
        if (engine.change(kind + ' ' + ai, 'T' + made).ok) made += 1;
      }
    }
    Zalmenu.page.render();
    // In view, the sheet is drawn.
    document.getElementById('sheet-panel').scrollIntoView();
  }, count);
  await page.waitForFunction(() => document.querySelectorAll('#sheet-entries > li').length > 0, { timeout: 120000 });
  await page.waitForFunction(() => !document.body.dataset.sheetBusy, { timeout: 120000 });
  return page.$$eval('#sheet-entries > li', (items) => items.length);
}

// The milliseconds from a change of a choice to its effect on the screen (the next
// frame), and to a sheet drawn anew.
async function timeOfChange(page) {
  return page.evaluate(async () => {
    const select = document.querySelector('select[data-key="GS1AIENA"]');
    const start = performance.now();
    select.value = select.value === '1' ? '2' : '1';
    select.dispatchEvent(new Event('change', { bubbles: true }));
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const shown = performance.now() - start;
    while (document.body.dataset.sheetBusy) await new Promise((resolve) => setTimeout(resolve, 5));
    return { shown, sheet: performance.now() - start };
  });
}

async function main() {
  const browser = await launch();
  const { server, served } = await serve();
  const url = 'http://127.0.0.1:' + server.address().port + '/index.html';
  const fileUrl = pathToFileURL(path.join(pageDir, 'index.html')).href;

  console.log('time to usable, file://: ' + await timeToUsable(browser, fileUrl, false) + ' ms');
  served.bytes = 0;
  served.files = [];
  console.log('time to usable, 1.5 Mbit/s and 560 ms: ' + await timeToUsable(browser, url, true) + ' ms');
  console.log('loaded before the sheet or scanning is used: ' + served.bytes + ' bytes in ' + served.files.join(', '));

  for (const texts of [5, 100, 402]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1366, height: 768 });
    await page.goto(fileUrl);
    await ready(page);
    const barcodes = await withTexts(page, texts);
    const times = [];
    for (let i = 0; i < 5; ++i) times.push(await timeOfChange(page));
    const median = (key) => times.map((time) => time[key]).sort((a, b) => a - b)[2].toFixed(0);
    console.log(barcodes + ' sheet barcodes: a change shows in ' + median('shown') + ' ms, the sheet is drawn in '
      + median('sheet') + ' ms (median of 5)');
    await page.close();
  }
  server.close();
  await browser.close();
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
