// A static server of a built site for the page's tests, on a port of its own, and the browser.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
  '.woff2': 'font/woff2', '.data': 'application/octet-stream', '.m4a': 'audio/mp4',
};

// Serves root; overrides maps a path of the site ("/mirukadora.data") to a file served instead.
export function serve(root, overrides = {}) {
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = overrides[url] || path.join(root, url.endsWith('/') ? url + 'index.html' : url);
    if (!file.startsWith(root) && !overrides[url]) { response.writeHead(403); response.end(); return; }
    fs.readFile(file, (error, body) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function address(server) {
  return `http://127.0.0.1:${server.address().port}/`;
}

// Chromium, or WebKitGTK's MiniBrowser through its WebDriver where MIRUKADORA_BROWSER=webkit.
export async function browser(webDir) {
  if (process.env.MIRUKADORA_BROWSER === 'webkit') {
    const { Browser } = createRequire(import.meta.url)('./webdriver_page.js');
    const scratch = process.env.MIRUKADORA_JOURNEY_SCRATCH || fs.mkdtempSync('/tmp/mirukadora-front-');
    return new Browser(fs.mkdtempSync(path.join(scratch, 'browser-')));
  }
  const require = createRequire(path.join(webDir, 'package.json'));
  const { chromium } = require('playwright-core');
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
}
