// The menu sheet's symbols, drawn by bwip-js in the symbologies the engine prints sheets
// in, with how the engine prints each (title, modules, quiet zone, capacity, the mark of
// a reader-programming symbol). Here is only what bwip-js needs beyond that: its name
// for each symbology, the options that give the symbols zint gives the tool's sheet,
// and how it writes the mark where it has one (Data Matrix and Code 128; it has none
// for PDF417).
(function (Zalmenu) {
  'use strict';

  // `unit`: bwip-js's drawing units per module at scale 1.
  const kBwip = {
    qr: { bcid: 'qrcode', options: { eclevel: 'M' }, unit: 2 },
    datamatrix: { bcid: 'datamatrix', programming: '^PROG', unit: 2 },
    pdf417: { bcid: 'pdf417', unit: 1 },
    // Bars 50 modules high, as zint draws them: bwip-js takes the height in millimetres
    // at 72 points to the inch.
    code128: { bcid: 'code128', options: { height: 50 * 25.4 / 72 }, programming: '^FNC3', unit: 1 },
  };

  // The engine's symbologies, each with what bwip-js needs; set by use().
  let symbologies = [];

  function use(printed) {
    symbologies = printed.map((spec) => ({ ...spec, ...kBwip[spec.name] }));
    Zalmenu.barcodes.symbologies = symbologies.map(({ name, title }) => ({ name, title }));
  }

  function symbology(name) {
    const found = symbologies.find((entry) => entry.name === name);
    if (!found) throw new Error('no symbology ' + name);
    return found;
  }

  // The mark and the data, a caret doubled since the mark turns on bwip-js's reading of
  // carets as function characters.
  function bwipOptions(entry, data) {
    const programming = entry.programmingMark && entry.programming ? entry.programming : '';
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

  // bwip-js, loaded when the sheet is first shown.
  const load = () => Zalmenu.controls.loadScript('vendor/bwip-js.min.js');

  // What problem() found for each symbology and data: a sheet asks again after every change.
  const problems = new Map();

  // Why the data makes no symbol of the symbology, in bwip-js's words; '' when it makes one.
  function problem(name, data) {
    const key = name + ' ' + data;
    if (!problems.has(key)) problems.set(key, firstProblem(name, data));
    return problems.get(key);
  }

  function firstProblem(name, data) {
    const entry = symbology(name);
    try {
      if (entry.mostCharacters > 0) {
        // Each symbol character of a linear symbol is six bars and spaces; the stop
        // character seven.
        const [bars] = bwipjs.raw({ bcid: entry.bcid, text: data });
        const characters = (bars.sbs.length - 7) / 6 - 2;
        if (characters > entry.mostCharacters) {
          return 'it needs ' + characters + ' symbol characters, and one ' + entry.title + ' symbol holds at most ' + entry.mostCharacters;
        }
      }
      bwipjs.raw(bwipOptions(entry, data));
      return '';
    } catch (refused) {
      return String(refused.message || refused).replace(/^bwipp\.\w+#\d+: /, '');
    }
  }

  // bwip-js draws each bar of a linear symbol as a stroked line, which a printer may
  // thin to a hairline; as a filled rectangle it keeps its width in modules on paper.
  function filledBars(svg) {
    for (const path of svg.querySelectorAll('path[stroke-width]')) {
      const half = Number(path.getAttribute('stroke-width')) / 2;
      const bars = [...path.getAttribute('d').matchAll(/M([\d.]+) ([\d.]+)L[\d.]+ ([\d.]+)/g)].map(([, x, y1, y2]) => {
        const top = Math.min(Number(y1), Number(y2));
        return 'M' + (Number(x) - half) + ' ' + top + 'h' + 2 * half + 'v' + Math.abs(y2 - y1) + 'h' + -2 * half + 'z';
      });
      path.setAttribute('d', bars.join(''));
      path.setAttribute('fill', path.getAttribute('stroke'));
      path.removeAttribute('stroke');
      path.removeAttribute('stroke-width');
    }
  }

  // The symbol's SVG markup as bwip-js draws it, its bars filled.
  function svgMarkup(name, data) {
    const svg = new DOMParser().parseFromString(bwipjs.toSVG(bwipOptions(symbology(name), data)), 'image/svg+xml').documentElement;
    filledBars(svg);
    return svg;
  }

  // The symbol drawn on a canvas at whole pixels to the module, its quiet zone
  // included; `modules` is how many modules wide it is.
  function canvas(name, data, pixels) {
    const entry = symbology(name);
    const scale = Math.max(1, Math.round(pixels / entry.unit));
    const drawn = document.createElement('canvas');
    bwipjs.toCanvas(drawn, { ...bwipOptions(entry, data), scale });
    return { canvas: drawn, modules: drawn.width / (scale * entry.unit), rows: drawn.height / (scale * entry.unit) };
  }

  // The symbol as a PNG image of `pixels` to the module, a Blob.
  function png(name, data, pixels) {
    const drawn = canvas(name, data, pixels).canvas;
    return new Promise((resolve) => drawn.toBlob(resolve, 'image/png'));
  }

  // The symbol as a standalone SVG file, a Blob.
  function svgFile(name, data) {
    return new Blob([new XMLSerializer().serializeToString(svgMarkup(name, data))], { type: 'image/svg+xml' });
  }

  // The symbol of the data as an SVG element whose size is set in modules (--w, --h),
  // labelled with `label`.
  function render(name, data, label) {
    const entry = symbology(name);
    const svg = svgMarkup(name, data);
    const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', label);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.setAttribute('class', 'symbol');
    svg.style.setProperty('--w', String(width / entry.unit));
    svg.style.setProperty('--h', String(height / entry.unit));
    svg.style.setProperty('--screen-module', entry.screenModule + 'px');
    svg.style.setProperty('--print-module', entry.printModule);
    return document.importNode(svg, true);
  }

  Zalmenu.barcodes = {
    symbologies: [],
    use,
    load,
    title: (name) => symbology(name).title,
    screenModule: (name) => symbology(name).screenModule,
    problem,
    render,
    canvas,
    png,
    svgFile,
    printModule: (name) => symbology(name).printModule,
  };
})(window.Zalmenu);
