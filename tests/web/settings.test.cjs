// Settings changed through the page's controls give the command lines, the preview
// and the settings file that the native tool gives for the same settings and data.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness.cjs');

// GS1 data as a person pastes it, with some that is not GS1 data.
const kData = [
  '(01)04912345678904(10)ABC123(17)240100',
  '010491234567890410ABC123^17240100',
  ']C10104912345678904',
  ']d2(01)04912345678904(3103)001250(21)A1',
  '(8200)http://example.com/p(01)04912345678904',
  '0104912345678',
  '(01)0491234567890X(99',
  'hello',
];

// `line` says which of the steps' lines the page's command line holds: all of them
// (the default), the last of each setting, or none (the settings are back at the
// defaults).
const kCases = [
  /* 0*/ { name: 'the defaults', steps: [] },
  /* 1*/ { name: 'XML elements and CR LF after GS1 data',
    steps: [{ value: 'GS1AIENA', to: 3 }, { text: 'SUFBK2 GS1', to: '<CR><LF>' }] },
  /* 2*/ { name: 'AI digits and a text for FNC1',
    steps: [{ value: 'GS1AIENA', to: 1 }, { value: 'GS1FNCENA', to: 2 }, { text: 'GS1FNCBK2', to: '<RS>' }] },
  /* 3*/ { name: 'the AIM identifier as prefix',
    steps: [{ text: 'PREBK2 GS1', to: '<0xFF>AIM' }, { text: 'SUFBK2 GS1', to: '\\x0d' }] },
  /* 4*/ { name: 'texts of every AI and of single AIs',
    steps: [{ text: 'GS1AIHDRBK2 ALL', to: '[' }, { text: 'GS1AITRLBK2 ALL', to: ']' },
      { aiText: 'GS1AISPRBK2', ais: '10,21', to: ': ' }, { value: 'GS1AIHDRFENA', to: 0 }] },
  /* 5*/ { name: 'an order list, alone', steps: [{ text: 'GS1ORDBK2', to: '17,10' }, { value: 'GS1EXLENA', to: 1 }] },
  /* 6*/ { name: 'the GTIN-13 with its check digit',
    steps: [{ value: 'GS1GTINENA', to: 1 }, { value: 'GS1GTINCKD', to: 1 }, { text: 'PREBK2 GS1', to: '<0xFF>AIM' }] },
  /* 7*/ { name: 'the URL first, data only', steps: [{ value: 'GS1URLENA', to: 2 }, { value: 'GS1AIENA', to: 0 }] },
  /* 8*/ { name: 'decimal points and short dates', steps: [{ value: 'GS1DCPENA', to: 1 }, { value: 'GS1DATENA', to: 0 }] },
  /* 9*/ { name: 'GS1 formatting off', steps: [{ value: 'GS1ENA', to: 0 }, { text: 'PREBK2 GS1', to: '<STX>' }] },
  /*10*/ { name: 'the keyboard and debug menus, then the GS1 defaults',
    steps: [{ value: 'KBDALT', to: 2 }, { value: 'DBGWRNSAME', to: 1 }, { value: 'GS1AIENA', to: 3 }, { action: 'GS1DFT' }] },
  /*11*/ { name: 'a setting changed twice', line: 'last',
    steps: [{ value: 'GS1AIENA', to: 3 }, { value: 'KBDALT', to: 1 }, { value: 'GS1AIENA', to: 0 }] },
  /*12*/ { name: 'a setting changed back', line: 'none', steps: [{ value: 'GS1AIENA', to: 3 }, { value: 'GS1AIENA', to: 2 }] },
  /*13*/ { name: 'texts that act on each other',
    steps: [{ text: 'GS1AIHDRBK2 ALL', to: '[' }, { aiText: 'GS1AIHDRBK2', ais: '10', to: '(' },
      { text: 'GS1AIHDRBK2 10', to: '' }] },
];

function linesShown(testCase) {
  if (testCase.line === 'none') return [];
  if (testCase.line !== 'last') return testCase.steps;
  return testCase.steps.filter((step, index) =>
    !testCase.steps.slice(index + 1).some((later) => h.stepKey(later) === h.stepKey(step)));
}

// The lines the tool composes for the steps, as exec --show-line prints them.
function nativeLines(steps) {
  if (steps.length === 0) return [];
  const run = h.tool(['exec', '--show-line', ...h.setupArguments(steps)]);
  assert.equal(run.code, 0, run.stderr);
  return run.stdout.split('\n').slice(0, steps.length);
}

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

kCases.forEach((testCase, number) => {
  test(`${number}: ${testCase.name}`, async () => {
    const ui = await h.openPage(browser.browser);
    const { page, errors } = ui;
    for (const step of testCase.steps) {
      await h.applyStep(page, step);
      assert.match(await h.status(page), /^Set /, JSON.stringify(step));
    }
    const shown = await h.commandLine(page);
    assert.equal(shown.split('\n').join(';'), nativeLines(linesShown(testCase)).join(';'));

    // The page's lines give the tool the settings that the steps give it, and the
    // page saves exactly that file.
    const dir = h.scratchDir('case-' + number);
    const expected = h.nativeFile(dir, 'steps.xml', h.setupArguments(testCase.steps));
    assert.deepEqual(h.nativeFile(dir, 'page-lines.xml', shown === '' ? [] : shown.split('\n')), expected);
    assert.deepEqual((await h.save(ui)).bytes, expected);

    assert.deepEqual(await h.preview(page, kData), h.nativePreview(testCase.steps, kData));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
