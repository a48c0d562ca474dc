// Writes a WebAssembly module as a plain script that names it in base64, so that a
// page opened from the file system hands it to its loader with no fetch, which
// browsers refuse for file:// pages.
//   node embed-wasm.cjs MODULE.wasm OUTPUT.js NAME
'use strict';

const fs = require('node:fs');

const [input, output, name] = process.argv.slice(2);
if (!input || !output || !/^[A-Za-z]\w*$/.test(name || '')) {
  console.error('usage: node embed-wasm.cjs MODULE.wasm OUTPUT.js NAME');
  process.exit(2);
}
const binary = fs.readFileSync(input);
if (!WebAssembly.validate(binary)) {
  console.error(`${input} is not a WebAssembly module`);
  process.exit(1);
}
const script = `// Made at build time from ${require('node:path').basename(input)}.\n`
  + 'window.Zalmenu = window.Zalmenu || {};\n'
  + `window.Zalmenu.${name} = '${binary.toString('base64')}';\n`;
// Written whole beside the target, then renamed over it.
fs.writeFileSync(output + '.part', script);
fs.renameSync(output + '.part', output);
