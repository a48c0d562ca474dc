// The menu sheet's symbols, drawn by bwip-js: each symbology the tool prints a sheet
// in, with bwip-js's name for it, the options that give the symbols zint gives the
// tool's sheet, and the mark of a reader-programming symbol where bwip-js has one
// (Data Matrix and Code 128; it has none for PDF417, and QR Code has none at all).
(function (Zalmenu) {
  'use strict';

  // `unit`: bwip-js's drawing units per module at scale 1. `quietZone`: in modules, as
  // zint leaves them. `module`: the module on the screen, in pixels.
  const kSymbologies = [
    { name: 'qr', title: 'QR Code', bcid: 'qrcode', options: { eclevel: 'M' }, unit: 2, quietZone: 4, module: 4 },
    { name: 'datamatrix', title: 'Data Matrix', bcid: 'datamatrix', programming: '^PROG', unit: 2, quietZone: 1, module: 4 },
    { name: 'pdf417', title: 'PDF417', bcid: 'pdf417', unit: 1, quietZone: 2, module: 2 },
    // Bars 50 modules high, as zint draws them: bwip-js takes the height in millimetres
    // at 72 points to the inch.
    { name: 'code128', title: 'Code 128', bcid: 'code128', options: { height: 50 * 25.4 / 72 }, programming: '^FNC3', unit: 1, quietZone: 10, module: 2 },
  ];
  // The data of a Code 128 symbol that the tool prints, in symbol characters: zint's
  // limit, start and check character and the reader-programming mark not counted.
  const kCode128MostCharacters = 60;

  function symbology(name) {
    const found = kSymbologies.find((entry) => entry.name === name);
    if (!found) throw new Error('no symbology ' + name);
    return found;
  }

  // The mark and the data, a caret doubled since the mark turns on bwip-js's reading of
  // carets as function characters.
  function bwipOptions(entry, data) {
    const programming = entry.programming || '';
    return {
      bcid: entry.bcid,
      text: programming ? programming + data.replace(/\^/g, '^^') : data,
      parsefnc: programming !== '',
      scale: 1,
      paddingwidth: entry.quietZone * entry.unit,
      paddingheight: entry.quietZone * entry.unit,
      ...entry.options,
    };
  }

  // Why the data makes no symbol of the symbology, in bwip-js's words; '' when it makes one.
  function problem(name, data) {
    const entry = symbology(name);
    try {
      if (entry.name === 'code128') {
        // Each symbol character is six bars and spaces; the stop character seven.
        const [bars] = bwipjs.raw({ bcid: entry.bcid, text: data });
        const characters = (bars.sbs.length - 7) / 6 - 2;
        if (characters > kCode128MostCharacters) {
          return 'it needs ' + characters + ' symbol characters, and one Code 128 symbol holds at most ' + kCode128MostCharacters;
        }
      }
      bwipjs.raw(bwipOptions(entry, data));
      return '';
    } catch (refused) {
      return String(refused.message || refused).replace(/^bwipp\.\w+#\d+: /, '');
    }
  }

  // The symbol of the data as an SVG element whose size is set in modules (--w, --h),
  // labelled with `label`.
  function render(name, data, label) {
    const entry = symbology(name);
    const markup = bwipjs.toSVG(bwipOptions(entry, data));
    const svg = new DOMParser().parseFromString(markup, 'image/svg+xml').documentElement;
    const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', label);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.setAttribute('class', 'symbol');
    svg.style.setProperty('--w', String(width / entry.unit));
    svg.style.setProperty('--h', String(height / entry.unit));
    svg.style.setProperty('--screen-module', entry.module + 'px');
    return document.importNode(svg, true);
  }

  Zalmenu.barcodes = {
    symbologies: kSymbologies.map(({ name, title }) => ({ name, title })),
    title: (name) => symbology(name).title,
    problem,
    render,
  };
})(window.Zalmenu);
