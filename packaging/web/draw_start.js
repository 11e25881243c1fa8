// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Draws the page's start at build time: runs the program's own script and
// module under Node, on a document of the few kinds of element that the
// window layer's page script makes, until the program waits for its first
// event; then writes the form it built (its elements, texts, places and
// results, the focus as autofocus, and the tab order with the check box
// ticked, which the program gives to Tab presses), each element's style as a
// rule of the style sheet, and the page's title as JSON, for make_page.py to
// put into the page.
// node draw_start.js SCRIPT MODULE_TEXT OUTPUT (make_page.py --module-text)
'use strict';
const fs = require('fs');
const vm = require('vm');

const [script, moduleText, output] = process.argv.slice(2);

function kebab(name) { return name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase()); }

class Element {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.children = [];
    this.parentElement = null;
    this.text = null;
    this.value = '';
    this.checked = false;
    const styles = this.styles = new Map();
    this.style = new Proxy({}, {set: (target, name, value) => styles.set(kebab(name), value)});
    const attributes = this.attributes;
    this.dataset = new Proxy({}, {
      set: (target, name, value) => attributes.set('data-' + kebab(name), String(value)),
      get: (target, name) => attributes.get('data-' + kebab(String(name))),
    });
    this.classList = {
      contains: (name) => this.className.split(' ').includes(name),
      toggle: (name, on) => {
        const names = this.className.split(' ').filter((n) => n && n !== name);
        if (on) names.push(name);
        this.className = names.join(' ');
      },
    };
  }
  // Reflected as attributes, as the browser does.
  get className() { return this.attributes.get('class') || ''; }
  set className(value) { this.setAttribute('class', value); }
  set type(value) { this.setAttribute('type', value); }
  get type() { return this.attributes.get('type'); }
  set autocomplete(value) { this.setAttribute('autocomplete', value); }
  set spellcheck(value) { this.setAttribute('spellcheck', String(value)); }
  set inputMode(value) { this.setAttribute('inputmode', value); }
  get disabled() { return this.attributes.has('disabled'); }
  set disabled(value) { this.toggleAttribute('disabled', value); }
  get hidden() { return this.attributes.has('hidden'); }
  set hidden(value) { this.toggleAttribute('hidden', value); }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  removeAttribute(name) { this.attributes.delete(name); }
  toggleAttribute(name, on) {
    if (on) this.attributes.set(name, ''); else this.attributes.delete(name);
  }
  get firstChild() { return this.children[0] || null; }
  get lastChild() { return this.children[this.children.length - 1] || null; }
  appendChild(child) {
    child.parentElement = this;
    this.children.push(child);
  }
  set textContent(text) {
    this.children = [];
    this.text = text;
  }
  get textContent() {
    return this.text !== null ? this.text : this.children.map((c) => c.textContent).join('');
  }
  addEventListener() {}
  focus() { document.activeElement = this; }
  select() {}

  // The element as markup; its style goes to the page's style sheet, since
  // the page's policy refuses style attributes in markup.
  html(focus) {
    const attributes = new Map(this.attributes);
    if (this.tagName === 'INPUT') {
      if (this.type === 'text') attributes.set('value', this.value);
      if (this.checked) attributes.set('checked', '');
    }
    if (this === focus) attributes.set('autofocus', '');
    const tag = this.tagName.toLowerCase();
    const attribute = ([name, value]) =>
      ' ' + name + (value === '' ? '' : '="' + escape(value).replace(/"/g, '&quot;') + '"');
    const open = '<' + tag + Array.from(attributes, attribute).join('') + '>';
    if (tag === 'input') return open;
    const inside = this.text !== null ? escape(this.text)
                                      : this.children.map((c) => c.html(focus)).join('');
    return open + inside + '</' + tag + '>';
  }
}

function escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const byId = {
  desktop: new Element('div'),
  announcement: new Element('div'),
  'message-box': new Element('dialog'),
  'wasm-module': {
    content: {textContent: fs.readFileSync(moduleText, 'utf8')},
    hasAttribute: () => false,
    remove() {},
  },
};
const document = {
  title: '',
  body: new Element('body'),
  activeElement: null,
  createElement: (tag) => new Element(tag),
  getElementById: (id) => byId[id] || null,
  querySelector: () => null,
  addEventListener() {},
};
document.activeElement = document.body;
Object.assign(globalThis, {document, window: globalThis, location: {pathname: '/Tarvelo.html'}});
globalThis.addEventListener = () => {};

function fail(why) {
  process.stderr.write('draw_start.js: ' + why + '\n');
  process.exit(1);
}
setTimeout(() => fail('the program did not wait for its first event within 60 s'), 60000);
console.error = console.warn = (...words) => fail(words.join(' '));

vm.runInThisContext(fs.readFileSync(script, 'utf8'), {filename: script});
const page = globalThis.TarveloPage;

// Each time the program waits for the page's next event.
let waiting = null;
const pending = page.pending;
page.pending = function () {
  const promise = pending();
  if (waiting) {
    const done = waiting;
    waiting = null;
    setTimeout(done, 0);
  }
  return promise;
};
const waits = () => new Promise((resolve) => { waiting = resolve; });

(async () => {
  await waits();
  const form = byId.desktop.firstChild;
  const start = document.activeElement;
  const drawn = {title: document.title, form: form.html(start), styles: []};
  const style = (element) =>
    Array.from(element.styles, ([name, value]) => name + ': ' + value + ';').join(' ');
  drawn.styles.push(['#desktop > .form', style(form)]);
  form.children.forEach((child, index) => {
    const selector = '#desktop > .form > :nth-child(' + (index + 1) + ')';
    if (child.styles.size) drawn.styles.push([selector, style(child)]);
  });
  const indexOf = (element) => form.children.indexOf(
    element.type === 'checkbox' ? element.parentElement : element);
  const order = [indexOf(start)];
  for (;;) {
    page.post(page.kinds.TAB, page.controlOf(document.activeElement), 1);
    await waits();
    if (document.activeElement === start) break;
    if (order.length > form.children.length) fail('Tab did not come back to ' + order[0]);
    order.push(indexOf(document.activeElement));
  }
  drawn.form = drawn.form.replace(/^<div /, '<div data-tab-order="' + order.join(' ') + '" ');
  fs.writeFileSync(output, JSON.stringify(drawn));
  process.exit(0);
})();
