// Starts the engine and ties the page together: every change goes to the engine,
// and the settings, the command line, the preview and the menu sheet are shown as it
// answers; scanned menu codes change the settings as the controls do.
(function (Zalmenu) {
  'use strict';

  const { showFieldError, clearFieldError } = Zalmenu.controls;
  const byId = (id) => document.getElementById(id);

  function say(text, isError) {
    const status = byId('status');
    status.textContent = text;
    status.classList.toggle('error', Boolean(isError));
  }

  // How texts are written, from the engine's own table of names, which the fields read.
  function showNotation(catalog) {
    const { element } = Zalmenu.controls;
    byId('notation-heading-words').textContent = catalog.notationHeading;
    byId('notation').replaceChildren(...catalog.notation.flatMap((row) => [
      element('dt', {}, [element('code', { text: row.written })]),
      element('dd', { text: row.meaning }, row.names ? [element('code', { class: 'names', text: row.names })] : []),
    ]));
    byId('notation-closing').textContent = catalog.notationClosing;
  }

  // What a change changed, as the engine words it: "GS1AIHDRBK2 310n: (none) -> ..." for
  // AI 3103, named as its row is.
  function changedWords(key, changes) {
    if (changes.length === 0) return 'Set ' + key + '; nothing changed.';
    return 'Set ' + changes[0] + (changes.length > 1 ? ' and ' + (changes.length - 1) + ' more.' : '.');
  }

  class Page {
    constructor(module) {
      this.module = module;
      this.engine = new module.Engine();
      // The settings file the changes start from; none for the defaults.
      this.fileName = '';
      const catalog = this.engine.catalog();
      Zalmenu.barcodes.use(catalog.symbologies);
      Zalmenu.reader.use(catalog.formats);
      this.history = new Zalmenu.History(this.engine);
      showNotation(catalog);
      this.settings = new Zalmenu.SettingsView(byId('menus'), byId('texts'), catalog,
        (key, entered, field) => this.change(key, entered, field));
      this.preview = new Zalmenu.Preview(byId('preview-data'), byId('preview-output'), this.engine, byId('preview-said'));
      this.sheet = new Zalmenu.SheetView(this.engine, {
        symbology: byId('sheet-symbology'), title: byId('sheet-title'), print: byId('print-sheet'), pdf: byId('sheet-pdf'),
        opening: byId('sheet-opening'),
        problem: byId('sheet-problem'), entries: byId('sheet-entries'), leftOut: byId('sheet-left-out'),
        leftOutSection: byId('sheet-left-out-section'), restore: byId('sheet-restore'),
        printTitle: byId('sheet-title-shown'), meta: byId('sheet-meta'), pageStyle: byId('sheet-page-style'),
      });
      this.scan = new Zalmenu.ScanView(this.engine, {
        fileButton: byId('scan-file-button'), fileInput: byId('scan-file-input'), cameraButton: byId('camera-button'),
        clearButton: byId('scan-clear-button'), video: byId('camera-view'), output: byId('scan-output'),
        picture: byId('scan-picture'), cameraChoice: byId('camera-choice'),
      }, () => this.render(), say, (symbol) => this.history.record({ symbol }));
      this.wireButtons();
      this.wireTasks();
      this.wireDrops();
      this.wireFileQuestion();
      this.guardUnsaved();
      this.render();
    }

    wireButtons() {
      const input = byId('open-input');
      byId('open-button').addEventListener('click', () => {
        if (this.mayDrop('Opening a settings file')) input.click();
      });
      input.addEventListener('change', () => {
        const file = input.files[0];
        input.value = '';
        if (file) Zalmenu.files.openFile(this.engine, file, (answer, name, bytes) => this.opened(answer, name, bytes));
      });
      byId('save-button').addEventListener('click', () => {
        const answer = Zalmenu.files.saveFile(this.engine, this.fileName);
        if (answer.ok) this.history.markSaved();
        say(answer.ok ? 'Saved the settings file.' : answer.why, !answer.ok);
      });
      byId('defaults-button').addEventListener('click', () => {
        if (!this.mayDrop('Starting from defaults')) return;
        const answer = this.engine.startFromDefaults();
        this.fileName = '';
        this.history.restart(null);
        this.showFileWarnings([]);
        this.askOfFile(null);
        this.render();
        say(answer.ok ? 'Every setting is at its default.' : answer.why, !answer.ok);
      });
      byId('copy-button').addEventListener('click', () => this.copyLine());
      byId('undo-button').addEventListener('click', () => this.undo());
      byId('redo-button').addEventListener('click', () => this.redo());
    }

    // Each task of the first screen leads to its controls and gives the first the focus;
    // the search box shows the settings it finds.
    wireTasks() {
      for (const link of document.querySelectorAll('.task-list a')) {
        link.addEventListener('click', (event) => {
          const target = document.querySelector(link.getAttribute('href'));
          if (!target) return;
          event.preventDefault();
          target.scrollIntoView({ block: 'start' });
          const control = target.matches('input, select, textarea, button') ? target
            : target.querySelector('input, select, textarea, button');
          if (control) control.focus({ preventScroll: true });
        });
      }
      const search = byId('setting-search');
      search.addEventListener('input', () => {
        const found = this.settings.search(search.value);
        byId('search-count').textContent = search.value.trim()
          ? (found === 0 ? 'No setting holds these words.' : found + (found === 1 ? ' setting found.' : ' settings found.')) : '';
      });
    }

    // Files dropped on the page or pasted into it: images are scanned, other files
    // opened as settings files.
    wireDrops() {
      const hasFiles = (transfer) => transfer && [...transfer.types].includes('Files');
      document.addEventListener('dragover', (event) => {
        if (hasFiles(event.dataTransfer)) event.preventDefault();
      });
      document.addEventListener('drop', (event) => {
        if (!hasFiles(event.dataTransfer)) return;
        event.preventDefault();
        this.takeFiles([...event.dataTransfer.files]);
      });
      document.addEventListener('paste', (event) => {
        const files = event.clipboardData ? [...event.clipboardData.files] : [];
        if (files.length === 0) return;
        event.preventDefault();
        this.takeFiles(files);
      });
    }

    async takeFiles(files) {
      for (const file of files) {
        if (file.type.startsWith('image/') || /\.(png|jpe?g|gif|bmp|webp)$/i.test(file.name)) {
          await this.scan.scanFile(file);
        } else if (this.mayDrop('Opening a settings file')) {
          await Zalmenu.files.openFile(this.engine, file, (answer, name, bytes) => this.opened(answer, name, bytes));
        }
      }
    }

    // Whether changes not saved may go: asked only when there are any.
    mayDrop(doing) {
      return !this.history.unsaved
        || window.confirm(doing + ' drops the changes you have not saved to a settings file. Drop them?');
    }

    // The browser asks before a page with unsaved changes is closed or reloaded;
    // Ctrl+Z undoes and Ctrl+Shift+Z or Ctrl+Y redoes a change, except in a text field,
    // where they undo and redo typing.
    guardUnsaved() {
      window.addEventListener('beforeunload', (event) => {
        if (!this.history.unsaved) return;
        event.preventDefault();
        event.returnValue = '';
      });
      document.addEventListener('keydown', (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
        const target = event.target;
        if (target.matches && target.matches('input[type="text"], input:not([type]), textarea')) return;
        const key = event.key.toLowerCase();
        if (key === 'z' && !event.shiftKey) this.undo();
        else if ((key === 'z' && event.shiftKey) || key === 'y') this.redo();
        else return;
        event.preventDefault();
      });
    }

    undo() {
      const step = this.history.undo();
      if (!step) return;
      this.render();
      say('Undid ' + this.stepWords(step) + '.');
    }

    redo() {
      const step = this.history.redo();
      if (!step) return;
      this.render();
      say('Redid ' + this.stepWords(step) + '.');
    }

    stepWords(step) {
      return step.symbol ? 'a scanned menu code' : 'the change of ' + step.key;
    }

    change(key, entered, field) {
      const answer = this.engine.change(key, entered);
      if (!answer.ok) {
        showFieldError(field, answer.why);
        say(answer.why, true);
        return false;
      }
      clearFieldError(field);
      this.history.record({ key, entered });
      this.render();
      say(answer.warnings.length > 0 ? 'Note: ' + answer.warnings.join('; ') : changedWords(key, answer.changes));
      return true;
    }

    // A file that loads otherwise than it says changes nothing until the person says so:
    // the engine's settings are made again from where the page stood.
    opened(answer, name, bytes) {
      this.showFileWarnings(answer.warnings);
      this.askOfFile(null);
      if (!answer.ok) {
        say(answer.why, true);
        return;
      }
      if (answer.warnings.length === 0) {
        this.takeFile(name, bytes);
        say('Opened ' + name + '.');
        return;
      }
      this.history.replay();
      this.askOfFile({ name, bytes });
      say('The reader reads these lines of ' + name + ' otherwise than they say; nothing has changed yet:');
    }

    takeFile(name, bytes) {
      this.fileName = name;
      this.history.restart({ bytes, name });
      this.render();
    }

    // Asks whether the file `pending` is opened as the reader reads it; null asks nothing.
    askOfFile(pending) {
      this.pendingFile = pending;
      byId('file-question').hidden = !pending;
      if (pending) byId('file-accept').focus();
    }

    wireFileQuestion() {
      byId('file-accept').addEventListener('click', () => {
        const { name, bytes } = this.pendingFile;
        this.askOfFile(null);
        const answer = this.engine.open(bytes, name);
        this.takeFile(name, bytes);
        say('Opened ' + name + ' as the reader reads it; these lines of it load otherwise than they say:', !answer.ok);
        byId('open-button').focus();
      });
      byId('file-reject').addEventListener('click', () => {
        const { name } = this.pendingFile;
        this.askOfFile(null);
        this.showFileWarnings([]);
        say('Kept the settings as they were; ' + name + ' is not open.');
        byId('open-button').focus();
      });
    }

    // The lines of the file last opened that load otherwise than they say, under the status.
    showFileWarnings(warnings) {
      const list = byId('file-warnings');
      list.replaceChildren(...warnings.map((text) => {
        const item = document.createElement('li');
        item.textContent = text;
        return item;
      }));
      list.hidden = warnings.length === 0;
    }

    render() {
      byId('undo-button').disabled = !this.history.canUndo;
      byId('redo-button').disabled = !this.history.canRedo;
      this.settings.show(this.engine.settings());
      byId('command-line').value = this.engine.lines().join('\n');
      byId('line-base').textContent = this.fileName
        ? 'Changes from the settings file ' + this.fileName
        : 'Changes from the defaults';
      this.preview.refresh();
      this.sheet.refresh();
    }

    async copyLine() {
      const line = byId('command-line');
      try {
        await navigator.clipboard.writeText(line.value);
      } catch (refused) {
        // Where the clipboard API is not offered, the selection is copied.
        line.select();
        document.execCommand('copy');
      }
      say('Copied the command line.');
    }
  }

  window.addEventListener('DOMContentLoaded', () => {
    createZalmenuModule().then((module) => {
      Zalmenu.page = new Page(module);
      say('Ready: change a setting, or open a settings file.');
      document.body.dataset.ready = 'true';
    }, (failure) => say('The engine did not start: ' + failure, true));
  });
})(window.Zalmenu);
