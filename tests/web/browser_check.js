// Drives the reader's web page in the system's headless Chromium and checks it against the native
// headless reader on the same book: the sound menu and the title music, the keys and clicks that
// turn pages, the canvas pixel for pixel against the native snapshots, the live region against
// cpzinfo --text, axe-core on the page, and the bookmark kept across a reload after leaving and
// across a bare reload.
// Prints one line per check; exits 1 when a check fails, 2 when the run itself fails.
//
//   node browser_check.js NODE_MODULES PAGE_DIR NATIVE_BUILD WORK CHROMIUM
// WORK/book holds a copy of the book the page was built with; WORK/native gets the native run.
const path = require('path');
const { serve } = require('./static_server');
const { differences, blank } = require('./images');
const { runSteps, pageText } = require('./native_reader');
const { openBrowser, readerPage, kSettleMs, kWaitMs } = require('./reader_page');

const [modules, pageDir, nativeBuild, work, chromiumPath] =
  process.argv.slice(2).map((a) => path.resolve(a));
const book = path.join(work, 'book');

const kTitlePage = -500;  // the current page while the sound menu and the title show
const kNoBookmark = -100;
const kNoSound = 255;     // the sound device before one is chosen
const kSoundBlaster = 'h';

// The steps both readers take from the start, before the pointer moves: keys, the page the reader
// then shows ('last': the state's lastPage) and the snapshot to compare where `snap` is given.
const kKeySteps = [
  { keys: [], page: kTitlePage, snap: 'sound_menu' },
  { keys: [kSoundBlaster], page: kTitlePage, animated: true },
  { keys: ['Enter'], page: -1, snap: 'page_-1' },
  { keys: ['PgDn'], page: 0, snap: 'page_0' },
  { keys: ['PgDn'], page: 1, snap: 'page_1' },
  { keys: ['2', '9', 'Enter'], page: 29, snap: 'page_29' },  // a page with a picture
  { keys: ['End'], page: 'last' },
  { keys: ['Home'], page: 1 },
];

// The fields of the state that agree with the native reader's after the same keys.
const kSameFields = ['currentPage', 'lastPage', 'soundDevice', 'menuMode', 'entryCount', 'links',
                     'toolbarBounds', 'bookmarkPage', 'pointerX', 'pointerY'];

let failures = 0;
function check(ok, what, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures += 1;
}

function trimLines(text) {
  return text.split('\n').map((l) => l.trimEnd()).join('\n').trim();
}

async function pageNow(r) {
  const s = await r.state();
  return s ? `page ${s.currentPage}` : 'no run';
}

// The title music: the audio context runs and the frames that sound grow.
async function titleMusic(page, r, s) {
  const before = s.webSoundingFrames;
  await page.waitForTimeout(1500);
  const after = (await r.state()).webSoundingFrames;
  const states = await r.audioStates();
  check(states.includes('running'), 'the audio context runs', states.join(', '));
  check(after > before, 'the title music sounds',
        `${before} → ${after} sounding frames in 1.5 s`);
}

// The key steps, each checked against the native run's state, snapshot and page text.
async function keySteps(page, r, url) {
  const native = runSteps(nativeBuild, book, path.join(work, 'native'), kKeySteps);
  const t0 = Date.now();
  await page.goto(url);
  for (const [i, step] of kKeySteps.entries()) {
    const expected = native.state(i);
    const target = step.page === 'last' ? expected.lastPage : step.page;
    for (const key of step.keys) {
      await r.press(key);
      // Typed ahead, the next key would go where the reader flushes the keyboard.
      if (step.keys.length > 1) await r.settle();
    }
    const s = await r.waitFor(
      (s) => s.currentPage === target && s.soundDevice === expected.soundDevice, step.animated);
    const label = step.keys.join(' ') || 'the page loaded';
    check(s !== null, `${label}: page ${target}`, s ? '' : JSON.stringify(await r.state()));
    if (!s) return false;
    const differ = kSameFields.filter((f) => JSON.stringify(s[f]) !== JSON.stringify(expected[f]));
    check(differ.length === 0, `${label}: the state agrees with the native reader's`,
          differ.map((f) => `${f} ${JSON.stringify(s[f])}, native ${JSON.stringify(expected[f])}`)
            .join('; '));
    if (i === 0) {
      console.log(`     page load to the sound menu: ${Date.now() - t0} ms`);
      check(!blank(await r.canvas()), 'the sound menu is drawn');
    }
    if (step.keys[0] === kSoundBlaster) {
      check(s.soundDevice !== kNoSound, 'h chooses the Sound Blaster',
            `soundDevice ${s.soundDevice}`);
      await titleMusic(page, r, s);
    }
    if (step.snap) {
      const diff = differences(await r.canvas(), native.snap(step.snap));
      check(diff === null, `${label}: the canvas equals the native snapshot ${step.snap}`, diff);
    }
    if (target !== kTitlePage) {
      const live = trimLines(await r.text('#texto-pagina'));
      const same = live === trimLines(pageText(nativeBuild, book, target));
      check(same, `${label}: the live region holds page ${target}'s text`,
            same ? '' : JSON.stringify(live.slice(0, 160)));
    }
  }
  return true;
}

// A menu entry and the toolbar's back-and-forth box, clicked where the state puts them.
async function clicks(page, r) {
  await r.press('U');
  const menu = await r.waitFor((s) => s.currentPage === 0 && s.entryCount > 2);
  check(menu !== null, 'U: the contents, a menu', menu ? '' : await pageNow(r));
  if (!menu) return false;
  const entry = menu.links[2];
  await r.click((entry.left + entry.right) >> 1, (entry.top + entry.bottom) >> 1);
  let s = await r.waitFor((s) => s.currentPage === entry.target);
  check(s !== null, `a click on the menu's third entry: page ${entry.target}`,
        s ? '' : await pageNow(r));
  if (!s) return false;
  // The last box of the collapsed toolbar pages back with the left button, on with the right.
  const bounds = s.toolbarBounds;
  const x = (bounds[13] + bounds[14]) >> 1, y = s.maxY - 4;
  for (const [button, target] of [['left', entry.target - 1], ['right', entry.target]]) {
    await r.click(x, y, button);
    s = await r.waitFor((s) => s.currentPage === target);
    check(s !== null, `a ${button} click on the toolbar's <- -> box: page ${target}`,
          s ? '' : await pageNow(r));
    if (!s) return false;
  }
  return true;
}

// The run after a reload: the sound menu again (the reader offers it at every start), h, the
// title; Enter asks to resume at the bookmark, S goes there.
async function resumes(page, r, mark, how) {
  const menu = await r.waitFor((s) => s.currentPage === kTitlePage && s.soundDevice === kNoSound);
  check(menu !== null, `${how}: the sound menu`, menu ? '' : await pageNow(r));
  if (!menu) return false;
  await r.press(kSoundBlaster);
  const title = await r.waitFor((s) => s.soundDevice !== kNoSound, true);
  await page.waitForTimeout(kSettleMs);
  await r.press('Enter');
  // The question is asked over the title's black screen, before any page: the bookmark is read.
  const asked = title && (await r.waitFor((s) => s.bookmarkPage !== kNoBookmark));
  check(asked !== null && asked.bookmarkPage === mark, `${how}: the reader offers page ${mark}`,
        asked ? `bookmarkPage ${asked.bookmarkPage}` : await pageNow(r));
  if (!asked) return false;
  await r.press('S');
  const at = await r.waitFor((s) => s.currentPage === mark);
  check(at !== null, `${how}: S shows page ${mark}`, at ? '' : await pageNow(r));
  return at !== null;
}

// S marks the page; the mark survives leaving with Esc Esc and reloading.
async function bookmarkAfterLeaving(page, r) {
  const here = (await r.state()).currentPage;
  await r.press('S');
  const s = await r.waitFor((s) => s.bookmarkPage === here);
  check(s !== null, `S marks page ${here}`);
  if (!s) return false;
  await r.press('Esc');
  await r.waitFor((s) => s.currentPage === kTitlePage, true);
  await page.waitForTimeout(kSettleMs);
  await r.press('Esc');
  const ended = await page
    .waitForFunction(
      () => document.getElementById('ayuda').textContent.includes('El lector ha terminado'), null,
      { timeout: kWaitMs })
    .then(() => true, () => false);
  check(ended, 'Esc Esc: the help line says the reader ended', await r.text('#ayuda'));
  check((await r.state()) === null, 'Esc Esc: no run in progress');
  await page.reload();
  return resumes(page, r, here, 'after Esc Esc and a reload');
}

// A second mark, on the next page, survives a reload alone: the page keeps the reader's files
// when it is hidden or left.
async function bookmarkAfterReload(page, r) {
  const next = (await r.state()).currentPage + 1;
  await r.press('PgDn');
  let s = await r.waitFor((s) => s.currentPage === next);
  await r.press('S');
  s = s && (await r.waitFor((s) => s.bookmarkPage === next));
  check(s !== null, `PgDn S marks page ${next}`, s ? '' : await pageNow(r));
  if (!s) return false;
  await page.reload();
  return resumes(page, r, next, 'after a bare reload');
}

// axe-core (beside playwright-core) finds nothing to fault in the page around the reader.
async function accessible(page) {
  await page.addScriptTag({ path: path.join(modules, 'axe-core', 'axe.min.js') });
  const violations = await page.evaluate(async () =>
    (await axe.run()).violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(', ')})`));
  check(violations.length === 0, 'axe-core finds no violation in the page', violations.join('; '));
  return true;
}

(async () => {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const { browser, page } = await openBrowser(modules, chromiumPath);
  page.on('pageerror', (e) => check(false, 'the page raises no error', e.message));
  const r = readerPage(page);
  try {
    (await keySteps(page, r, url)) && (await accessible(page)) && (await clicks(page, r)) &&
      (await bookmarkAfterLeaving(page, r)) && (await bookmarkAfterReload(page, r));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures === 0 ? 'all checks passed' : `${failures} checks failed`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(2);
});
