// Every setting as a control: the value commands of each menu as choices, its
// actions as buttons, and every text (order list, FNC1 text, the texts of all AIs
// and of single AIs, each symbology's prefix and suffix) as a field in the readable
// notation. What a setting means, which values it takes and which settings exist
// come from the engine; the page only lays them out.
(function (Zalmenu) {
  'use strict';

  const { element, idFor, labelParts, textField, clearFieldError } = Zalmenu.controls;

  // The commands that set a text of listed AIs, such as GS1AIHDRBK2.
  function aiTextCommands(catalog) {
    const commands = [];
    for (const menu of catalog.menus) {
      for (const command of menu.commands) {
        if (command.sequences.join(' ') === 'ai-list text') commands.push(command);
      }
    }
    return commands;
  }

  // Texts of single AIs in the order of their AIs, as GS1 lists them (10, 21, 310n, 8006),
  // each AI's texts in the order of the commands.
  function byAi(commands) {
    const order = (row) => commands.findIndex((command) => command.command === row.key.split(' ')[0]);
    return (a, b) => {
      const [aiA, aiB] = [a.key.split(' ')[1], b.key.split(' ')[1]];
      return aiA < aiB ? -1 : aiA > aiB ? 1 : order(a) - order(b);
    };
  }

  // Whether a setting's words (its command and meaning) hold every word of the query.
  function matches(words, query) {
    const text = words.toLowerCase();
    return query.toLowerCase().split(/\s+/).filter(Boolean).every((word) => text.includes(word));
  }

  class SettingsView {
    // `change(key, entered, field)` asks the engine for a new value of a setting and
    // says whether it was taken.
    constructor(menusElement, textsElement, catalog, change) {
      this.menusElement = menusElement;
      this.textsElement = textsElement;
      this.catalog = catalog;
      this.change = change;
      this.valueKeys = new Set();
      this.aiTextCommands = aiTextCommands(catalog);
      this.buildMenus();
    }

    buildMenus() {
      for (const menu of this.catalog.menus) {
        const values = menu.commands.filter((command) => command.kind === 'value');
        const actions = menu.commands.filter((command) => command.kind === 'action' && command.sequences.length === 0);
        const fieldset = element('fieldset', { class: 'menu', 'data-menu': menu.prefix }, [
          element('legend', { text: menu.heading }),
        ]);
        for (const command of values) {
          this.valueKeys.add(command.command);
          fieldset.append(this.valueSetting(command));
        }
        if (actions.length > 0) {
          fieldset.append(element('div', { class: 'actions' }, actions.map((command) => this.actionButton(command))));
        }
        this.menusElement.append(fieldset);
      }
    }

    valueSetting(command) {
      const id = idFor('setting', command.command);
      const select = element('select', { id: id, 'data-key': command.command, 'aria-describedby': idFor('note', command.command) });
      command.valueMeanings.forEach((meaning, value) => {
        select.append(element('option', { value: String(value), text: meaning ? value + ': ' + meaning : String(value) }));
      });
      // A held arrow key steps through the values: the value it settles on when the key
      // is let go (or the choice left) is one change.
      let held = false;
      let pending = false;
      const settle = () => {
        held = false;
        if (pending) this.change(command.command, select.value, select);
        pending = false;
      };
      select.addEventListener('keydown', () => { held = true; });
      select.addEventListener('keyup', settle);
      select.addEventListener('blur', settle);
      select.addEventListener('change', () => {
        if (held) pending = true;
        else this.change(command.command, select.value, select);
      });
      return element('div', { class: 'setting value' }, [
        element('label', { for: id }, labelParts(command.command, command.does)),
        select,
        element('span', { class: 'note', id: idFor('note', command.command), text: 'default ' + command.defaultValue }),
      ]);
    }

    actionButton(command) {
      const noteId = idFor('note', command.command);
      const button = element('button', { type: 'button', 'data-key': command.command, 'aria-describedby': noteId, text: command.command });
      button.addEventListener('click', () => this.change(command.command, '', button));
      return element('span', { class: 'action' }, [button, element('span', { id: noteId, text: command.does })]);
    }

    // Shows the engine's rows: values into the choices, the texts rebuilt, since
    // texts of single AIs come and go. The field that had the focus keeps it.
    show(rows) {
      const focused = document.activeElement && document.activeElement.dataset ? document.activeElement.dataset.key : undefined;
      const sections = new Map();
      for (const row of rows) {
        if (this.valueKeys.has(row.key)) {
          this.showValue(row);
          continue;
        }
        if (!sections.has(row.section)) sections.set(row.section, []);
        sections.get(row.section).push(row);
      }
      // The same texts as before are only given their values; texts that came or went
      // build the sections anew.
      const layout = [...sections].map(([title, sectionRows]) => title + '\n' + sectionRows.map((row) => row.key).join('\n')).join('\n\n');
      if (layout === this.layout) {
        for (const rows of sections.values()) rows.forEach((row) => this.showText(row));
      } else {
        this.layout = layout;
        this.textsElement.replaceChildren(...[...sections].map(([title, sectionRows]) => this.textSection(title, sectionRows)));
        if (this.query) this.search(this.query);
      }
      // After Set or Remove the focus goes where the next step is; otherwise the control
      // used keeps it.
      const next = this.nextFocus && document.querySelector(this.nextFocus);
      this.nextFocus = null;
      if (next) {
        next.focus();
      } else if (focused) {
        const again = document.querySelector('#settings [data-key="' + CSS.escape(focused) + '"]');
        if (again && again !== document.activeElement) again.focus();
      }
    }

    showValue(row) {
      const select = document.getElementById(idFor('setting', row.key));
      // A settings file may bring a value that no command would set.
      let option = [...select.options].find((candidate) => candidate.value === row.entered);
      if (!option) {
        option = element('option', { value: row.entered, 'data-loaded': true, text: row.entered + ': ' + row.meaning });
        select.append(option);
      }
      for (const loaded of select.querySelectorAll('option[data-loaded]')) {
        if (loaded !== option) loaded.remove();
      }
      select.value = row.entered;
    }

    // Shows only the settings whose command or meaning holds the query's words; an
    // empty query shows all. How many settings it found.
    search(query) {
      this.query = query;
      let found = 0;
      for (const setting of document.querySelectorAll('#settings .setting, #settings .action')) {
        const words = (setting.querySelector('label') || setting).textContent;
        const shown = !query.trim() || matches(words, query);
        setting.toggleAttribute('data-unmatched', !shown);
        if (shown) found += 1;
      }
      for (const group of document.querySelectorAll('#settings fieldset.menu, #settings section.texts')) {
        const empty = !group.querySelector('.setting:not([data-unmatched]), .action:not([data-unmatched])');
        group.toggleAttribute('data-unmatched', Boolean(query.trim()) && empty);
      }
      return found;
    }

    showText(row) {
      const input = document.getElementById(idFor('setting', row.key));
      if (input.dataset.committed === row.entered && input.value === row.entered) return;
      input.value = row.entered;
      input.dataset.committed = row.entered;
      clearFieldError(input);
    }

    textSection(title, rows) {
      const headingId = idFor('section', title);
      const section = element('section', { class: 'texts', 'aria-labelledby': headingId }, [
        element('h2', { id: headingId, text: title }),
      ]);
      if (rows.some((row) => row.key.startsWith('PREBK2 '))) {
        section.id = 'prefixes';
        section.append(this.affixNames());
      }
      const ownTexts = [];
      for (const row of rows) {
        const [command, target] = row.key.split(' ');
        const ofSingleAis = target !== undefined && target !== 'ALL' && this.aiTextCommands.some((c) => c.command === command);
        if (ofSingleAis) ownTexts.push(row);
        else section.append(textField(row.key, row.meaning, row.entered, this.change));
      }
      if (rows.some((row) => this.aiTextCommands.some((c) => row.key === c.command + ' ALL'))) {
        section.append(element('h3', { text: 'Texts of single AIs' }));
        ownTexts.sort(byAi(this.aiTextCommands));
        ownTexts.forEach((row, index) => {
          const remove = element('button', { type: 'button', class: 'remove', 'data-key': row.key, 'aria-label': 'Remove ' + row.meaning, text: 'Remove' });
          // The focus goes to the Remove button that takes this one's place, else to the form.
          const after = ownTexts[index + 1] || ownTexts[index - 1];
          remove.addEventListener('click', () => {
            this.nextFocus = after ? 'button.remove[data-key="' + CSS.escape(after.key) + '"]' : '#add-text-ais';
            if (!this.change(row.key, '', remove)) this.nextFocus = null;
          });
          section.append(textField(row.key, row.meaning, row.entered, this.change, remove));
        });
        section.append(this.addTextForm());
      }
      return section;
    }

    // What the affix menu's short names of symbologies stand for.
    affixNames() {
      const named = this.catalog.symbologies.filter((symbology) => symbology.affixName)
        .map((symbology) => symbology.affixName + ' is ' + symbology.title);
      return element('p', { class: 'hint affix-names', text: 'GS1 is GS1 data in any symbology; ' + named.join(', ') + '.' });
    }

    // Sets a text of listed AIs: which text, which AIs, the text. Built once, so that
    // what is typed in it outlives the renders of other changes.
    addTextForm() {
      if (this.form) return this.form;
      const kind = element('select', { id: 'add-text-kind' },
        this.aiTextCommands.map((command) => element('option', { value: command.command, text: command.command + ': ' + command.does })));
      const ais = element('input', { type: 'text', id: 'add-text-ais', list: 'ai-names', spellcheck: 'false', autocomplete: 'off', placeholder: '10 or 10,21 or 310n' });
      const text = element('input', { type: 'text', id: 'add-text-text', 'data-key': 'add-text', spellcheck: 'false', autocomplete: 'off', 'aria-describedby': idFor('error', 'add-text') });
      const names = element('datalist', { id: 'ai-names' },
        this.catalog.ais.map((ai) => element('option', { value: ai.name, text: ai.description })));
      this.form = element('form', { class: 'add-text', 'aria-label': 'Set a text of single AIs' }, [
        element('label', {}, ['Which text', kind]),
        element('label', {}, ['AIs', ais]),
        element('label', {}, ['Text', text]),
        element('button', { type: 'submit', text: 'Set' }),
        names,
        element('span', { class: 'error', id: idFor('error', 'add-text') }),
      ]);
      this.form.addEventListener('submit', (event) => {
        event.preventDefault();
        // Set, the form is ready for the next AIs; refused, the text is to be mended.
        this.nextFocus = '#add-text-ais';
        if (this.change(kind.value + ' ' + ais.value.trim(), text.value, text)) {
          ais.value = '';
          text.value = '';
        } else {
          this.nextFocus = null;
          text.focus();
        }
      });
      return this.form;
    }
  }

  Zalmenu.SettingsView = SettingsView;
})(window.Zalmenu);
