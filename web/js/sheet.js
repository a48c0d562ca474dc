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

  // The title at the head of every printed page and its number at the foot, in the
  // page's margins, so that a page that falls from the pile is known.
  function pageMargins(title) {
    return '@media print { @page { @top-left { content: ' + JSON.stringify(title)
      + '; font: 9pt sans-serif; } @bottom-right { content: "page " counter(page) " of " counter(pages);'
      + ' font: 9pt sans-serif; } } }';
  }

  // Gives an entry its number, in its words and its names.
  function numbered(item, number, line) {
    item.dataset.number = String(number);
    item.querySelector('.step').textContent = String(number);
    item.querySelector('.symbol').setAttribute('aria-label', 'Barcode ' + number + ': ' + line.scanned);
    for (const button of item.querySelectorAll('button[data-download]')) {
      button.setAttribute('aria-label', 'Download barcode ' + number + ' as ' + button.textContent);
    }
  }

  class SheetView {
    constructor(engine, parts) {
      this.engine = engine;
      this.parts = parts;
      for (const { name, title } of barcodes.symbologies) {
        parts.symbology.append(element('option', { value: name, text: title }));
      }
      parts.symbology.addEventListener('change', () => this.refresh());
      // Each barcode drawn, by symbology and line, so that a change redraws only the
      // lines it changed.
      this.drawn = new Map();
      this.wanted = false;
      this.shown = null;
      // The sheet is drawn once it is near the view, or printed.
      new IntersectionObserver((seen, observer) => {
        if (!seen.some((entry) => entry.isIntersecting)) return;
        observer.disconnect();
        this.show();
      }, { rootMargin: '200px' }).observe(parts.entries.closest('.panel'));
      window.addEventListener('beforeprint', () => this.show());
      parts.title.addEventListener('input', () => this.showHeading());
      parts.print.addEventListener('click', () => this.show().then(() => window.print()));
      parts.pdf.addEventListener('click', () => this.show().then(() => this.downloadPdf()));
      parts.entries.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-download]');
        if (button) this.download(Number(button.closest('li').dataset.number), button.dataset.download);
      });
    }

    // The sheet as a PDF file, as it prints.
    async downloadPdf() {
      const heading = {
        title: this.parts.printTitle.textContent, meta: this.parts.meta.textContent,
        opening: this.parts.opening.textContent.replace(/\s+/g, ' ').trim(),
        leftOut: [...this.parts.leftOut.children].map((item) => item.textContent),
      };
      const blob = await Zalmenu.sheetPdf(this.symbology, this.lines, heading);
      Zalmenu.files.offer(blob, 'zalmenu-sheet-' + this.symbology + '.pdf');
    }

    // Barcode `number` of the sheet as an image file of `kind` (png or svg).
    async download(number, kind) {
      const line = this.lines[number - 1];
      const symbology = this.symbology;
      const blob = kind === 'png'
        ? await barcodes.png(symbology, line.scanned, barcodes.screenModule(symbology))
        : barcodes.svgFile(symbology, line.scanned);
      Zalmenu.files.offer(blob, 'zalmenu-' + symbology + '-' + number + '.' + kind);
    }

    get symbology() {
      return this.parts.symbology.value;
    }

    // The sheet's first showing, once bwip-js has loaded.
    show() {
      if (!this.shown) {
        this.busy(true);
        this.shown = barcodes.load().then(() => {
          this.loaded = true;
          this.draw();
          this.busy(false);
        }, (failure) => {
          this.parts.problem.textContent = String(failure.message || failure);
          this.busy(false);
        });
      }
      return this.shown;
    }

    busy(isBusy) {
      if (isBusy) document.body.dataset.sheetBusy = 'true';
      else delete document.body.dataset.sheetBusy;
      this.parts.entries.setAttribute('aria-busy', String(isBusy));
    }

    // Draws the sheet anew after the change that asks for it, off the path of the
    // change, once for changes that come together.
    refresh() {
      if (!this.loaded) return;
      this.busy(true);
      if (this.wanted) return;
      this.wanted = true;
      setTimeout(() => {
        this.wanted = false;
        this.draw();
        this.busy(false);
      }, 0);
    }

    draw() {
      const symbology = this.symbology;
      const plan = this.engine.sheet((scanned) => barcodes.problem(symbology, scanned) === '');
      const unfit = plan.lines.findIndex((line) => !line.fits);
      this.parts.problem.textContent = unfit < 0 ? '' : this.unfitWords(plan.lines[unfit], unfit + 1);
      this.lines = unfit < 0 ? plan.lines : [];
      const previous = this.drawn;
      this.drawn = new Map();
      const entries = this.lines.map((line, index) => this.entry(line, index + 1, previous));
      this.parts.entries.replaceChildren(...entries);
      this.parts.entries.className = 'entries ' + symbology;
      this.count = entries.length;
      this.parts.leftOut.replaceChildren(...plan.leftOut.map((left) => element('li', { text: left.setting + ': ' + left.why })));
      this.parts.leftOutSection.hidden = plan.leftOut.length === 0;
      this.parts.restore.textContent = plan.restoreLine;
      this.parts.print.disabled = unfit >= 0;
      this.parts.pdf.disabled = unfit >= 0;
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

    // An entry as drawn before when its line and symbology are the same, numbered anew.
    entry(line, number, previous) {
      const key = [this.symbology, line.scanned, ...line.sets].join('\n');
      const item = previous.get(key) || this.newEntry(line);
      this.drawn.set(key, item);
      if (item.dataset.number !== String(number)) numbered(item, number, line);
      return item;
    }

    newEntry(line) {
      const downloads = element('p', { class: 'downloads' }, ['png', 'svg'].map((kind) => element('button', {
        type: 'button', 'data-download': kind, text: kind.toUpperCase(),
      })));
      return element('li', { class: 'entry' }, [
        barcodes.render(this.symbology, line.scanned, ''),
        element('div', { class: 'words' }, [
          element('p', { class: 'step' }),
          element('code', { class: 'line', text: line.scanned }),
          element('ul', {}, line.sets.map((sets) => element('li', { text: sets }))),
          downloads,
        ]),
      ]);
    }

    showHeading() {
      const title = this.parts.title.value.trim() || this.parts.title.placeholder;
      this.parts.printTitle.textContent = title;
      this.parts.meta.textContent = today() + ' · ' + (this.count || 0) + ' barcodes in ' + barcodes.title(this.symbology);
      this.parts.pageStyle.textContent = pageMargins(title);
    }
  }

  Zalmenu.SheetView = SheetView;
})(window.Zalmenu);
