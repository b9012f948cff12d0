// Measures the web build in headless chromium (software WebGL) on this machine: the time
// until the page is interactive, the download (raw and gzipped) and the frame rate while
// the built-in player plays in real time at 540x960. Prints one JSON line.
//   node bench/web/measure.mjs [--runs 3] [--seconds 10]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, repoRoot, serveWeb } from '../../tools/web/browser.mjs';

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
}
const runs = option('--runs', 3);
const seconds = option('--seconds', 10);

function downloadSizes() {
  const site = path.join(repoRoot, 'build/web/site');
  let raw = 0;
  let gzipped = 0;
  for (const name of readdirSync(site)) {
    const file = path.join(site, name);
    if (!statSync(file).isFile()) continue;
    raw += statSync(file).size;
    gzipped += gzipSync(readFileSync(file), { level: 9 }).length;
  }
  return { rawMB: +(raw / 1e6).toFixed(2), gzippedMB: +(gzipped / 1e6).toFixed(2) };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function timeToInteractive(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.rougeParlor?.state === 'running', { timeout: 60_000, polling: 20 });
  const ms = await page.evaluate(() => window.rougeParlor.interactiveAt);
  await page.close();
  return ms;
}

// Browser frames a second while the built-in player plays at the clock's pace, and the
// longest gap between two of them.
async function frameRate(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}?autoplay=1&realtime=1&size=540x960`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.rougeParlor?.state === 'running', { timeout: 60_000, polling: 20 });
  const result = await page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        const times = [];
        const start = performance.now();
        function tick(now) {
          times.push(now);
          if (now - start < ms) requestAnimationFrame(tick);
          else {
            let longest = 0;
            for (let i = 1; i < times.length; ++i) longest = Math.max(longest, times[i] - times[i - 1]);
            resolve({ frames: times.length - 1, ms: times[times.length - 1] - times[0], longestMs: longest });
          }
        }
        requestAnimationFrame(tick);
      }),
    seconds * 1000,
  );
  await page.close();
  return { fps: +((result.frames * 1000) / result.ms).toFixed(1), longestFrameMs: +result.longestMs.toFixed(1) };
}

const server = await serveWeb();
const { browser, close } = await launchBrowser({ width: 540, height: 960 });
try {
  const tti = [];
  for (let i = 0; i < runs; ++i) tti.push(await timeToInteractive(browser, server.url));
  const fps = await frameRate(browser, server.url);
  console.log(JSON.stringify({ interactiveMs: Math.round(median(tti)), ...downloadSizes(), ...fps }));
} finally {
  await close();
  server.stop();
}
