'use strict';
// The floor: the game page's frames of a turn, as the bench recorded them, drawn again with plain
// JavaScript into a canvas on the game's timeline, with nothing else: no WebAssembly, no game,
// no page for screen readers. The first frame is drawn once the font is there; a click on the
// canvas starts the ticks, as the game's first click does.
const FONT = '11px QuandrelaSans';
const TICKS = [500, 500, 500, 500, 500, 500, 500, 100, 100];

async function main() {
  const [recorded] = await Promise.all([
    fetch('frames.json').then((r) => r.json()), document.fonts.load(FONT)]);
  const section = document.querySelector('.window');
  const canvas = section.querySelector('canvas');
  canvas.width = recorded.width;
  canvas.height = recorded.height;
  const ctx = canvas.getContext('2d', { alpha: false });
  const measure = document.createElement('canvas').getContext('2d');
  measure.font = FONT;
  const ascent = Math.round(measure.measureText('').fontBoundingBoxAscent);

  function rect(x, y, w, h) { ctx.rect(x, y, w, h); }
  function draw(frame) {
    ctx.save();
    ctx.beginPath();
    for (const area of frame.areas) rect(...area);
    ctx.clip();
    for (const op of frame.ops) {
      if (op[0] === 'fill') {
        ctx.fillStyle = op[5];
        ctx.fillRect(op[1], op[2], op[3], op[4]);
      } else {
        const [, x, y, width, centre, cx, cy, cw, ch, text, colour] = op;
        const left = centre ? x + (width - measure.measureText(text).width) / 2 : x;
        ctx.save();
        ctx.beginPath();
        rect(cx, cy, cw, ch);
        ctx.clip();
        ctx.font = FONT;
        ctx.fillStyle = colour;
        ctx.fillText(text, left, y + ascent);
        ctx.restore();
      }
    }
    ctx.restore();
  }

  draw(recorded.first);
  section.hidden = false;
  canvas.addEventListener('pointerdown', () => {
    requestAnimationFrame(() => draw(recorded.click));
    let tick = 0;
    let due = performance.now();
    const next = () => {
      due += TICKS[tick % TICKS.length];
      setTimeout(() => {
        const frame = recorded.ticks[tick % recorded.ticks.length];
        tick++;
        requestAnimationFrame(() => draw(frame));
        next();
      }, Math.max(0, due - performance.now()));
    };
    next();
  }, { once: true });
}
main();
