// The game's page beside a floor page in each of Debian's browsers, alternating, in real time:
// script and rendering time per turn (from the browser's own tracing, where its automation
// offers it), start-up to the first frame, the bytes transferred and the tick error.
//   node bench/web/bench.mjs [--runs N] [--turns N] [--markdown FILE]
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BROWSERS, launch, newPage, serve } from '../../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at < 0 ? fallback : process.argv[at + 1];
};
const RUNS = Number(option('--runs', 3));
const TURNS = Number(option('--turns', 3));
const MARKDOWN = option('--markdown', path.join(here, '..', 'RESULTS.md'));
const TURN_MS = 3700;
const BOTTOM_CELL = [86 + 28 * 3 + 15, 134 + 8];  // column 3 of the bottom row

// Main-thread work of the renderer, by the names of Chromium's timeline events.
const SCRIPT = new Set(['TimerFire', 'FireAnimationFrame', 'FunctionCall', 'EventDispatch',
  'RunMicrotasks', 'v8.callFunction']);
const RENDERING = new Set(['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'Commit',
  'UpdateLayer']);

// In the page before it loads: each timeout's lateness, and when the window first shows.
function instrument() {
  window.__late = [];
  const setTimeoutOf = window.setTimeout.bind(window);
  window.setTimeout = (callback, delay = 0, ...args) => {
    const due = performance.now() + Number(delay);
    return setTimeoutOf(() => {
      if (delay >= 50) window.__late.push(performance.now() - due);
      callback(...args);
    }, delay);
  };
  new MutationObserver((changes, observer) => {
    const shown = document.querySelector('.window:not([hidden])');
    if (shown) {
      window.__firstFrame = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

// The game's frames as it draws them: the whole window, the first click's and one turn's.
async function record(browser, origin) {
  const page = await newPage(browser, { realTime: true });
  await page.goto(`${origin}/?seed=4321`);
  await page.waitForFunction(() => document.querySelector('.window')?.hidden === false);
  await page.evaluate(() => {
    window.__frames = [];
    const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    let areas = [];
    let frame = null;
    const wrap = (name, note) => {
      const drawn = Quandrela[name];
      Quandrela[name] = (...args) => { note(...args); return drawn(...args); };
    };
    wrap('paintArea', (w, ...area) => areas.push(area));
    wrap('beginPaint', () => { frame = { areas, ops: [] }; areas = []; });
    wrap('fillRect', (x, y, w, h, rgb) => frame.ops.push(['fill', x, y, w, h, colour(rgb)]));
    wrap('drawText', (...args) => frame.ops.push(['text', ...args.slice(0, 9), colour(args[9])]));
    wrap('endPaint', () => window.__frames.push(frame));
    Module._quandrela_paint(0, 1);
  });
  const box = await (await page.$('.window canvas')).boundingBox();
  await page.mouse.click(box.x + BOTTOM_CELL[0], box.y + BOTTOM_CELL[1]);
  await new Promise((done) => setTimeout(done, 200));
  const clickFrames = await page.evaluate(() => window.__frames.length);
  await new Promise((done) => setTimeout(done, TURN_MS + 300));
  const frames = await page.evaluate(() => window.__frames);
  await page.close();
  const ticks = frames.slice(clickFrames, clickFrames + 9);
  if (clickFrames !== 2 || ticks.length !== 9) {
    throw new Error(`recorded ${clickFrames - 1} frames for the click and ${ticks.length} for a turn`);
  }
  return { width: 387, height: 262, first: frames[0], click: frames[1], ticks };
}

function mainThreadWork(trace) {
  const events = trace.traceEvents;
  const mains = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name'
    && e.args?.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  const byThread = new Map();
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (e.ph !== 'X' || !mains.has(key)) continue;
    if (!byThread.has(key)) byThread.set(key, []);
    byThread.get(key).push(e);
  }
  // The page's renderer is the one whose timers fired.
  const [, busiest] = [...byThread].sort((a, b) => count(b[1]) - count(a[1]))[0] || [null, []];
  return { script: topLevel(busiest, SCRIPT), rendering: topLevel(busiest, RENDERING) };
  function count(list) { return list.filter((e) => e.name === 'TimerFire').length; }
}

// The time of the events named, not counting again one that lies within one counted.
function topLevel(events, names) {
  let total = 0;
  let end = -Infinity;
  for (const e of events.filter((x) => names.has(x.name)).sort((a, b) => a.ts - b.ts)) {
    if (e.ts >= end) {
      total += e.dur || 0;
      end = e.ts + (e.dur || 0);
    }
  }
  return total / 1000;  // ms
}

async function measure(browser, url, tracing) {
  const context = await browser.createBrowserContext();  // no cache, no service worker
  const page = await context.newPage();
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });  // the window at its own size
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await page.waitForFunction(() => window.__firstFrame !== undefined, { timeout: 30000 });
  const loaded = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return { firstFrame: window.__firstFrame, bytes: entries.reduce((sum, e) => sum + e.encodedBodySize, 0) };
  });
  if (tracing) await page.tracing.start({ categories: ['devtools.timeline'] });
  const box = await (await page.$('.window canvas')).boundingBox();
  await page.mouse.click(box.x + BOTTOM_CELL[0], box.y + BOTTOM_CELL[1]);
  await page.evaluate(() => { window.__late = []; });
  await new Promise((done) => setTimeout(done, TURNS * TURN_MS));
  const late = await page.evaluate(() => window.__late);
  const work = tracing ? mainThreadWork(JSON.parse(new TextDecoder().decode(await page.tracing.stop()))) : null;
  await context.close();
  return { ...loaded, late, work };
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const percentile = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };

const results = {};
for (const name of (process.env.QUANDRELA_BROWSERS || Object.keys(BROWSERS).join(',')).split(',')) {
  const browser = await launch(name);
  const site = await serve();
  const frames = await record(browser, site.origin);
  const floorSite = await serve({ folders: { '/floor/': here },
    files: { '/floor/frames.json': Buffer.from(JSON.stringify(frames)) } });
  const tracing = name === 'chromium';  // WebDriver BiDi has no tracing
  const runs = { game: [], floor: [] };
  for (let run = 0; run < RUNS; run++) {
    const order = run % 2 ? ['floor', 'game'] : ['game', 'floor'];
    for (const kind of order) {
      const url = kind === 'game' ? `${site.origin}/?seed=4321` : `${floorSite.origin}/floor/floor.html`;
      runs[kind].push(await measure(browser, url, tracing));
      process.stderr.write(`${name} ${kind} run ${run + 1} done\n`);
    }
  }
  await browser.close();
  site.server.close();
  floorSite.server.close();
  results[name] = runs;
}

// One row a figure, for each browser: game, floor, their ratio and whether it holds.
const rows = [];
for (const [name, runs] of Object.entries(results)) {
  const figure = (label, of, unit, digits, limit) => {
    const game = median(runs.game.map(of));
    const floor = median(runs.floor.map(of));
    if (Number.isNaN(game)) {
      rows.push(`| ${name} | ${label} | – | – | – | not measurable here | – |`);
      return;
    }
    const ratio = game / floor;
    rows.push(`| ${name} | ${label} | ${game.toFixed(digits)} ${unit} | ${floor.toFixed(digits)} ${unit} | ${ratio.toFixed(2)} | ${limit} | ${ratio <= 1.05 ? 'yes' : 'NO'} |`);
  };
  figure('script per turn', (r) => (r.work ? r.work.script / TURNS : NaN), 'ms', 3, 'game ÷ floor ≤ 1.05');
  figure('rendering per turn', (r) => (r.work ? r.work.rendering / TURNS : NaN), 'ms', 3, 'game ÷ floor ≤ 1.05');
  figure('start-up to the first frame', (r) => r.firstFrame, 'ms', 1, 'game ÷ floor ≤ 1.05');
  figure('bytes transferred, compressed', (r) => r.bytes, 'B', 0, 'game ÷ floor ≤ 1.05');
  const late = (kind) => runs[kind].flatMap((r) => r.late);
  for (const [label, p] of [['tick error, median', 0.5], ['tick error, 95th percentile', 0.95]]) {
    const game = percentile(late('game'), p);
    const floor = percentile(late('floor'), p);
    const target = p === 0.5 ? 1 : 4;
    rows.push(`| ${name} | ${label} | ${game.toFixed(2)} ms | ${floor.toFixed(2)} ms | ${(game / floor).toFixed(2)} | ≤ ${target} ms | ${game <= target ? 'yes' : 'NO'} |`);
  }
}
const section = `<!-- web bench -->
## In the browser

Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC by \`bench/web/bench.mjs\`: ${RUNS} runs of the game's page and of the floor page, alternating, ${TURNS} turns each, in a fresh context of the browser (no cache, no service worker), real time, at 800 × 600 and one device pixel a pixel. The floor page draws the game's own frames of a turn, recorded from the game in the same browser, with plain JavaScript into a canvas on the game's timeline: no WebAssembly, no screen reader's page. Medians of the runs; the tick error over every tick of every run.

| browser | figure | game | floor | game ÷ floor | target | holds |
|---|---|---|---|---|---|---|
${rows.join('\n')}
<!-- end of web bench -->
`;
let markdown = '';
try { markdown = await readFile(MARKDOWN, 'utf8'); } catch { /* a new file */ }
const kept = markdown.replace(/<!-- web bench -->[\s\S]*<!-- end of web bench -->\n?/, '');
await writeFile(MARKDOWN, kept.trimEnd() + '\n\n' + section);
process.stdout.write(section);
