// Small functions that build the page's controls. The page's scripts share one
// namespace, since they are plain scripts, which a page opened from the file system
// can load.
window.Zalmenu = window.Zalmenu || {};

(function (Zalmenu) {
  'use strict';

  // An element with attributes and children; `text` sets its text.
  function element(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      if (value === undefined || value === null || value === false) continue;
      if (name === 'text') node.textContent = value;
      else node.setAttribute(name, value === true ? '' : value);
    }
    for (const child of children || []) {
      node.append(child);
    }
    return node;
  }

  // An id for an element of a setting: "GS1AIHDRBK2 10,21" gives "setting-GS1AIHDRBK2-10-21".
  function idFor(kind, key) {
    return kind + '-' + key.replace(/[^A-Za-z0-9]+/g, '-');
  }

  // The command name of a setting, in a code element, and its meaning: a label's text,
  // "GS1ENA: GS1 formatting", which a screen reader reads as two words too.
  function labelParts(key, meaning) {
    return [element('code', { text: key }), ': ' + meaning];
  }

  // A labelled text field of a setting. `commit(key, text, field)` is called with what
  // was entered when the field is left or Enter is pressed, and only when it changed.
  function textField(key, meaning, entered, commit, extra) {
    const id = idFor('setting', key);
    const errorId = idFor('error', key);
    const input = element('input', {
      type: 'text', id: id, 'data-key': key, spellcheck: 'false', autocomplete: 'off',
      'aria-describedby': errorId,
    });
    input.value = entered;
    input.dataset.committed = entered;
    // Leaving a field that a render removes fires its change event once more, so a
    // value is committed only once.
    const commitIfChanged = () => {
      if (!input.isConnected || input.value === input.dataset.committed) return;
      input.dataset.committed = input.value;
      commit(key, input.value, input);
    };
    input.addEventListener('change', commitIfChanged);
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        commitIfChanged();
      }
    });
    const control = extra ? element('div', { class: 'with-button' }, [input, extra]) : input;
    return element('div', { class: 'setting text' }, [
      element('label', { for: id }, labelParts(key, meaning)),
      control,
      element('span', { class: 'error', id: errorId }),
    ]);
  }

  // Where a field's refusal is shown beside it, if anywhere.
  const errorOf = (field) => document.getElementById(idFor('error', field.dataset.key));

  // Shows why a setting's new value was refused, beside its field, until the value is
  // taken or the field is rendered anew.
  function showFieldError(field, why) {
    field.setAttribute('aria-invalid', 'true');
    const error = errorOf(field);
    if (error) error.textContent = why;
  }

  // Takes away what showFieldError showed: a field that outlives renders keeps it
  // otherwise.
  function clearFieldError(field) {
    field.removeAttribute('aria-invalid');
    const error = errorOf(field);
    if (error) error.textContent = '';
  }

  // Loads a script of the page's once, on first use; a promise of its having run.
  const scripts = new Map();
  function loadScript(src) {
    if (!scripts.has(src)) {
      scripts.set(src, new Promise((resolve, reject) => {
        const script = element('script', { src });
        script.addEventListener('load', resolve);
        script.addEventListener('error', () => reject(new Error('the page could not load ' + src)));
        document.head.append(script);
      }));
    }
    return scripts.get(src);
  }

  Zalmenu.controls = { element, idFor, labelParts, textField, showFieldError, clearFieldError, loadScript };
})(window.Zalmenu);
