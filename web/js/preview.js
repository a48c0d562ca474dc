// The live preview: each line of GS1 data as the engine formats it under the current
// settings, or the engine's reason for refusing it.
(function (Zalmenu) {
  'use strict';

  const { element } = Zalmenu.controls;

  class Preview {
    // `announce`: the live region that tells a screen reader of a changed result.
    constructor(input, output, engine, announce) {
      this.input = input;
      this.output = output;
      this.announce = announce;
      this.engine = engine;
      input.addEventListener('input', () => this.refresh());
    }

    // Each line's result; a screen reader is told only the first result that changed.
    refresh() {
      const items = [];
      const said = [];
      for (const typed of this.input.value.split(/\r?\n/)) {
        if (typed === '') continue;
        const answer = this.engine.format(typed);
        const result = answer.ok ? answer.text : answer.why;
        said.push(result);
        items.push(element('li', { 'data-ok': String(answer.ok) }, [
          element('span', { class: 'typed', text: typed }),
          element(answer.ok ? 'code' : 'span', { class: answer.ok ? 'result' : 'result error', text: result }),
        ]));
      }
      this.output.replaceChildren(...items);
      const changed = said.findIndex((result, index) => result !== (this.said || [])[index]);
      if (changed >= 0 && this.announce) this.announce.textContent = said[changed];
      this.said = said;
    }
  }

  Zalmenu.Preview = Preview;
})(window.Zalmenu);
