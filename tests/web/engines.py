# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Three browser engines behind one API, so that one test body runs in each:

- "chromium": Debian's headless Chromium through Selenium and chromedriver;
- "webkit": WebKitGTK's MiniBrowser (what Safari and every iPhone browser are
  built on) through Selenium and Debian's WebKitWebDriver, on an Xvfb display
  of its own when there is none, since it has no headless mode;
- "firefox": Debian's headless Firefox ESR over WebDriver BiDi through
  puppeteer-core (tests/web/package.json, installed by scripts/setup with
  npm ci; no browser is downloaded), reached through firefox_bridge.js, a
  Node process that takes one JSON request a line and answers with one.

    import engines
    for name in engines.chosen():       # TARVELO_ENGINES=webkit,firefox picks; all three by default
        browser = engines.start(name)   # a viewport of 1000 by 800 CSS pixels
        try:
            browser.open(url)            # navigates, returns once the document has loaded
            browser.run("return [document.title, arguments[0]]", 7)
            browser.press("Tab", "Shift+Tab", "Enter", "Shift+Home", "Control+a")
            browser.type("36a")          # one real key press a character, into the focus
            browser.click(".form > :nth-child(3)")   # a real click in the middle of the first match
            browser.screenshot("page.png")
            errors = browser.console_errors()
        finally:
            browser.quit()

Browser, all of an engine's differences behind it; every engine starts with
English number formats ("1.5"):
- name, version: "chromium", "webkit" or "firefox"; the browser's version.
- open(url): navigates and waits for the load event.
- run(body, *arguments): runs a function body in the page (arguments as
  `arguments[i]`), JSON in and out; a promise it returns is awaited.
- press(*keys): each a real key press, optionally with modifiers: "Tab",
  "Enter", "Escape", "Backspace", "Delete", "ArrowLeft", "ArrowRight",
  "ArrowUp", "ArrowDown", "Home", "End", "Space", or one character; "Shift+",
  "Control+" and "Alt+" in front hold those down for it ("Shift+Tab").
- type(text): a key press for each character.
- insert_text(text): replaces the focused edit's selection by text in one
  input event, as a paste does.
- click(selector, x=0.5, y=0.5): a real left click at that fraction of the
  first matching element's box; click_at(x, y) at viewport CSS pixels.
- set_viewport(width, height): returns the viewport obtained, [width,
  height]; WebKitGTK's window is never narrower than 447 CSS pixels.
- screenshot(path): a PNG of the viewport.
- console_errors(): the error texts on the console (uncaught exceptions
  included) since the last call. WebKitGTK under automation writes its
  console nowhere, so there they are those that the page's scripts reported
  after its load (console.error, uncaught errors and rejections, policy
  violations), which open() watches for.
- resources(): the addresses that the current document fetched, itself first:
  Chromium every request it made; Firefox the requests its BiDi events tell,
  WebKit what the page's resource timing holds, both without what a file://
  page fetches from disk. data: addresses may be left out.
- can(feature), cdp(command, **parameters): "cdp" (Chromium's DevTools
  protocol, which gives its accessibility tree and emulations) is Chromium's
  alone; cdp() raises Unsupported in the others.
- quit(): ends the browser and whatever was started for it.

test_classes(Mixin, namespace) puts a unittest class for each chosen engine
into namespace (Mixin_chromium, ...), each with `engine` set to its name,
for the mixin to start its browser with start(self.engine); a mixin whose
tests share one browser derives from BrowserPerClass, which starts it as
cls.browser before the class's first test and ends it after the last.
"""
import atexit
import json
import os
import queue
import subprocess
import sys
import threading
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from virtual_display import start_xvfb  # noqa: E402

ENGINES = ("chromium", "webkit", "firefox")
HERE = os.path.dirname(os.path.abspath(__file__))
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
ANSWER_DEADLINE = 60  # seconds for one request to a browser, a busy machine included


class Unsupported(Exception):
    """What the engine cannot give."""


def chosen():
    """The engines that TARVELO_ENGINES names (comma-separated), all by default."""
    names = [n.strip() for n in os.environ.get("TARVELO_ENGINES", "").split(",") if n.strip()]
    unknown = [n for n in names if n not in ENGINES]
    if unknown:
        raise SystemExit("TARVELO_ENGINES: no engine %s; there are %s"
                         % (", ".join(unknown), ", ".join(ENGINES)))
    return names or list(ENGINES)


def start(name, width=1000, height=800):
    """A browser of the engine with a viewport of width by height CSS pixels."""
    return {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}[name](width, height)


def test_classes(mixin, namespace):
    for name in chosen():
        title = "%s_%s" % (mixin.__name__, name)
        namespace[title] = type(title, (mixin, unittest.TestCase), {"engine": name})


class BrowserPerClass:
    engine = ""

    @classmethod
    def setUpClass(cls):
        cls.browser = start(cls.engine)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()


MODIFIERS = {"Shift": Keys.SHIFT, "Control": Keys.CONTROL, "Alt": Keys.ALT}
SELENIUM_KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Escape": Keys.ESCAPE,
                 "Backspace": Keys.BACKSPACE, "Delete": Keys.DELETE, "ArrowLeft": Keys.LEFT,
                 "ArrowRight": Keys.RIGHT, "ArrowUp": Keys.UP, "ArrowDown": Keys.DOWN,
                 "Home": Keys.HOME, "End": Keys.END, "Space": " "}


def parse_key(key):
    """The modifiers and the key of a press such as "Shift+Tab"."""
    *modifiers, main = key.split("+") if len(key) > 1 else [key]
    if main not in SELENIUM_KEYS and len(main) != 1 or any(m not in MODIFIERS for m in modifiers):
        raise ValueError("no key %r" % key)
    return modifiers, main


# The point at a fraction of the first matching element's box, or null.
BOX_OF = """
const e = document.querySelector(arguments[0]);
if (!e) return null;
const r = e.getBoundingClientRect();
return [r.left + r.width * arguments[1], r.top + r.height * arguments[2]];
"""

# Replaces the focused edit's selection, as a paste: one input event.
INSERT_TEXT = "document.execCommand('insertText', false, arguments[0])"


class Browser:
    name = ""
    version = ""

    def click(self, selector, x=0.5, y=0.5):
        point = self.run(BOX_OF, selector, x, y)
        if point is None:
            raise LookupError("nothing matches %r to click" % selector)
        self.click_at(*point)

    def screenshot(self, path):
        # WebKitGTK shows what it last painted: two frames on, the page is.
        self.run("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
        self.capture(path)

    def insert_text(self, text):
        self.run(INSERT_TEXT, text)

    def type(self, text):
        self.press(*text)

    def can(self, feature):
        return False

    def cdp(self, command, **parameters):
        raise Unsupported("%s has no DevTools protocol: %s" % (self.name, command))


class SeleniumBrowser(Browser):
    """What Chromium and WebKit share: a WebDriver session through Selenium."""
    driver = None

    def open(self, url):
        self.driver.get(url)

    def run(self, body, *arguments):
        return self.driver.execute_script(body, *arguments)

    def press(self, *keys):
        chain = ActionChains(self.driver, duration=0)
        for key in keys:
            modifiers, main = parse_key(key)
            for modifier in modifiers:
                chain.key_down(MODIFIERS[modifier])
            chain.send_keys(SELENIUM_KEYS.get(main, main))
            for modifier in reversed(modifiers):
                chain.key_up(MODIFIERS[modifier])
        chain.perform()

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(int(round(x)), int(round(y)))
        actions.pointer_action.click()
        actions.perform()

    def capture(self, path):
        self.driver.save_screenshot(path)

    def quit(self):
        self.driver.quit()


class Chromium(SeleniumBrowser):
    name = "chromium"

    def __init__(self, width, height):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=en-US",
                         "--window-size=%d,%d" % (width, height), "--no-first-run",
                         "--disable-extensions"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"),
                                       options=options)
        self.version = self.driver.capabilities.get("browserVersion", "")
        self.set_viewport(width, height)

    def can(self, feature):
        return feature == "cdp"

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def open(self, url):
        self.driver.get_log("performance")  # what came before this document
        self.driver.get(url)

    def set_viewport(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=1, mobile=False)
        return self.run("return [innerWidth, innerHeight]")

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def resources(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls


# Installed in a WebKit page once it has loaded: what its scripts report as
# errors, kept for console_errors().
WATCH_ERRORS = """
if (window.__engineErrors) return;
window.__engineErrors = [];
const keep = text => window.__engineErrors.push(String(text));
const error = console.error;
console.error = function () { keep(Array.from(arguments).join(' ')); error.apply(console, arguments); };
addEventListener('error', e => keep(e.message));
addEventListener('unhandledrejection', e => keep('unhandled rejection: ' + e.reason));
document.addEventListener('securitypolicyviolation',
                          e => keep('refused by ' + e.violatedDirective + ': ' + e.blockedURI));
"""
TAKE_ERRORS = """
const taken = window.__engineErrors || [];
if (window.__engineErrors) window.__engineErrors = [];
return taken;
"""
# The navigation first, then what the document fetched.
RESOURCES = """
return performance.getEntriesByType('navigation').concat(
    performance.getEntriesByType('resource')).map(e => e.name);
"""


class WebKit(SeleniumBrowser):
    name = "webkit"

    def __init__(self, width, height):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        if "DISPLAY" not in os.environ:
            os.environ["DISPLAY"] = x_display()
        with warnings.catch_warnings():  # Debian's Selenium on its own WebKitGTK driver
            warnings.simplefilter("ignore", DeprecationWarning)
            self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                              options=options)
        self.version = self.driver.capabilities.get("browserVersion", "")
        self.errors = []
        # Without a window manager the keyboard focus follows the pointer: at
        # the top left it is inside the browser's window, however small.
        if os.environ["DISPLAY"] == _display.get("name"):
            subprocess.run(["xdotool", "mousemove", "2", "2"], check=True)
        self.set_viewport(width, height)

    def open(self, url):
        self.errors += self.taken_errors()
        self.driver.get(url)
        self.run(WATCH_ERRORS)

    def taken_errors(self):
        try:
            return self.run(TAKE_ERRORS)
        except Exception:  # noqa: BLE001 (a page that is gone has none to give)
            return []

    def set_viewport(self, width, height):
        # The window is the viewport and the browser's bar above it.
        self.driver.set_window_size(width, height)
        inner = self.run("return [innerWidth, innerHeight]")
        self.driver.set_window_size(width, height + height - inner[1])
        return self.run("return [innerWidth, innerHeight]")

    def console_errors(self):
        errors, self.errors = self.errors + self.taken_errors(), []
        return errors

    def resources(self):
        return self.run(RESOURCES)


_display = {}


def x_display():
    """An Xvfb display of this process's, started once and ended at exit."""
    if "name" not in _display:
        server, _display["name"] = start_xvfb()
        atexit.register(lambda: (server.terminate(), server.wait(timeout=30)))
    return _display["name"]


class Firefox(Browser):
    name = "firefox"

    def __init__(self, width, height):
        if not os.path.isdir(os.path.join(HERE, "node_modules", "puppeteer-core")):
            raise RuntimeError("no puppeteer-core in %s/node_modules: scripts/setup installs it"
                               % HERE)
        self.bridge = subprocess.Popen(["node", os.path.join(HERE, "firefox_bridge.js")],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       text=True, encoding="utf-8")
        self.answers = queue.Queue()
        threading.Thread(target=self.read_answers, daemon=True).start()
        self.version = self.ask("launch", width=width, height=height)

    def read_answers(self):
        for line in self.bridge.stdout:
            self.answers.put(json.loads(line))
        self.answers.put({"error": "the Firefox bridge ended (exit status %s)"
                                   % self.bridge.wait()})

    def ask(self, op, **request):
        request["op"] = op
        self.bridge.stdin.write(json.dumps(request) + "\n")
        self.bridge.stdin.flush()
        try:
            answer = self.answers.get(timeout=ANSWER_DEADLINE)
        except queue.Empty:
            raise TimeoutError("Firefox gave no answer to %s in %d s"
                               % (op, ANSWER_DEADLINE)) from None
        if "error" in answer:
            raise RuntimeError("Firefox, %s: %s" % (op, answer["error"]))
        return answer.get("value")

    def open(self, url):
        self.ask("open", url=url)

    def run(self, body, *arguments):
        return self.ask("run", body=body, arguments=list(arguments))

    def press(self, *keys):
        self.ask("press", keys=[parse_key(k) for k in keys])

    def click_at(self, x, y):
        self.ask("click", x=x, y=y)

    def set_viewport(self, width, height):
        self.ask("viewport", width=width, height=height)
        return self.run("return [innerWidth, innerHeight]")

    def capture(self, path):
        self.ask("screenshot", path=os.path.abspath(path))

    def console_errors(self):
        return self.ask("console_errors")

    def resources(self):
        return self.ask("resources")

    def quit(self):
        try:
            self.ask("quit")
        finally:
            self.bridge.stdin.close()
            self.bridge.wait(timeout=ANSWER_DEADLINE)
            self.bridge.stdout.close()
