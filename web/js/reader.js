// Symbols read from images with zxing-wasm, zxing-cpp built for WebAssembly. Its
// module comes from the script that holds it, so that nothing is fetched. Each symbol
// comes with what a reader needs of it (its bytes, its AIM identifier, whether it holds
// GS1 data), its name as the tool gives it and its place, in reading order.
(function (Zalmenu) {
  'use strict';

  // The formats the engine names, with their titles; set by use().
  let formats = [];

  // zxing-wasm's names of results that differ from the engine's: an Expanded symbol's.
  const kResultNames = { DataBarExp: 'DataBarExpanded' };

  function use(decoded) {
    formats = decoded;
  }

  let ready;

  // zxing-wasm's module, loaded when the page first scans and instantiated once from
  // the bytes its script holds.
  function module() {
    if (!ready) {
      const { loadScript } = Zalmenu.controls;
      ready = Promise.all([loadScript('vendor/zxing-reader.js'), loadScript('vendor/zxing-reader-wasm.js')]).then(() => {
        const text = atob(Zalmenu.zxingReaderWasm);
        const wasmBinary = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i);
        return ZXingWASM.prepareZXingModule({ overrides: { wasmBinary: wasmBinary.buffer }, fireImmediately: true });
      });
    }
    return ready;
  }

  // The title the engine gives the result's format, the GS1 one for GS1 data; the
  // symbology's for a format the engine does not name.
  function title(result) {
    const named = (name) => formats.find((format) => format.format === name);
    const format = named(kResultNames[result.format] || result.format) || named(result.symbology);
    const gs1 = result.contentType === 'GS1';
    return format ? (gs1 ? format.gs1Title : format.title) : result.format;
  }

  // The corners as the symbol reads, so that the engine sees which way the page is turned.
  function outline(position) {
    return [position.topLeft, position.topRight, position.bottomRight, position.bottomLeft];
  }

  // The symbols of the pixels (an ImageData), in the order the engine reads them in.
  async function read(engine, pixels) {
    await module();
    // The formats the reader's family reads, which the tool reads unless told otherwise.
    const read = formats.filter((format) => format.read).map((format) => format.format);
    const results = await ZXingWASM.readBarcodes(pixels, { formats: read, tryHarder: true, maxNumberOfSymbols: 255 });
    const found = results.filter((result) => result.isValid).map((result) => ({
      format: result.format,
      bytes: result.bytes,
      identifier: result.symbologyIdentifier,
      gs1: result.contentType === 'GS1',
      title: title(result),
      readerInit: result.readerInit,
      outline: outline(result.position),
    }));
    // A symbol the decoder read twice is taken once, as the tool takes it.
    const symbols = engine.onceEach(found).map((index) => found[index]);
    return engine.readingOrder(symbols.map((symbol) => symbol.outline)).map((index) => symbols[index]);
  }

  // The width and height an image file claims, read before its pixels are decoded; null
  // when the browser cannot read it as an image.
  function sizeOf(file) {
    return new Promise((resolve) => {
      const url = URL.createObjectURL(file);
      const image = new Image();
      image.addEventListener('load', () => {
        URL.revokeObjectURL(url);
        resolve({ width: image.naturalWidth, height: image.naturalHeight });
      });
      image.addEventListener('error', () => {
        URL.revokeObjectURL(url);
        resolve(null);
      });
      image.src = url;
    });
  }

  // The pixels of an image file, or null when the browser cannot read it as an image.
  async function pixelsOf(file) {
    let bitmap;
    try {
      bitmap = await createImageBitmap(file);
    } catch (notAnImage) {
      return null;
    }
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return context.getImageData(0, 0, canvas.width, canvas.height);
  }

  Zalmenu.reader = { use, read, pixelsOf, sizeOf };
})(window.Zalmenu);
