// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Debian's Firefox ESR for engines.py, driven over WebDriver BiDi by
// puppeteer-core: one JSON request a line on standard input, one JSON answer
// a line on standard output ({"value": ...} or {"error": "..."}), in order.
'use strict';
const readline = require('readline');
const puppeteer = require('puppeteer-core');

let browser = null;
let page = null;
let errors = [];
let requests = [];

// BiDi's browsingContext.setViewport alone, through the page's BiDi context
// (the lock file pins puppeteer-core): page.setViewport also sends
// emulation.setScreenOrientationOverride, which Firefox ESR 140 does not know.
// page_test's test_form_fits_a_phone guards this.
async function setViewport(width, height) {
  await page.mainFrame().browsingContext.setViewport({viewport: {width, height}});
}

function watch(newPage) {
  newPage.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  newPage.on('pageerror', (error) => errors.push(String(error.message || error)));
  newPage.on('request', (request) => {
    if (requests.length !== 1 || request.url() !== requests[0]) requests.push(request.url());
  });
}

const operations = {
  async launch({width, height}) {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      defaultViewport: null,
      extraPrefsFirefox: {'intl.locale.requested': 'en-US', 'intl.accept_languages': 'en-US'},
    });
    page = await browser.newPage();
    await setViewport(width, height);
    watch(page);
    return (await browser.version()).replace(/^firefox\//, '');
  },
  // The document's own address first, whether or not its navigation shows as
  // a request.
  async open({url}) {
    requests = [url];
    await page.goto(url, {waitUntil: 'load'});
  },
  // A function body with its arguments, as WebDriver's scripts are; a promise
  // it returns is awaited.
  async run({body, arguments: args}) {
    const value = await page.evaluate(
      '(function () {' + body + '\n}).apply(null, ' + JSON.stringify(args) + ')');
    return value === undefined ? null : value;
  },
  async press({keys}) {
    for (const [modifiers, key] of keys) {
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      await page.keyboard.press(key === 'Space' ? ' ' : key);
      for (const modifier of modifiers.slice().reverse()) await page.keyboard.up(modifier);
    }
  },
  async click({x, y}) { await page.mouse.click(x, y); },
  async viewport({width, height}) { await setViewport(width, height); },
  async screenshot({path}) { await page.screenshot({path}); },
  async console_errors() {
    const taken = errors;
    errors = [];
    return taken;
  },
  async resources() { return requests; },
  async quit() {
    if (browser) await browser.close();
    browser = null;
  },
};

const answer = (reply) => process.stdout.write(JSON.stringify(reply) + '\n');
const lines = readline.createInterface({input: process.stdin});
let done = Promise.resolve();
lines.on('line', (line) => {
  done = done.then(async () => {
    const request = JSON.parse(line);
    try {
      const value = await operations[request.op](request);
      answer({value: value === undefined ? null : value});
    } catch (error) {
      answer({error: String(error && error.message || error)});
    }
  });
});
lines.on('close', () => done.then(() => browser && browser.close()));
