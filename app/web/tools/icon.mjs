// The home-screen icon: the sprite tool's glove, white on the game's blue, filling a square edge to
// edge so that a launcher may cut it to any shape (the glove stays inside the middle 80%).
import { decodePng, encodePng } from "./png.mjs";

const Top = [0x25, 0x63, 0xeb];
const Bottom = [0x1e, 0x3a, 0x8a];
// The glove's share of the icon's side.
const GloveShare = 0.62;

// The picture's colour and coverage at (x, y) in its own pixels, bilinear, premultiplied.
function sample(picture, x, y) {
  const x0 = Math.floor(x);
  const y0 = Math.floor(y);
  const out = [0, 0, 0, 0];
  for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
    const px = x0 + dx;
    const py = y0 + dy;
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
    const weight = (dx ? x - x0 : 1 - (x - x0)) * (dy ? y - y0 : 1 - (y - y0));
    const at = (py * picture.width + px) * 4;
    const alpha = picture.pixels[at + 3] / 255;
    for (let c = 0; c < 3; ++c) out[c] += weight * alpha * picture.pixels[at + c];
    out[3] += weight * alpha;
  }
  return out;
}

// A PNG file `size` pixels square, from the glove's PNG file.
export function drawIcon(glovePng, size) {
  const glove = decodePng(glovePng);
  const pixels = Buffer.alloc(size * size * 4);
  const side = size * GloveShare;
  const origin = (size - side) / 2;
  for (let y = 0; y < size; ++y) {
    const t = y / (size - 1);
    const background = Top.map((top, c) => top + (Bottom[c] - top) * t);
    for (let x = 0; x < size; ++x) {
      const [r, g, b, a] = sample(glove, ((x + 0.5 - origin) / side) * glove.width - 0.5, ((y + 0.5 - origin) / side) * glove.height - 0.5);
      const at = (y * size + x) * 4;
      [r, g, b].forEach((value, c) => { pixels[at + c] = Math.round(value + background[c] * (1 - a)); });
      pixels[at + 3] = 255;
    }
  }
  return encodePng({ width: size, height: size, pixels });
}
