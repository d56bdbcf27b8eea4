'use strict';
// The floor: what the game's page must do, recorded from the game in the same browser and done
// again with plain JavaScript on the game's timeline, with nothing else: no WebAssembly, no rules.
// The page as the game built it, its canvas frames, and each change the game made to the page
// for screen readers (the controls' captions, the spoken words, the focus) and to the tab's
// title, in the animation frame after the tick where the game made it. With ?only=frames, the
// page without the controls and the words: the canvas frames alone. The first frame is drawn
// once the font is there; a click on the canvas starts the ticks, as the game's first click
// does. The page is served under the game's page's own security policy.
const FONT = '11px QuandrelaSans';
const TICKS = [500, 500, 500, 500, 500, 500, 500, 100, 100];

// Markup as the game built it, under the page's policy: that forbids styles in the markup, so each
// element's style is set as the game sets it, through the element's own.
function build(parent, html) {
  if (!html.includes(' style="')) {  // the spoken words: markup alone, as the game sets them
    parent.innerHTML = html;
    return;
  }
  parent.innerHTML = html.replace(/ style="/g, ' data-style="');
  for (const el of parent.querySelectorAll('[data-style]')) {
    el.style.cssText = el.dataset.style;
    el.removeAttribute('data-style');
  }
}

async function main() {
  const [recorded] = await Promise.all([
    fetch('frames.json').then((r) => r.json()), document.fonts.load(FONT)]);
  const framesOnly = new URLSearchParams(location.search).get('only') === 'frames';
  const desk = document.getElementById('desk');
  build(desk, recorded.desk);
  if (framesOnly) for (const part of desk.querySelectorAll('.nodes, #heard')) part.remove();
  const section = desk.querySelector('.window');
  const canvas = section.querySelector('canvas');
  canvas.width = recorded.width;
  canvas.height = recorded.height;
  const ctx = canvas.getContext('2d', { alpha: false });
  const measure = document.createElement('canvas').getContext('2d');
  measure.font = FONT;
  const ascent = Math.round(measure.measureText('').fontBoundingBoxAscent);

  function draw(frame) {
    ctx.save();
    ctx.beginPath();
    for (const area of frame.areas) ctx.rect(...area);
    ctx.clip();
    ctx.font = FONT;
    for (const op of frame.ops) {
      if (op[0] === 'fill') {
        ctx.fillStyle = op[5];
        ctx.fillRect(op[1], op[2], op[3], op[4]);
      } else {
        // A caption that lies inside its clip comes with none.
        const [, x, y, cx, cy, cw, ch, text, colour] = op;
        if (cw > 0) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(cx, cy, cw, ch);
          ctx.clip();
        }
        ctx.fillStyle = colour;
        ctx.fillText(text, x, y + ascent);
        if (cw > 0) ctx.restore();
      }
    }
    ctx.restore();
  }

  function nodeAt(path) {
    let node = desk;
    for (const i of path) node = node.childNodes[i];
    return node;
  }

  // A change as recorded: the node by its path from the desk, and what it came to hold or that it
  // took or left the focus; or the tab's title.
  function apply([path, kind, name, value]) {
    if (kind === 'title') {
      document.title = value;
      return;
    }
    const node = nodeAt(path);
    if (kind === 'focus') node.focus({ preventScroll: true });
    else if (kind === 'blur') node.blur();
    else if (kind === 'text') node.data = value;
    else if (kind === 'children') build(node, value);
    else if (name === 'style') node.style.cssText = value ?? '';
    else if (value === null) node.removeAttribute(name);
    else node.setAttribute(name, value);
  }

  // One moment of the game: what it changed at once, then the frame and what it changed in each
  // animation frame after.
  function play(moment) {
    const changes = framesOnly ? [] : moment.changes;
    for (const change of changes.filter((c) => c.frame === 0)) apply(change.change);
    let frame = 0;
    const last = Math.max(0, ...changes.map((c) => c.frame));
    const next = () => requestAnimationFrame(() => {
      frame++;
      if (frame === 1 && moment.frame) draw(moment.frame);
      for (const change of changes.filter((c) => c.frame === frame)) apply(change.change);
      if (frame < last) next();
    });
    next();
  }

  // A moment of the timeline, waited for as the game's page waits: a browser may fire a timeout
  // up to an eighth of its delay late, so a long wait goes in steps of eight ninths of what is
  // left.
  function at(due, callback) {
    const left = due - performance.now();
    if (left <= 0) callback();
    else setTimeout(() => at(due, callback), Math.ceil(left > 56 ? left * 8 / 9 : left));
  }

  draw(recorded.first);
  section.hidden = false;
  if (recorded.focused && !framesOnly) nodeAt(recorded.focused).focus({ preventScroll: true });
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();  // the focus stays where the game's changes put it
    play(recorded.click);
    let tick = 0;
    let due = performance.now();
    const wait = () => {
      due += TICKS[tick % TICKS.length];
      at(due, () => {
        play(recorded.ticks[tick % recorded.ticks.length]);
        tick++;
        wait();
      });
    };
    wait();
  }, { once: true });
}
main();
