// The web build in a real browser: headless chromium loads the page from scripts/serve-web,
// the built-in player plays level 1 through the page's address flags, the summary line
// arrives on the page's console, and after a reload the progress is still there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, serveWeb } from '../../tools/web/browser.mjs';

// Where SDL keeps the game's files in the page: the folder mirrored into IndexedDB.
const PREFS_FILE = '/libsdl/RougeParlor/RougeParlor/prefs.json';
const PLAY_TIMEOUT_MS = 5 * 60 * 1000;

let server;
let chromium;
before(async () => {
  server = await serveWeb();
  chromium = await launchBrowser({ width: 540, height: 960 });
});
after(async () => {
  await chromium?.close();
  server?.stop();
});

// A page that keeps what the game printed, and fails the test on a script error.
async function openPage() {
  const page = await chromium.browser.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  return { page, lines, errors };
}

function summaryOf(lines) {
  for (const line of lines) {
    if (!line.startsWith('{')) continue;
    try {
      const json = JSON.parse(line);
      if ('levelsCompleted' in json) return json;
    } catch {
      // a log line that only looks like JSON
    }
  }
  return null;
}

function waitForState(page, states, timeout) {
  return page.waitForFunction((wanted) => wanted.includes(window.rougeParlor?.state), { timeout, polling: 100 }, states);
}

async function readPrefs(page) {
  const text = await page.evaluate((file) => {
    try {
      return new TextDecoder().decode(window.Module.FS.readFile(file));
    } catch {
      return null;
    }
  }, PREFS_FILE);
  assert.ok(text, `${PREFS_FILE} is not in the page's saves folder`);
  return JSON.parse(text);
}

// A stored int, whether kept bare or tagged with its type ({"i": 2}).
function intOf(prefs, key) {
  const value = prefs[key];
  return typeof value === 'object' && value !== null ? value.i : value;
}

test('the built-in player finishes level 1 in the browser and the progress survives a reload', async () => {
  const { page, lines, errors } = await openPage();
  await page.goto(`${server.url}?autoplay=1&levels=1`, { waitUntil: 'load' });
  await waitForState(page, ['running', 'over', 'failed'], 60_000);
  assert.equal(await page.evaluate(() => window.crossOriginIsolated), true, 'the page lacks cross-origin isolation');
  const interactiveMs = await page.evaluate(() => window.rougeParlor.interactiveAt);
  console.log(`# interactive ${Math.round(interactiveMs)} ms after navigation`);

  await waitForState(page, ['over', 'failed'], PLAY_TIMEOUT_MS);
  const status = await page.evaluate(() => window.rougeParlor);
  assert.equal(status.state, 'over', `the game failed: ${status.error}`);
  const summary = summaryOf(lines);
  assert.ok(summary, `no summary line on the console; last lines:\n${lines.slice(-20).join('\n')}`);
  console.log(`# summary ${JSON.stringify(summary)}`);
  assert.equal(status.exitCode, 0, JSON.stringify(summary));
  assert.equal(summary.levelsCompleted, 1);
  assert.equal(summary.errors, 0);
  assert.ok(summary.frames > 0);
  assert.deepEqual(errors, []);

  // The last save must be in the browser's storage before the page goes.
  await page.waitForFunction(() => !window.Module.savesPending(), { timeout: 10_000, polling: 50 });
  const saved = await readPrefs(page);
  assert.equal(intOf(saved, 'CURRENT_LEVEL_STORY'), 2);
  // The level's coins went to the salon, as the player does after every makeover.
  assert.equal(intOf(saved, 'LEVEL_Chair'), 0, 'the salon bought nothing');
  assert.equal(intOf(saved, 'MONEY'), summary.coins);

  // A fresh page, with nothing in memory: what the game finds came from IndexedDB.
  await page.goto(server.url, { waitUntil: 'load' });
  await waitForState(page, ['running', 'over', 'failed'], 60_000);
  assert.equal(await page.evaluate(() => window.rougeParlor.state), 'running');
  const reloaded = await readPrefs(page);
  assert.equal(intOf(reloaded, 'CURRENT_LEVEL_STORY'), 2, 'the next level was forgotten');
  assert.equal(intOf(reloaded, 'MONEY'), summary.coins, 'the coins were forgotten');
  assert.equal(intOf(reloaded, 'CNT_DONE_PLAY_STORY'), 1);
  assert.deepEqual(errors, []);
  await page.close();
});
