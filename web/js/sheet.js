// The menu sheet: the lines the engine plans for the page's settings, each drawn as
// a barcode to scan with what it sets, in the symbology chosen, with what no barcode
// can give; printed, it is the sheet the tool's sheet subcommand makes.
(function (Zalmenu) {
  'use strict';

  const { element } = Zalmenu.controls;
  const { barcodes } = Zalmenu;

  // Today as the sheet is dated: "2024-06-11".
  function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate());
  }

  class SheetView {
    constructor(engine, parts) {
      this.engine = engine;
      this.parts = parts;
      for (const { name, title } of barcodes.symbologies) {
        parts.symbology.append(element('option', { value: name, text: title }));
      }
      parts.symbology.addEventListener('change', () => this.refresh());
      parts.title.addEventListener('input', () => this.showHeading());
      parts.print.addEventListener('click', () => window.print());
    }

    get symbology() {
      return this.parts.symbology.value;
    }

    refresh() {
      const symbology = this.symbology;
      const plan = this.engine.sheet((scanned) => barcodes.problem(symbology, scanned) === '');
      const unfit = plan.lines.findIndex((line) => !line.fits);
      this.parts.problem.textContent = unfit < 0 ? '' : this.unfitWords(plan.lines[unfit], unfit + 1);
      const entries = unfit < 0 ? plan.lines.map((line, index) => this.entry(line, index + 1)) : [];
      this.parts.entries.replaceChildren(...entries);
      this.parts.entries.className = 'entries ' + symbology;
      this.count = entries.length;
      this.parts.leftOut.replaceChildren(...plan.leftOut.map((left) => element('li', { text: left.setting + ': ' + left.why })));
      this.parts.leftOutSection.hidden = plan.leftOut.length === 0;
      this.parts.restore.textContent = plan.restoreLine;
      this.parts.print.disabled = unfit >= 0;
      this.showHeading();
    }

    // A line that no symbol of the symbology holds stops the sheet, as it stops the tool.
    unfitWords(line, number) {
      const symbology = this.symbology;
      const others = barcodes.symbologies.filter((entry) => entry.name !== symbology).map((entry) => entry.title);
      return 'Line ' + number + ' (' + (line.sets[0] || line.scanned) + ') does not fit in one ' + barcodes.title(symbology)
        + ' symbol: ' + barcodes.problem(symbology, line.scanned) + '. A text command and its byte entries stay in one'
        + ' symbol, so choose another symbology: ' + others.join(', ') + '.';
    }

    entry(line, number) {
      return element('li', { class: 'entry' }, [
        barcodes.render(this.symbology, line.scanned, 'Barcode ' + number + ': ' + line.scanned),
        element('div', { class: 'words' }, [
          element('p', { class: 'step', text: String(number) }),
          element('code', { class: 'line', text: line.scanned }),
          element('ul', {}, line.sets.map((sets) => element('li', { text: sets }))),
        ]),
      ]);
    }

    showHeading() {
      const title = this.parts.title.value.trim() || this.parts.title.placeholder;
      this.parts.printTitle.textContent = title;
      this.parts.meta.textContent = today() + ' · ' + (this.count || 0) + ' barcodes in ' + barcodes.title(this.symbology);
    }
  }

  Zalmenu.SheetView = SheetView;
})(window.Zalmenu);
