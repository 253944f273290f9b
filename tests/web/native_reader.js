// The native headless reader and cpzinfo on the book the page shows: a run of script steps with
// their state files and snapshots, and a page's text.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { readPng } = require('./images');

// Runs lector headless on book in dir: each step's keys, each followed by a second of machine
// time, then state i.json and, where the step names one, the snapshot NAME.png; then Esc Esc.
function runSteps(nativeBuild, book, dir, steps) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const lines = [];
  steps.forEach((step, i) => {
    for (const key of step.keys) lines.push(`key ${key}`, 'wait 1000');
    lines.push(`state ${i}.json`);
    if (step.snap) lines.push(`snap ${step.snap}.png`);
  });
  lines.push('key Esc', 'wait 1000', 'key Esc');
  fs.writeFileSync(path.join(dir, 'script.txt'), lines.join('\n') + '\n');
  execFileSync(path.join(nativeBuild, 'src/app/lector/lector'),
               ['--book', book, '--script', 'script.txt', '--speed', 'max'], {
    cwd: dir,
    env: { ...process.env, XDG_DATA_HOME: path.join(dir, 'data') },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  return {
    state: (i) => JSON.parse(fs.readFileSync(path.join(dir, `${i}.json`), 'utf8')),
    snap: (name) => readPng(fs.readFileSync(path.join(dir, `${name}.png`))),
  };
}

// Page n's text as cpzinfo --text gives it.
function pageText(nativeBuild, book, n) {
  const cpzinfo = path.join(nativeBuild, 'src/app/cpzinfo/cpzinfo');
  return execFileSync(cpzinfo, [book, '--text', String(n)], { encoding: 'utf8' });
}

module.exports = { runSteps, pageText };
