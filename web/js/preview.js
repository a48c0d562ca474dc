// The live preview: each line of GS1 data as the engine formats it under the current
// settings, or the engine's reason for refusing it.
(function (Zalmenu) {
  'use strict';

  const { element } = Zalmenu.controls;

  class Preview {
    constructor(input, output, engine) {
      this.input = input;
      this.output = output;
      this.engine = engine;
      input.addEventListener('input', () => this.refresh());
    }

    refresh() {
      const items = [];
      for (const typed of this.input.value.split(/\r?\n/)) {
        if (typed === '') continue;
        const answer = this.engine.format(typed);
        items.push(element('li', { 'data-ok': String(answer.ok) }, [
          element('span', { class: 'typed', text: typed }),
          answer.ok ? element('code', { class: 'result', text: answer.text })
            : element('span', { class: 'result error', text: answer.why }),
        ]));
      }
      this.output.replaceChildren(...items);
    }
  }

  Zalmenu.Preview = Preview;
})(window.Zalmenu);
