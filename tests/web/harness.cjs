// What the page's tests share: Debian's chromium driven by puppeteer-core, the page
// opened from the build, its controls used as a person uses them, and the native
// zalmenu, which says what the same settings and data give.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

// What the build found, as ctest hands it over.
const {
  ZALMENU_PAGE: pagePath, ZALMENU_TOOL: toolPath, ZALMENU_CHROMIUM: chromiumPath, ZALMENU_ZINT: zintPath,
  ZALMENU_CONVERT: convertPath,
} = process.env;
// Each suite's scratch files, kept until it runs again.
const scratchRoot = path.join(process.env.ZALMENU_WEB_SCRATCH, path.basename(process.argv[1], '.cjs'));
fs.rmSync(scratchRoot, { recursive: true, force: true });

// A fresh scratch directory for one test.
function scratchDir(name) {
  fs.mkdirSync(scratchRoot, { recursive: true });
  return fs.mkdtempSync(path.join(scratchRoot, name + '-'));
}

// `extraArgs`: more of chromium's flags, such as those of a fake camera.
async function launch(extraArgs) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zalmenu-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile, ...(extraArgs || [])];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath, ignoreDefaultArgs: true, args, pipe: true });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page at `url` (the built page from the file system unless given), at a laptop's
// size, with every request it makes in `requests` and downloads going to `downloads`.
async function openPage(browser, url) {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(String(error)));
  // Every question the page asks is answered yes unless `answers` holds false for it.
  const dialogs = [];
  const answers = [];
  page.on('dialog', (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message() });
    if (answers.length > 0 && answers.shift() === false) dialog.dismiss();
    else dialog.accept();
  });
  await page.setViewport({ width: 1366, height: 768 });
  const downloads = scratchDir('downloads');
  const cdp = await page.createCDPSession();
  await page.goto(url || pathToFileURL(pagePath).href);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { page, requests, errors, downloads, cdp, dialogs, answers };
}

const selectorOf = (key) => `[data-key="${key}"]`;

async function setValue(page, key, value) {
  await page.select('select' + selectorOf(key), String(value));
}

// Types a text into a setting's field and presses Enter, as a person does.
async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.$eval(selector, (field) => field.select());
  await page.keyboard.press('Backspace');
  if (text !== '') await page.keyboard.type(text);
}

async function setText(page, key, text) {
  await typeInto(page, 'input' + selectorOf(key), text);
  await page.keyboard.press('Enter');
}

async function setAiText(page, command, ais, text) {
  await page.select('#add-text-kind', command);
  await typeInto(page, '#add-text-ais', ais);
  await typeInto(page, '#add-text-text', text);
  await page.click('.add-text button[type="submit"]');
}

async function runAction(page, key) {
  await page.click('button' + selectorOf(key));
}

const commandLine = (page) => page.$eval('#command-line', (area) => area.value);
const status = (page) => page.$eval('#status', (element) => element.textContent);

async function preview(page, lines) {
  await page.$eval('#preview-data', (area) => { area.value = ''; });
  await page.focus('#preview-data');
  await page.keyboard.type(lines.join('\n'));
  return page.$$eval('#preview-output li', (items) => items.map((item) => ({
    ok: item.dataset.ok === 'true',
    typed: item.querySelector('.typed').textContent,
    result: item.querySelector('.result').textContent,
  })));
}

// Saves through the page's button: the downloaded file's bytes and the name the page gave it.
function save(ui) {
  return download(ui, () => ui.page.click('#save-button'));
}

// What `act()` makes the page download: the file's bytes and the name the page gave it.
// Each download is named by its id, and its events say when it is complete.
async function download(ui, act) {
  const names = new Map();
  const done = new Promise((resolve, reject) => {
    const begins = (event) => names.set(event.guid, event.suggestedFilename);
    const progresses = (event) => {
      if (event.state === 'inProgress') return;
      ui.cdp.off('Browser.downloadWillBegin', begins);
      ui.cdp.off('Browser.downloadProgress', progresses);
      if (event.state === 'completed') resolve(event.guid);
      else reject(new Error('the download was ' + event.state));
    };
    ui.cdp.on('Browser.downloadWillBegin', begins);
    ui.cdp.on('Browser.downloadProgress', progresses);
  });
  // Where downloads go is the browser's, so each page's tests set it to their own.
  await ui.cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: ui.downloads, eventsEnabled: true });
  await act();
  const guid = await done;
  return { bytes: fs.readFileSync(path.join(ui.downloads, guid)), name: names.get(guid) };
}

// Opens a file through the page's button and the browser's file chooser.
async function openFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-button')]);
  const before = await status(page);
  await chooser.accept([file]);
  await page.waitForFunction((was) => document.getElementById('status').textContent !== was, {}, before);
}

// Brings the menu sheet into view, which draws it, and waits until it is drawn.
async function sheetDrawn(page) {
  await page.$eval('#sheet-panel', (panel) => panel.scrollIntoView());
  await page.waitForFunction(() => !document.body.dataset.sheetBusy && document.getElementById('sheet-entries').getAttribute('aria-busy') === 'false', { timeout: 60000 });
}

// The page's menu sheet: each barcode's line as scanned, and what it sets.
async function sheetEntries(page) {
  await sheetDrawn(page);
  return page.$$eval('#sheet-entries > li', (items) => items.map((item) => ({
    scanned: item.querySelector('.line').textContent,
    sets: [...item.querySelectorAll('ul li')].map((li) => li.textContent),
  })));
}

// A screenshot of the sheet's barcodes as the screen shows them, on a screen tall and
// wide enough to show all of them at their size.
async function sheetScreenshot(page, file) {
  const viewport = page.viewport();
  await page.setViewport({ width: 2600, height: 4000 });
  await page.evaluate(() => document.activeElement.blur());
  await (await page.$('#sheet-entries')).screenshot({ path: file });
  await page.setViewport(viewport);
}

// Scans an image file through the page's button and file chooser; what the reader did
// with each of its barcodes, or why not.
async function scanFile(page, file) {
  const before = await page.$$eval('#scan-output > li', (items) => items.length);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#scan-file-button')]);
  await chooser.accept([file]);
  await page.waitForFunction((count) => {
    const output = document.getElementById('scan-output');
    return output.children.length > count && output.getAttribute('aria-busy') === 'false';
  }, { timeout: 30000 }, before);
  return (await scanned(page)).slice(before);
}

function scanned(page) {
  return page.$$eval('#scan-output > li', (items) => items.map((item) => {
    const text = (selector) => (item.querySelector(selector) ? item.querySelector(selector).textContent : undefined);
    return {
      place: text('.place'),
      kind: item.dataset.kind,
      ok: item.dataset.ok === 'true',
      data: text('.data'),
      changes: [...item.querySelectorAll('.changes li')].map((li) => li.textContent),
      sent: text('.sent'),
      why: text('.error'),
      warnings: [...item.querySelectorAll('.warning')].map((warning) => warning.textContent),
    };
  }));
}

// Runs zint's command line, which encodes with libzint; its exit code must be 0. What
// it wrote on standard output.
function zint(args) {
  const result = childProcess.spawnSync(zintPath, args, { encoding: 'latin1' });
  if (result.error) throw result.error;
  assert.equal(result.status, 0, 'zint ' + args.join(' ') + ': ' + result.stderr);
  return result.stdout;
}

// Runs ImageMagick's convert, which must succeed.
function convert(args) {
  const result = childProcess.spawnSync(convertPath, args, { encoding: 'latin1' });
  if (result.error) throw result.error;
  assert.equal(result.status, 0, 'convert ' + args.join(' ') + ': ' + result.stderr);
}

// Runs the native zalmenu; its exit code, standard output and standard error.
function tool(args, options) {
  const result = childProcess.spawnSync(toolPath, args, { encoding: 'latin1', ...options });
  if (result.error) throw result.error;
  return { code: result.status, stdout: result.stdout, stderr: result.stderr };
}

// What the tool says about its failure, without its name.
function toolMessage(stderr) {
  const lines = stderr.split('\n').filter((line) => line.startsWith('zalmenu: '));
  assert.ok(lines.length > 0, 'the tool said nothing: ' + stderr);
  return lines[lines.length - 1].slice('zalmenu: '.length);
}

// The text option of the tool that sets the text of a command, such as PREBK2.
const kTextOptions = {
  PREBK2: '--prefix', SUFBK2: '--suffix', GS1AIHDRBK2: '--header', GS1AISPRBK2: '--separator',
  GS1AITRLBK2: '--trailer', GS1FNCBK2: '--fnc1', GS1ORDBK2: '--order',
};

// One change, as the page's controls make it and as the tool's arguments give it.
// `value`, `text`, `aiText` and `action` name the kind.
function stepKey(step) {
  if (step.aiText) return step.aiText + ' ' + step.ais;
  return step.value || step.text || step.action;
}

function toolArguments(step, lineOption) {
  const line = (text) => (lineOption ? [lineOption, text] : [text]);
  if (step.value) return line(step.value + step.to);
  if (step.action) return line(step.action);
  const [command, target] = stepKey(step).split(' ');
  const option = kTextOptions[command];
  return [option, target === undefined ? step.to : target + '=' + step.to];
}

async function applyStep(page, step) {
  if (step.value) await setValue(page, step.value, step.to);
  else if (step.text) await setText(page, step.text, step.to);
  else if (step.aiText) await setAiText(page, step.aiText, step.ais, step.to);
  else await runAction(page, step.action);
}

// A page with the steps made, the settings file it saves, and its command line.
async function pageWith(browser, steps) {
  const ui = await openPage(browser);
  for (const step of steps) await applyStep(ui.page, step);
  return { ui, saved: (await save(ui)).bytes, line: await commandLine(ui.page) };
}

// The settings file the tool saves as `name` in `dir` after executing `args` from the
// file there, or from the defaults when there is none; no `args` writes the defaults.
function nativeFile(dir, name, args) {
  const file = path.join(dir, name);
  const run = args.length > 0 ? tool(['exec', '--settings', file, '--save', ...args])
    : tool(['defaults', '-o', file]);
  assert.equal(run.code, 0, run.stderr);
  return fs.readFileSync(file);
}

// The tool's arguments for the steps: text options, and each other step as a line
// (after `lineOption` when given, as format's --exec takes them).
function setupArguments(steps, lineOption) {
  return steps.flatMap((step) => toolArguments(step, lineOption));
}

// What the native tool transmits for each line of data after the steps, or why it
// refuses a line: [{ok, result}], in the order of the data.
function nativePreview(steps, data, settingsFile) {
  const settings = settingsFile ? ['--settings', settingsFile] : [];
  const run = tool(['format', '--on-error', 'mark', ...settings, ...setupArguments(steps, '--exec'), ...data]);
  const outputs = run.stdout.split('\n');
  const whys = new Map();
  for (const line of run.stderr.split('\n')) {
    const match = /^zalmenu: data (\d+): (.*)$/.exec(line);
    if (match) {
      const number = Number(match[1]);
      whys.set(number, match[2].slice(0, match[2].length - (" in '" + data[number - 1] + "'").length));
    }
  }
  return data.map((typed, index) => (whys.has(index + 1)
    ? { ok: false, typed, result: whys.get(index + 1) }
    : { ok: true, typed, result: outputs[index] }));
}

module.exports = {
  launch, openPage, pageWith, scratchDir, setValue, setText, setAiText, runAction, typeInto, commandLine,
  status, preview, save, download, openFile, tool, toolMessage, stepKey, toolArguments, applyStep, selectorOf,
  pagePath, sheetDrawn, sheetEntries, sheetScreenshot, scanFile, scanned, zint, convert, setupArguments, nativePreview,
  nativeFile,
};
