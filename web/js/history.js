// The page's changes in the order they were made, so that they can be undone and
// redone: the settings are rebuilt from where the page started (the defaults or the
// settings file opened) by making the changes before the point again, as the engine
// made them the first time, which gives the same settings and the same command lines.
// It also knows whether the changes since the last save or open are saved.
(function (Zalmenu) {
  'use strict';

  class History {
    constructor(engine) {
      this.engine = engine;
      this.restart(null);
    }

    // A fresh start from `base`: a settings file's bytes and name, or null for the defaults.
    restart(base) {
      this.base = base;
      this.steps = [];
      this.at = 0;
      this.saved = 0;
    }

    // A change the engine took: `{ key, entered }` for a setting, `{ symbol }` for a
    // scanned menu code. Changes undone before it cannot be redone after it.
    record(step) {
      this.steps.length = this.at;
      this.steps.push(step);
      this.at += 1;
      if (this.saved > this.at - 1) this.saved = -1;
    }

    get canUndo() {
      return this.at > 0;
    }

    get canRedo() {
      return this.at < this.steps.length;
    }

    get unsaved() {
      return this.at !== this.saved;
    }

    markSaved() {
      this.saved = this.at;
    }

    // The step undone or redone, or null when there is none.
    undo() {
      if (!this.canUndo) return null;
      this.at -= 1;
      this.replay();
      return this.steps[this.at];
    }

    redo() {
      if (!this.canRedo) return null;
      this.make(this.steps[this.at]);
      this.at += 1;
      return this.steps[this.at - 1];
    }

    replay() {
      if (this.base) this.engine.open(this.base.bytes, this.base.name);
      else this.engine.startFromDefaults();
      for (const step of this.steps.slice(0, this.at)) this.make(step);
    }

    make(step) {
      if (step.symbol) this.engine.scan(step.symbol.bytes, step.symbol.identifier, step.symbol.gs1);
      else this.engine.change(step.key, step.entered);
    }
  }

  Zalmenu.History = History;
})(window.Zalmenu);
