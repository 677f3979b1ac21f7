// A static server for the benchmarks that sends the site as a server that compresses would: gzip
// (level 6, the usual default) for every file but the ones already compressed (the font, the
// music, pictures), and keeps a log of what each request cost on the wire, with what brotli would
// have sent beside it. Pages the bench writes itself are served beside the site's files, and the
// files of a second folder (the walk's program) as if they were the site's.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.woff2': 'font/woff2',
  '.m4a': 'audio/mp4', '.png': 'image/png', '.json': 'application/json',
};
const alreadyCompressed = new Set(['.woff2', '.m4a', '.png']);

function serveSite(site, overlay) {
  const packed = new Map();  // path -> { raw, gzip, brotli }
  let log = [];
  let ready = false;
  const pages = new Map();  // name -> the bench's own page

  function pack(file, bytes) {
    if (!packed.has(file)) {
      const squeeze = !alreadyCompressed.has(path.extname(file));
      packed.set(file, {
        raw: bytes,
        gzip: squeeze ? zlib.gzipSync(bytes, { level: 6 }) : null,
        brotli: squeeze ? zlib.brotliCompressSync(bytes).length : bytes.length,
      });
    }
    return packed.get(file);
  }

  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    if (file === '') file = 'index.html';
    let bytes;
    const found = (folder) => {
      const full = path.join(folder, file);
      return full.startsWith(folder + path.sep) && fs.existsSync(full) && fs.statSync(full).isFile() ? full : '';
    };
    const own = pages.has(file);
    if (own) {
      bytes = Buffer.from(pages.get(file));
    } else {
      const full = (overlay && found(overlay)) || found(site);
      if (!full) {
        response.writeHead(404);
        response.end();
        return;
      }
      bytes = fs.readFileSync(full);
    }
    const p = own ? { raw: bytes, gzip: zlib.gzipSync(bytes), brotli: 0 } : pack(file, bytes);
    const gzip = p.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? p.gzip : p.raw;
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-cache' };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    response.end(body);
    log.push({ path: file, raw: p.raw.length, sent: body.length, brotli: p.brotli, beforeReady: !ready });
  });

  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        resetLog() { log = []; ready = false; },
        takeLog() { const l = log; log = []; return l; },
        markReady() { ready = true; },
        setPage(name, html) { pages.set(name, html); },
        stop() { server.close(); },
      });
    });
  });
}

module.exports = { serveSite };
