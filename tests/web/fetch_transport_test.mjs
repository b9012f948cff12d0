// The SDK's browser backend (FetchHttpTransport) in headless chromium, against a loopback
// server of this test: replies and refusals come back as they are, a redirect is not
// followed, the time-out holds, Close ends what is in flight, and the page's own thread is
// never made to wait. The check program (fetch_check.cpp) prints one line per case.
import assert from 'node:assert/strict';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, repoRoot, serveFolder } from '../../tools/web/browser.mjs';

const seen = [];  // { path, type, body } of every POST that reached the server
const hanging = new Set();

// Answers the page from another origin, so every reply allows it (CORS).
const server = http.createServer((request, response) => {
  response.setHeader('Access-Control-Allow-Origin', '*');
  if (request.method === 'OPTIONS') {
    response.writeHead(204, { 'Access-Control-Allow-Methods': 'POST', 'Access-Control-Allow-Headers': 'Content-Type' });
    response.end();
    return;
  }
  let body = '';
  request.on('data', (chunk) => (body += chunk));
  request.on('end', () => {
    seen.push({ path: request.url, type: request.headers['content-type'], body });
    if (request.url === '/echo') response.writeHead(200).end(`echo:${body}`);
    else if (request.url === '/fail') response.writeHead(500).end('x');
    else if (request.url === '/redirect') response.writeHead(302, { Location: '/echo' }).end();
    else if (request.url === '/hang') hanging.add(response);
    else response.writeHead(404).end();
  });
});

let site;
let chromium;
before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  site = await serveFolder(path.join(repoRoot, 'build/web/checks'));
  chromium = await launchBrowser();
});
after(async () => {
  await chromium?.close();
  site?.stop();
  for (const response of hanging) response.destroy();
  server.close();
});

test('the fetch backend answers as the desktop one does', async () => {
  const page = await chromium.browser.newPage();
  const results = {};
  let done;
  const finished = new Promise((resolve) => (done = resolve));
  page.on('console', (message) => {
    const text = message.text();
    if (text === 'fetch-check done') done();
    else if (text.startsWith('fetch-check {')) {
      const line = JSON.parse(text.slice('fetch-check '.length));
      results[line.case] = line;
    }
  });
  const api = `http://127.0.0.1:${server.address().port}`;
  await page.goto(`${site.url}?server=${encodeURIComponent(api)}`, { waitUntil: 'load' });
  let timer;
  const late = new Promise((_, fail) => (timer = setTimeout(() => fail(new Error('no "done" line')), 60_000)));
  await Promise.race([finished, late]).finally(() => clearTimeout(timer));
  await page.close();

  const { echo, refused, redirect, timeout } = results;
  assert.match(results['page-thread'].error, /cannot wait on the page's own thread/);
  assert.deepEqual([echo.status, echo.body, echo.error], [200, 'echo:{"hello":1}', '']);
  assert.deepEqual(seen[0], { path: '/echo', type: 'application/json', body: '{"hello":1}' });
  assert.deepEqual([refused.status, refused.body, refused.error], [500, 'x', '']);
  assert.equal(redirect.status, 0);
  assert.notEqual(redirect.error, '');
  assert.match(timeout.error, /timed out after 500 ms/);
  assert.ok(timeout.ms >= 400 && timeout.ms < 5000, `the time-out took ${timeout.ms} ms`);
  assert.match(results['not-http'].error, /only http and https/);
  assert.match(results['closed-in-flight'].error, /was closed/);
  assert.ok(results['closed-in-flight'].ms < 5000, `Close took ${results['closed-in-flight'].ms} ms`);
  assert.match(results['after-close'].error, /was closed/);
  // Nothing followed the redirect, and nothing went out after Close.
  assert.deepEqual(seen.map((s) => s.path), ['/echo', '/fail', '/redirect', '/hang', '/hang']);
});
