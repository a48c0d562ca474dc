// The menu sheet as a PDF file, laid out with jsPDF on A4 as the printed sheet is:
// the heading on the first page, each barcode at its module size in millimetres with
// its number, line and what it sets beside it, and every page titled and numbered.
(function (Zalmenu) {
  'use strict';

  const { barcodes } = Zalmenu;

  // A4 in millimetres, its margins, and the pixels to a module of the symbols' images.
  const kPage = { width: 210, height: 297, margin: 12, foot: 8 };
  const kPixelsPerModule = 8;
  const kGap = 5;
  const kPoint = 25.4 / 72;

  const load = () => Zalmenu.controls.loadScript('vendor/jspdf.min.js');

  class PdfPages {
    constructor(title) {
      this.doc = new window.jspdf.jsPDF({ unit: 'mm', format: 'a4' });
      this.title = title;
      this.y = kPage.margin;
    }

    // Text wrapped to `width` at `size` points from x; the height it took.
    text(words, x, width, size, style) {
      const { doc } = this;
      doc.setFont(style === 'mono' ? 'courier' : 'helvetica', style === 'bold' ? 'bold' : 'normal');
      doc.setFontSize(size);
      const lines = doc.splitTextToSize(words, width);
      doc.text(lines, x, this.y + size * kPoint, { baseline: 'alphabetic' });
      return lines.length * size * kPoint * 1.25;
    }

    // Room for a block `height` high, on a new page when this one is full.
    room(height) {
      if (this.y + height <= kPage.height - kPage.margin - kPage.foot) return;
      this.doc.addPage('a4');
      this.y = kPage.margin + 8;
    }

    // The title at the head of every page but the first, which holds it large, and its
    // number at the foot.
    finish() {
      const { doc } = this;
      const count = doc.getNumberOfPages();
      for (let page = 1; page <= count; ++page) {
        doc.setPage(page);
        doc.setFont('helvetica', 'normal');
        doc.setFontSize(9);
        if (page > 1) doc.text(this.title, kPage.margin, kPage.margin + 3);
        doc.text('page ' + page + ' of ' + count, kPage.width - kPage.margin, kPage.height - kPage.margin, { align: 'right' });
      }
      return doc.output('blob');
    }
  }

  // The sheet's PDF file, a Blob: `heading` holds its title, meta line and opening words,
  // and what no barcode gives.
  async function sheetPdf(symbology, lines, heading) {
    await load();
    const pages = new PdfPages(heading.title);
    const width = kPage.width - 2 * kPage.margin;
    pages.y += pages.text(heading.title, kPage.margin, width, 16, 'bold') + 1;
    pages.y += pages.text(heading.meta, kPage.margin, width, 10) + 1;
    pages.y += pages.text(heading.opening, kPage.margin, width, 10) + 3;
    const module = parseFloat(barcodes.printModule(symbology));
    lines.forEach((line, index) => {
      const drawn = barcodes.canvas(symbology, line.scanned, kPixelsPerModule);
      const symbolWidth = Math.min(drawn.modules * module, width);
      const symbolHeight = drawn.rows * module * (symbolWidth / (drawn.modules * module));
      const wordsX = kPage.margin + symbolWidth + kGap;
      const wordsWidth = Math.max(40, kPage.margin + width - wordsX);
      // The words go under a symbol too wide to leave them room beside it.
      const beside = wordsX + 40 <= kPage.margin + width;
      const words = [String(index + 1), line.scanned, ...line.sets.map((sets) => '\u2022 ' + sets)];
      const wordsHeight = 5 + words.length * 8;
      pages.room((beside ? Math.max(symbolHeight, wordsHeight) : symbolHeight + wordsHeight) + 3);
      const top = pages.y;
      pages.doc.addImage(drawn.canvas, 'PNG', kPage.margin, top, symbolWidth, symbolHeight);
      pages.y = beside ? top : top + symbolHeight + 2;
      const x = beside ? wordsX : kPage.margin;
      const room = beside ? wordsWidth : width;
      pages.y += pages.text(String(index + 1), x, room, 11, 'bold');
      pages.y += pages.text(line.scanned, x, room, 8, 'mono') + 1;
      for (const sets of line.sets) pages.y += pages.text('\u2022 ' + sets, x, room, 9);
      pages.y = Math.max(pages.y, top + symbolHeight) + 4;
      pages.doc.setDrawColor(150);
      pages.doc.line(kPage.margin, pages.y - 2, kPage.margin + width, pages.y - 2);
    });
    if (heading.leftOut.length > 0) {
      pages.room(20);
      pages.y += pages.text('Not on this sheet', kPage.margin, width, 11, 'bold') + 1;
      pages.y += pages.text('Only a settings file holds these; the reader keeps their defaults.', kPage.margin, width, 9) + 1;
      for (const left of heading.leftOut) pages.y += pages.text('\u2022 ' + left, kPage.margin, width, 9);
    }
    return pages.finish();
  }

  Zalmenu.sheetPdf = sheetPdf;
})(window.Zalmenu);
