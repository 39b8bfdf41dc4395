// Writes FILE.br and FILE.gz beside each text, script, wasm and font file of the site, for a server that
// sends the encoded bytes as they are (tests/web/static_server.js does); one that would not be smaller is left
// out, and one whose file is gone is removed.
//   node web_precompress.js SITE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const encoded = new Set(['.html', '.js', '.wasm', '.ttf', '.svg', '.json', '.webmanifest']);

function walk(folder, out) {
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) walk(file, out);
    else out.push(file);
  }
  return out;
}

const site = process.argv[2];
if (!site) { console.error('usage: node web_precompress.js SITE_DIR'); process.exit(2); }
for (const file of walk(site, [])) {
  const ext = path.extname(file);
  if (ext === '.br' || ext === '.gz') {
    const source = file.slice(0, -ext.length);
    if (!fs.existsSync(source)) fs.unlinkSync(file);
    continue;
  }
  if (!encoded.has(ext)) continue;
  const bytes = fs.readFileSync(file);
  const ways = {
    '.br': () => zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
    '.gz': () => zlib.gzipSync(bytes, {level: 9})
  };
  for (const [suffix, encode] of Object.entries(ways)) {
    const out = file + suffix;
    const packed = encode();
    if (packed.length < bytes.length) fs.writeFileSync(out, packed);
    else if (fs.existsSync(out)) fs.unlinkSync(out);
  }
}
