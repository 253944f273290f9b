// Screen images: the PNG files of the native reader's snapshots (8-bit RGB or RGBA, not
// interlaced, read with node's own zlib; anything else is refused rather than misread) and the
// canvas's RGBA pixels compared with them.
const zlib = require('zlib');

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, rgb }: rgb holds three bytes a pixel, rows top to bottom.
function readPng(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    if (at + 12 + length > bytes.length) throw new Error('PNG chunk past the end of the file');
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = colour === 2 ? 3 : colour === 6 ? 4 : 0;
      if (depth !== 8 || channels === 0 || interlace !== 0)
        throw new Error(`PNG form not read here: depth ${depth}, colour type ${colour}`);
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length !== height * (stride + 1)) throw new Error('PNG image data of the wrong size');
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const c = i >= channels ? up[i - channels] : 0;
      const predictor = [0, a, up[i], (a + up[i]) >> 1, paeth(a, up[i], c)][filter];
      if (predictor === undefined) throw new Error(`PNG filter ${filter} unknown`);
      out[i] = (line[i] + predictor) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; p++) rows.copy(rgb, 3 * p, channels * p, channels * p + 3);
  return { width, height, rgb };
}

// Where the canvas's pixels ({ width, height, rgba }) differ from an image's: null when nowhere,
// else how many and the box around them. The canvas is opaque where it equals.
function differences(canvas, image) {
  const { width, height } = image;
  if (canvas.width !== width || canvas.height !== height)
    return `canvas ${canvas.width}×${canvas.height}, image ${width}×${height}`;
  let count = 0;
  let x1 = width, y1 = height, x2 = -1, y2 = -1;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const c = 4 * (y * width + x), p = 3 * (y * width + x);
      const same = canvas.rgba[c] === image.rgb[p] && canvas.rgba[c + 1] === image.rgb[p + 1] &&
                   canvas.rgba[c + 2] === image.rgb[p + 2] && canvas.rgba[c + 3] === 255;
      if (same) continue;
      count += 1;
      x1 = Math.min(x1, x);
      y1 = Math.min(y1, y);
      x2 = Math.max(x2, x);
      y2 = Math.max(y2, y);
    }
  return count === 0 ? null : `${count} pixels differ in (${x1},${y1})-(${x2},${y2})`;
}

// Whether every pixel of the canvas has the colour of the first.
function blank(canvas) {
  for (let i = 4; i < canvas.rgba.length; i += 4)
    for (let k = 0; k < 3; k++) if (canvas.rgba[i + k] !== canvas.rgba[k]) return false;
  return true;
}

module.exports = { readPng, differences, blank };
