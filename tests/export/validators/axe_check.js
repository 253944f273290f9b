// Runs axe-core on every HTML page of a folder in the system's headless Chromium, driven by
// playwright-core, and prints each violation; exits 1 when there is any, 2 when the run fails.
//
//   node axe_check.js NODE_MODULES DIR CHROMIUM
const fs = require('fs');
const path = require('path');

const [modules, dir, chromiumPath] = process.argv.slice(2);
const { chromium } = require(path.join(modules, 'playwright-core'));
const axeSource = fs.readFileSync(path.join(modules, 'axe-core', 'axe.min.js'), 'utf8');

(async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
  const page = await browser.newPage();
  const files = fs.readdirSync(dir).filter((n) => n.endsWith('.html')).sort();
  let violations = 0;
  for (const file of files) {
    await page.goto('file://' + path.resolve(dir, file));
    await page.addScriptTag({ content: axeSource });
    const result = await page.evaluate(() => axe.run(document));
    for (const v of result.violations) {
      violations += 1;
      const where = v.nodes.map((n) => n.target.join(' ')).join(', ');
      console.log(`${file}: ${v.id}: ${v.help} (${where})`);
    }
  }
  await browser.close();
  console.log(`${files.length} pages checked, ${violations} violations`);
  process.exit(violations === 0 && files.length > 0 ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(2);
});
