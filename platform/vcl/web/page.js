// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The page's side of the window layer. Each control is an element of the
// page, known by its control's address. What the user does becomes an event in
// a queue that the program's event loop takes one at a time: nothing calls into
// the program while a handler, or the error box it waits for, is running.
var TarveloPage = {
  elements: new Map(),
  queue: [],
  wake: null,
  // The event kinds' numbers, which the back end's event loop gives at start:
  // {TEXT_CHANGED, CLICKED, TAB, SETTINGS_CHANGED}.
  kinds: null,

  post: function (kind, id, detail) {
    TarveloPage.queue.push([kind, id, detail || 0]);
    var wake = TarveloPage.wake;
    TarveloPage.wake = null;
    if (wake) wake();
  },

  // Resolves once an event is queued.
  pending: function () {
    if (TarveloPage.queue.length) return Promise.resolve();
    return new Promise(function (resolve) { TarveloPage.wake = resolve; });
  },

  element: function (id) { return TarveloPage.elements.get(id); },

  // What takes the input of a control: a check box's <input> inside its
  // <label>, else the control's element itself.
  input: function (id) {
    var element = TarveloPage.element(id);
    return element.tagName === 'LABEL' ? element.firstChild : element;
  },

  create: function (id, kind, parentId) {
    var element;
    if (kind === 'edit') {
      element = document.createElement('input');
      element.type = 'text';
      // A measurement, not prose: phones offer no corrections or capitals.
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      // A phone's keyboard of digits and the separator of its language, which
      // the page follows, until the program asks for digits alone
      // (TEdit::SetKeyboard); hexadecimal and exponents need the full one.
      element.inputMode = 'decimal';
      element.addEventListener('input', function () {
        TarveloPage.post(TarveloPage.kinds.TEXT_CHANGED, id);
      });
    } else if (kind === 'check') {
      element = document.createElement('label');
      var box = document.createElement('input');
      box.type = 'checkbox';
      box.addEventListener('change', function () { TarveloPage.post(TarveloPage.kinds.CLICKED, id); });
      element.appendChild(box);
      element.appendChild(document.createElement('span'));
    } else {
      element = document.createElement('div');
    }
    element.className = kind;
    element.tarveloId = id;
    TarveloPage.elements.set(id, element);
    var parent = parentId ? TarveloPage.element(parentId) : document.getElementById('desktop');
    parent.appendChild(element);
  },

  remove: function (id) {
    var element = TarveloPage.element(id);
    if (element) element.remove();
    TarveloPage.elements.delete(id);
    TarveloPage.queue = TarveloPage.queue.filter(function (event) { return event[1] !== id; });
  },

  // The control that an element belongs to, or 0.
  controlOf: function (element) {
    for (; element; element = element.parentElement) {
      if (element.tarveloId) return element.tarveloId;
    }
    return 0;
  },

  // The focus as the Tab key gives it: an edit's whole text selected.
  focus: function (id) {
    var target = TarveloPage.input(id);
    target.focus();
    if (target.type === 'text') target.select();
  },

  // The error box, modal for the whole page until its one button is pressed
  // (Enter and Space press it, Escape stands for it); afterwards the focus is
  // back where it was, an edit's selection as it was.
  messageBox: function (text, caption, error) {
    var box = document.getElementById('message-box');
    box.querySelector('.caption').textContent = caption;
    box.querySelector('.text').textContent = text;
    box.querySelector('.icon').hidden = !error;
    var focused = document.activeElement;
    var selection = focused && focused.type === 'text' &&
        [focused.selectionStart, focused.selectionEnd, focused.selectionDirection];
    var ok = box.querySelector('button');
    var press = function () { box.close(); };
    ok.addEventListener('click', press);
    box.showModal();
    ok.focus();
    return new Promise(function (resolve) {
      box.addEventListener('close', function () {
        ok.removeEventListener('click', press);
        if (focused && focused !== document.body) focused.focus();
        if (selection) focused.setSelectionRange(selection[0], selection[1], selection[2]);
        resolve();
      }, {once: true});
    });
  },

  // Once, when the application object starts, with the event kinds' numbers:
  // the keyboard's and the mouse's way to the controls, and the browser's
  // notice of a new language.
  start: function (kinds) {
    TarveloPage.kinds = kinds;
    var box = document.getElementById('message-box');
    // Tab and Shift+Tab go round the form's tab order, from wherever the focus
    // is, never out of the page. A press on anything but an edit, the check
    // box or the box's button leaves the focus where it is, as a click on a
    // label or beside the window does on a desktop.
    // WebKitGTK gives Shift+Tab the key "Unidentified" and the code "Tab"
    // (page_test's tab order, in WebKit).
    document.addEventListener('keydown', function (event) {
      var tab = event.key === 'Tab' || event.code === 'Tab';
      if (!tab || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      if (box.open) return;
      TarveloPage.post(TarveloPage.kinds.TAB, TarveloPage.controlOf(document.activeElement),
                       event.shiftKey ? 0 : 1);
    });
    document.addEventListener('mousedown', function (event) {
      if (!event.target.closest('input:enabled, label, button')) event.preventDefault();
    });
    window.addEventListener('languagechange', function () {
      TarveloPage.post(TarveloPage.kinds.SETTINGS_CHANGED, 0);
    });
  },

  // The results as one announcement for screen readers, when they changed.
  values: new Map(),
  announced: null,
  announce: function () {
    var text = Array.from(TarveloPage.values.values()).join('; ');
    if (text === TarveloPage.announced) return;
    if (TarveloPage.announced !== null) {
      document.getElementById('announcement').textContent = text;
    }
    TarveloPage.announced = text;
  },
};
