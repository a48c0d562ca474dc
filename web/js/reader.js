// Symbols read from images with zxing-wasm, zxing-cpp built for WebAssembly. Its
// module comes from the script that holds it, so that nothing is fetched. Each symbol
// comes with what a reader needs of it (its bytes, its AIM identifier, whether it holds
// GS1 data), its name as the tool gives it and its place, in reading order.
(function (Zalmenu) {
  'use strict';

  // The symbologies of the reader's family and GS1 DataBar, which the tool reads unless
  // told otherwise.
  const kFormats = ['Code128', 'DataMatrix', 'QRCode', 'PDF417', 'EAN13', 'EAN8', 'UPCA', 'UPCE', 'DataBar', 'DataBarExpanded'];

  // Names as the tool gives them, the GS1 one for symbols that hold GS1 data.
  const kTitles = {
    Code128: ['Code 128', 'GS1-128'],
    DataMatrix: ['Data Matrix', 'GS1 DataMatrix'],
    QRCode: ['QR Code', 'GS1 QR Code'],
    PDF417: ['PDF417', 'PDF417'],
    EAN13: ['EAN-13', 'EAN-13'],
    EAN8: ['EAN-8', 'EAN-8'],
    UPCA: ['UPC-A', 'UPC-A'],
    UPCE: ['UPC-E', 'UPC-E'],
    DataBar: ['GS1 DataBar', 'GS1 DataBar'],
    // zxing-wasm names the format of an Expanded symbol DataBarExp.
    DataBarExp: ['GS1 DataBar Expanded', 'GS1 DataBar Expanded'],
  };

  let ready;

  // zxing-wasm's module, instantiated once from the bytes the page holds.
  function module() {
    if (!ready) {
      const text = atob(Zalmenu.zxingReaderWasm);
      const wasmBinary = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i);
      ready = ZXingWASM.prepareZXingModule({ overrides: { wasmBinary: wasmBinary.buffer }, fireImmediately: true });
    }
    return ready;
  }

  function title(result) {
    const names = kTitles[result.format] || kTitles[result.symbology];
    const gs1 = result.contentType === 'GS1';
    return names ? names[gs1 ? 1 : 0] : result.format;
  }

  // The corners as the symbol reads, so that the engine sees which way the page is turned.
  function outline(position) {
    return [position.topLeft, position.topRight, position.bottomRight, position.bottomLeft];
  }

  // The symbols of the pixels (an ImageData), in the order the engine reads them in.
  async function read(engine, pixels) {
    await module();
    const results = await ZXingWASM.readBarcodes(pixels, { formats: kFormats, tryHarder: true, maxNumberOfSymbols: 255 });
    const symbols = results.filter((result) => result.isValid).map((result) => ({
      bytes: result.bytes,
      identifier: result.symbologyIdentifier,
      gs1: result.contentType === 'GS1',
      title: title(result),
      readerInit: result.readerInit,
      outline: outline(result.position),
    }));
    return engine.readingOrder(symbols.map((symbol) => symbol.outline)).map((index) => symbols[index]);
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

  Zalmenu.reader = { read, pixelsOf };
})(window.Zalmenu);
