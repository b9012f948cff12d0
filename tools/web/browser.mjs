// Debian's chromium, headless with software WebGL, driven by puppeteer-core; and the web
// build served by scripts/serve-web on a free port. Shared by the browser tests (tests/web/)
// and the measurements (bench/web/).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The browser: RP_CHROMIUM, or chromium (or chromium-browser) on PATH.
export function findChromium() {
  if (process.env.RP_CHROMIUM) return process.env.RP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (scripts/deps-web installs it; RP_CHROMIUM names another)');
}

// Starts scripts/serve-web on a free port; resolves to { url, stop }.
export function serveWeb() {
  return startServer('bash', [path.join(repoRoot, 'scripts/serve-web'), '--port', '0']);
}

// The same server for another folder of the web build (build/web/checks, say).
export function serveFolder(folder) {
  return startServer('node', [path.join(repoRoot, 'tools/web/serve.mjs'), '--dir', folder, '--port', '0']);
}

function startServer(command, args) {
  return new Promise((resolve, reject) => {
    const server = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (found) resolve({ url: found[1], stop: () => server.kill('SIGTERM') });
    });
    server.on('exit', (code) => reject(new Error(`scripts/serve-web ended (${code}) before serving`)));
  });
}

// A headless chromium in a fresh profile, with a window of the given size.
export async function launchBrowser({ width = 540, height = 960 } = {}) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'rp-chromium-'));
  const args = [
    '--headless=new',
    `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
    // This machine's network is closed: no background traffic, no lookups of outside hosts.
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--disable-default-apps',
    '--disable-extensions',
    // No GPU here: WebGL on SwiftShader, the software renderer.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    // A page in the background of a headless run must not be slowed down.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox refuses to start as root; a player's browser never runs as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    defaultViewport: { width, height },
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
