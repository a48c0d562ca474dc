// Settings files from and to the disk: the browser hands over a file's bytes and
// takes the bytes the engine writes; the engine loads and writes them.
(function (Zalmenu) {
  'use strict';

  const kDefaultName = 'zalmenu-settings.xml';

  // Reads the chosen file and loads it; `done(answer, name, bytes)` gets the engine's answer.
  async function openFile(engine, file, done) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    done(engine.open(bytes, file.name), file.name, bytes);
  }

  // Offers a Blob as a download named `name`.
  function offer(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // Offers the settings file's bytes as a download named `name`; the engine's answer.
  function saveFile(engine, name) {
    const answer = engine.save();
    if (answer.ok) offer(new Blob([answer.bytes], { type: 'application/xml' }), name || kDefaultName);
    return answer;
  }

  Zalmenu.files = { openFile, saveFile, offer };
})(window.Zalmenu);
