// A static server for the site folder on 127.0.0.1, for the web tests and for `scripts/web`; the tests stop it
// to see the page work offline. A file's brotli or gzip encoding made at build time (FILE.br, FILE.gz) is sent
// in its place to a browser that accepts it. Run alone it serves until stopped:
//   node tests/web/static_server.js build/web/site 8080
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.ttf': 'font/ttf',
               '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.json': 'application/json'};

// The encodings made at build time, the better first.
const encodings = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];

// The encoded file to send for `file` to a browser that sent `accepted` (its Accept-Encoding), or null.
function encodingFor(file, accepted) {
  const names = new Set(String(accepted || '').split(',').map(a => a.trim().toLowerCase())
    .filter(a => !/;\s*q=0(\.0*)?$/.test(a)).map(a => a.split(';')[0].trim()));  // q=0 refuses it
  for (const e of encodings)
    if (names.has(e.name) && fs.existsSync(file + e.suffix)) return {name: e.name, file: file + e.suffix};
  return null;
}

// Resolves to {url, stop()} once it listens; port 0 takes a free one.
function serve(folder, port = 0) {
  const site = path.resolve(folder);
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (file.endsWith('/')) file += 'index.html';
    file = path.join(site, file);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    const encoding = encodingFor(file, req.headers['accept-encoding']);
    if (encoding) {
      headers['Content-Encoding'] = encoding.name;
      file = encoding.file;
    }
    if (encoding || encodings.some(e => fs.existsSync(file + e.suffix))) headers.Vary = 'Accept-Encoding';
    res.writeHead(200, headers);
    res.end(fs.readFileSync(file));
  });
  server.on('connection', s => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      stop: () => new Promise(done => { server.close(done); sockets.forEach(s => s.destroy()); })
    }));
  });
}

module.exports = {serve};

if (require.main === module) {
  serve(process.argv[2] || 'build/web/site', Number(process.argv[3] || 8080))
    .then(s => console.log(`Mirlox in the browser: ${s.url}`),
          err => { console.log(`cannot serve the game: ${err.message}`); process.exit(1); });
}
