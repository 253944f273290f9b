// The reader's web page as a check drives it: headless Chromium opened on it, the reader's state
// as the page reports it, keys, clicks at screen pixels through the canvas's CSS size, and the
// canvas's pixels.
const path = require('path');

const kWaitMs = 20000;  // the longest a step may take to reach what it waits for
const kPollMs = 50;
const kSettleMs = 300;  // time for a key to reach the reader, which looks for input every 10 ms

// The script's key names and the browser's.
const kBrowserKeys = {
  Enter: 'Enter', Esc: 'Escape', PgDn: 'PageDown', PgUp: 'PageUp', End: 'End', Home: 'Home',
};

// Chromium with a page whose audio contexts are kept in window.lectorAudioContexts, so that a
// check sees whether they run; sound plays without a gesture, as after the user's first key.
async function openBrowser(modules, chromiumPath) {
  const { chromium } = require(path.join(modules, 'playwright-core'));
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--autoplay-policy=no-user-gesture-required', '--no-sandbox'],
  });
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
  await context.addInitScript(() => {
    const Original = window.AudioContext;
    window.lectorAudioContexts = [];
    window.AudioContext = function (...args) {
      const made = new Original(...args);
      window.lectorAudioContexts.push(made);
      return made;
    };
    window.AudioContext.prototype = Original.prototype;
  });
  return { browser, page: await context.newPage() };
}

function readerPage(page) {
  // The state file of the run in progress, or null before the program runs and between runs.
  const state = () =>
    page.evaluate(() => {
      if (typeof Module === 'undefined' || !Module.calledRun) return null;
      const json = Module.UTF8ToString(Module._lector_web_state());
      return json ? JSON.parse(json) : null;
    });
  // Waits until the reader waits for input with its state passing `test`; the state, or null.
  // A screen that animates never waits with nothing to do: `animated` takes it as it is.
  const waitFor = async (test, animated = false) => {
    const until = Date.now() + kWaitMs;
    for (;;) {
      const s = await state();
      if (s && (s.webWaiting || animated) && test(s)) return s;
      if (Date.now() > until) return null;
      await page.waitForTimeout(kPollMs);
    }
  };
  // Gives a key time to arrive, then waits for the reader to wait again: the state says it waits
  // from before the key until the key arrives.
  const settle = async () => {
    await page.waitForTimeout(kSettleMs);
    return waitFor(() => true);
  };
  const press = (key) => page.keyboard.press(kBrowserKeys[key] || key);
  // A click at screen pixel (x, y): the middle of that pixel on the scaled canvas.
  const click = async (x, y, button = 'left') => {
    const b = await page.evaluate(() => {
      const c = document.getElementById('pantalla');
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height };
    });
    await page.mouse.click(b.left + (x + 0.5) * b.sx, b.top + (y + 0.5) * b.sy, { button });
  };
  const canvas = () =>
    page.evaluate(() => {
      const c = document.getElementById('pantalla');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      return { width: c.width, height: c.height, rgba: Array.from(data) };
    });
  const text = async (selector) => (await page.textContent(selector)) || '';
  const audioStates = () => page.evaluate(() => window.lectorAudioContexts.map((c) => c.state));
  return { state, waitFor, settle, press, click, canvas, text, audioStates };
}

module.exports = { openBrowser, readerPage, kSettleMs, kWaitMs };
