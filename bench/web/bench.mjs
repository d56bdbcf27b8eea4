// The game's page beside two floor pages in each of Debian's browsers, alternating, in real time:
// script and rendering time per turn (from the browser's own tracing, where its automation
// offers it), start-up to the first frame, the bytes transferred, the ticks drawn in time and
// the timeouts' lateness.
//   node bench/web/bench.mjs [--runs N] [--turns N] [--loads N] [--markdown FILE]
// --turns counts the turns after the first.
import { readFile, writeFile } from 'node:fs/promises';
import { availableParallelism } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BROWSERS, SITE, launch, newPage, serve } from '../../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at < 0 ? fallback : process.argv[at + 1];
};
const RUNS = Number(option('--runs', 3));
const LOADS = Number(option('--loads', 20));  // cold loads of each page more, for its start-up alone
const TURNS = Number(option('--turns', 6));
const MARKDOWN = option('--markdown', path.join(here, '..', 'RESULTS.md'));
const TURN_MS = 3700;
const TICKS = [500, 500, 500, 500, 500, 500, 500, 100, 100];  // a turn's, in ms
const BOTTOM_CELL = [86 + 28 * 3 + 15, 134 + 8];  // column 3 of the bottom row
const SEED = 4321;
const SETTLE_MS = 2000;  // from the first frame to the first click: the page done loading
// The first click and its turn, to an idle moment after the first scroll: the engines still
// compiling what runs for the first time. The turns are counted from there, as on the desktop.
const FIRST_TURN_MS = TURN_MS + 250;
const PLAYED = TURNS + 1;  // turns played, the first among them

// Main-thread work of the renderer, by the names of Chromium's timeline events.
const SCRIPT = new Set(['TimerFire', 'FireAnimationFrame', 'FunctionCall', 'EventDispatch',
  'RunMicrotasks', 'v8.callFunction']);
const RENDERING = new Set(['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'Commit',
  'UpdateLayer']);

// In the page before it loads: each timeout's lateness, when the window first shows, when the
// first click came, and the timestamps of the animation frames that drew on the canvas.
function instrument() {
  window.__late = [];
  window.__draws = [];
  window.__frameGaps = [];
  let stamp = null;
  const setTimeoutOf = window.setTimeout.bind(window);
  window.setTimeout = (callback, delay = 0, ...args) => {
    const due = performance.now() + Number(delay);
    return setTimeoutOf(() => {
      if (delay >= 50) window.__late.push(performance.now() - due);
      callback(...args);
    }, delay);
  };
  const frameOf = window.requestAnimationFrame.bind(window);
  let inFrame = false;  // in an animation frame's callbacks, or the microtasks after one
  window.requestAnimationFrame = (callback) => frameOf((time) => {
    if (stamp !== null && time - stamp > 5 && time - stamp < 40) window.__frameGaps.push(time - stamp);
    stamp = time;
    inFrame = true;
    callback(time);
    queueMicrotask(() => { inFrame = false; });
  });
  for (const name of ['fill', 'fillRect', 'fillText']) {
    const drawn = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...args) {
      if (window.__origin !== undefined && window.__draws.at(-1) !== stamp) window.__draws.push(stamp);
      return drawn.apply(this, args);
    };
  }
  addEventListener('pointerdown', () => { window.__origin = performance.now(); }, { capture: true });
  // The first whole frame is the one in which the window shows, once the browser has laid it out
  // and painted it: a task after that frame's callbacks. A window shown in a frame's callbacks
  // shows in that frame, one shown in a task in the next.
  new MutationObserver((changes, observer) => {
    const shown = document.querySelector('.window:not([hidden])');
    if (shown) {
      observer.disconnect();
      const end = () => setTimeoutOf(() => { window.__firstFrame = performance.now(); });
      if (inFrame) end(); else frameOf(end);
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

// The game's page as it must be done again: the page as built once the window shows, the whole
// window's frame, and for the first click and each tick of the turns played the frame drawn and
// each change to the page (its path from the desk, and what the node came to hold), with the
// animation frame after that moment in which the game made it.
async function record(browser, origin) {
  const page = await newPage(browser, { realTime: true });
  await page.goto(`${origin}/?seed=${SEED}`);
  await page.waitForFunction(() => document.querySelector('.window')?.hidden === false);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const { html: desk, focused } = await page.evaluate((TICKS) => {
    const root = document.getElementById('desk');
    const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    window.__moments = [];
    let moment = { frame: null, changes: [] };  // the whole window's, before any moment
    let frame = 0;
    let stamp = null;
    const begin = () => {
      moment = { frame: null, changes: [] };
      window.__moments.push(moment);
      frame = 0;
    };
    // A tick's moment begins with the first timeout at or after it on the timeline from the click:
    // the game may wake before a tick to wait again.
    let tick = 0;
    let due = Infinity;
    addEventListener('pointerdown', () => {
      begin();
      due = performance.now() + TICKS[0];
    }, { capture: true });
    const setTimeoutOf = window.setTimeout.bind(window);
    window.setTimeout = (callback, delay = 0, ...args) => setTimeoutOf(() => {
      if (performance.now() >= due) {
        begin();
        due += TICKS[++tick % TICKS.length];
      }
      callback(...args);
    }, delay);
    const frameOf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => frameOf((time) => {
      if (time !== stamp) { stamp = time; frame++; }
      callback(time);
    });
    const pathOf = (node) => {
      const path = [];
      for (; node !== root; node = node.parentNode) path.unshift([...node.parentNode.childNodes].indexOf(node));
      return path;
    };
    new MutationObserver((records) => {
      for (const r of records) {
        const change = r.type === 'characterData' ? [pathOf(r.target), 'text', null, r.target.data]
          : r.type === 'childList' ? [pathOf(r.target), 'children', null, r.target.innerHTML]
            : [pathOf(r.target), 'attribute', r.attributeName, r.target.getAttribute(r.attributeName)];
        moment.changes.push({ frame, change });
      }
    }).observe(root, { subtree: true, childList: true, attributes: true, characterData: true });
    // The focus, which the game moves for screen readers: where it comes, and where it leaves
    // for nothing.
    addEventListener('focusin', (e) => moment.changes.push({ frame, change: [pathOf(e.target), 'focus', null, null] }), true);
    addEventListener('focusout', (e) => {
      if (!e.relatedTarget) moment.changes.push({ frame, change: [pathOf(e.target), 'blur', null, null] });
    }, true);
    // The tab's title, outside the desk, which the game keeps as the window's.
    new MutationObserver(() => moment.changes.push({ frame, change: [[], 'title', null, document.title] }))
      .observe(document.querySelector('title'), { subtree: true, childList: true, characterData: true });
    const wrap = (name, note) => {
      const drawn = Page[name];
      Page[name] = (...args) => { note(...args); return drawn(...args); };
    };
    wrap('beginPaint', (win, areas) => { moment.frame = { areas, ops: [] }; });
    wrap('fillRect', (win, x, y, w, h, rgb) => moment.frame.ops.push(['fill', x, y, w, h, colour(rgb)]));
    wrap('drawText', (win, ...args) => moment.frame.ops.push(['text', ...args.slice(0, 7), colour(args[7])]));
    const html = root.innerHTML;
    const focused = root.contains(document.activeElement) ? pathOf(document.activeElement) : null;
    Module._quandrela_paint(0, 1);
    window.__first = moment.frame;
    return { html, focused };
  }, TICKS);
  const box = await (await page.$('.window canvas')).boundingBox();
  await page.mouse.click(box.x + BOTTOM_CELL[0], box.y + BOTTOM_CELL[1]);
  await new Promise((done) => setTimeout(done, PLAYED * TURN_MS + 1000));  // a late last tick too
  const { first, moments } = await page.evaluate(() => ({ first: window.__first, moments: window.__moments }));
  await page.close();
  // A turn's eighth tick changes nothing that is seen.
  const [click, ...ticks] = moments.slice(0, 1 + 9 * PLAYED);
  if (!click?.frame || ticks.length !== 9 * PLAYED) {
    throw new Error(`recorded ${moments.length} moments of the ${1 + 9 * PLAYED} wanted`);
  }
  return { width: 387, height: 262, desk, focused, first, click, ticks };
}

// The renderer's work on the page's main thread: in the first turn, with its click, and over the
// turns after it.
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
  const click = busiest.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'pointerdown');
  if (!click) throw new Error('the trace has no click');
  const within = (from, ms) => busiest.filter((e) => e.ts >= from && e.ts < from + ms * 1000);
  const first = within(click.ts, FIRST_TURN_MS);
  const turns = within(click.ts + FIRST_TURN_MS * 1000, TURNS * TURN_MS);
  return { first: { script: topLevel(first, SCRIPT), rendering: topLevel(first, RENDERING) },
    script: topLevel(turns, SCRIPT), rendering: topLevel(turns, RENDERING) };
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

// A cold load of a page to its first frame: its start-up and the bytes that frame needed.
async function load(browser, url) {
  const context = await browser.createBrowserContext();  // no cache, no service worker
  const page = await context.newPage();
  await page.bringToFront();  // a page behind another gets no frames
  await page.setViewport({ width: 430, height: 480, deviceScaleFactor: 1 });  // the window at its own size
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await page.waitForFunction(() => window.__firstFrame !== undefined, { timeout: 30000 });
  const loaded = await page.evaluate(() => {
    // What the first frame needs: every file fetched before it but the tab's icon.
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((e) => e.responseEnd <= window.__firstFrame && !/\/icon[^/]*$/.test(e.name));
    return { firstFrame: window.__firstFrame, bytes: entries.reduce((sum, e) => sum + e.encodedBodySize, 0) };
  });
  return { context, page, loaded };
}

async function measure(browser, url, tracing) {
  const { context, page, loaded } = await load(browser, url);
  await new Promise((done) => setTimeout(done, SETTLE_MS));
  const box = await (await page.$('.window canvas')).boundingBox();
  if (tracing) await page.tracing.start({ categories: ['devtools.timeline'] });
  await page.mouse.click(box.x + BOTTOM_CELL[0], box.y + BOTTOM_CELL[1]);
  await page.evaluate(() => { window.__late = []; });
  await new Promise((done) => setTimeout(done, FIRST_TURN_MS + TURNS * TURN_MS));
  const { late, origin, draws, gaps } = await page.evaluate(() => ({
    late: window.__late, origin: window.__origin, draws: window.__draws, gaps: window.__frameGaps }));
  const work = tracing ? mainThreadWork(JSON.parse(new TextDecoder().decode(await page.tracing.stop()))) : null;
  await context.close();
  // Each tick that draws (all but a turn's eighth) is drawn in time if in the first frame at or
  // after its ideal moment on the run's timeline, the first click's: less than a frame's interval
  // after it, the interval as the page's own frames that followed one another. A frame that began
  // up to an interval before that moment may carry it, its callbacks run after the tick's timeout.
  const interval = median(gaps) || 1000 / 60;
  const inTime = [];
  for (let tick = 0; tick < 9 * PLAYED; tick++) {
    if (tick % 9 === 7) continue;
    const ideal = origin + Math.floor(tick / 9) * TURN_MS + TICKS.slice(0, tick % 9 + 1).reduce((a, b) => a + b);
    const drawn = draws.find((d) => d > ideal - interval);
    inTime.push(drawn !== undefined && drawn - ideal < interval);
  }
  return { ...loaded, late, inTime, work };
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
// The game's figure over the floor's; two zeros are the same.
const ratioOf = (game, floor) => (game === 0 && floor === 0 ? 1 : game / floor);
const percentile = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };

// The browsers as players have them: Chromium with its accessibility off, as for most players,
// and on, as when a screen reader runs; Firefox ESR as it comes.
const VARIANTS = {
  chromium: { name: 'chromium', options: BROWSERS.chromium },
  'chromium, accessibility on': { name: 'chromium', options: { ...BROWSERS.chromium,
    args: [...BROWSERS.chromium.args, '--force-renderer-accessibility'] } },
  firefox: { name: 'firefox', options: BROWSERS.firefox },
};
const KINDS = ['game', 'floor', 'frames'];  // the page, the fair floor, the frames alone

// The floor page under the game's page's security policy, which a player's page must carry and
// the browser must apply as it loads it, loading the style and the font by the names the page
// gives them.
async function floorPage() {
  const index = await readFile(path.join(SITE, 'index.html'), 'utf8');
  const policy = index.match(/<meta http-equiv="Content-Security-Policy"[^>]*>/)?.[0];
  if (!policy) throw new Error(`no security policy in ${SITE}/index.html`);
  const named = (file) => `href="/${index.match(new RegExp(`href="(${file}[^"]*)"`))[1]}"`;
  return (await readFile(path.join(here, 'floor.html'), 'utf8'))
    .replace('<meta charset="utf-8">', (charset) => `${charset}\n${policy}`)
    .replace('href="/page.css"', named('page.css'))
    .replace('href="/QuandrelaSans.woff2"', named('QuandrelaSans.woff2'));
}

const wanted = process.env.QUANDRELA_BROWSERS?.split(',');
const results = {};
for (const [label, { name, options }] of Object.entries(VARIANTS)) {
  if (wanted && !wanted.includes(name)) continue;
  const browser = await launch(name, options);
  const site = await serve();
  const recorded = await record(browser, site.origin);
  const floorSite = await serve({ folders: { '/floor/': here },
    files: { '/floor/floor.html': await floorPage(), '/floor/frames.json': Buffer.from(JSON.stringify(recorded)) } });
  const tracing = name === 'chromium';  // WebDriver BiDi has no tracing
  const urls = { game: `${site.origin}/?seed=${SEED}`, floor: `${floorSite.origin}/floor/floor.html`,
    frames: `${floorSite.origin}/floor/floor.html?only=frames` };
  const runs = { game: [], floor: [], frames: [] };
  const starts = { game: [], floor: [], frames: [] };  // each run's load, and the loads alone
  for (let run = 0; run < RUNS; run++) {
    for (let k = 0; k < KINDS.length; k++) {
      const kind = KINDS[(run + k) % KINDS.length];
      runs[kind].push(await measure(browser, urls[kind], tracing));
      starts[kind].push(runs[kind].at(-1));
      process.stderr.write(`${label}: ${kind} run ${run + 1} done\n`);
    }
  }
  for (let i = 0; i < LOADS; i++) {
    for (let k = 0; k < KINDS.length; k++) {
      const kind = KINDS[(i + k) % KINDS.length];
      const { context, loaded } = await load(browser, urls[kind]);
      await context.close();
      starts[kind].push(loaded);
    }
  }
  await browser.close();
  site.server.close();
  floorSite.server.close();
  results[label] = { runs, starts };
}

// One row a figure, for each browser: the game, the fair floor, their ratio, the frames-only
// floor, and whether the target holds.
const rows = [];
for (const [label, { runs, starts }] of Object.entries(results)) {
  const row = (figure, values, target, holds) => rows.push(`| ${label} | ${figure} | ${values.join(' | ')} | ${target} | ${holds ? 'yes' : 'NO'} |`);
  const against = (figure, of, unit, digits, limit, samples = runs) => {
    const [game, floor, frames] = KINDS.map((kind) => median(samples[kind].map(of)));
    if (Number.isNaN(game)) {
      rows.push(`| ${label} | ${figure} | – | – | – | – | not measurable here | – |`);
      return;
    }
    const ratio = ratioOf(game, floor);
    const values = [`${game.toFixed(digits)} ${unit}`, `${floor.toFixed(digits)} ${unit}`, ratio.toFixed(2),
      `${frames.toFixed(digits)} ${unit}`];
    if (limit === undefined) rows.push(`| ${label} | ${figure} | ${values.join(' | ')} | none | – |`);
    else row(figure, values, `game ÷ floor ≤ ${limit.toFixed(2)}`, ratio <= limit);
  };
  against('script per turn', (r) => (r.work ? r.work.script / TURNS : NaN), 'ms', 3, 1.10);
  against('rendering per turn', (r) => (r.work ? r.work.rendering / TURNS : NaN), 'ms', 3, 1.10);
  against('script of the first turn, with its click', (r) => (r.work ? r.work.first.script : NaN), 'ms', 3);
  against('rendering of the first turn, with its click', (r) => (r.work ? r.work.first.rendering : NaN), 'ms', 3);
  against('start-up to the first frame', (r) => r.firstFrame, 'ms', 1, 1.25, starts);
  const [bytes, floorBytes, framesBytes] = KINDS.map((kind) => median(starts[kind].map((r) => r.bytes)));
  row('bytes to the first frame, compressed', [`${bytes} B`, `${floorBytes} B`, ratioOf(bytes, floorBytes).toFixed(2),
    `${framesBytes} B`], '≤ 48,000 B', bytes <= 48000);
  const share = (kind) => {
    const all = runs[kind].flatMap((r) => r.inTime);
    return all.filter(Boolean).length / all.length;
  };
  const [inTime, floorInTime, framesInTime] = KINDS.map(share);
  row('ticks drawn in the first frame at or after their moment', [`${(100 * inTime).toFixed(1)} %`,
    `${(100 * floorInTime).toFixed(1)} %`, ratioOf(inTime, floorInTime).toFixed(2), `${(100 * framesInTime).toFixed(1)} %`],
  '≥ 99 %', inTime >= 0.99);
  const late = (kind) => runs[kind].flatMap((r) => r.late);
  for (const [figure, p, target] of [['timeout lateness, median', 0.5, 1], ['timeout lateness, 95th percentile', 0.95, 4]]) {
    const [game, floor, frames] = KINDS.map((kind) => percentile(late(kind), p));
    row(figure, [`${game.toFixed(2)} ms`, `${floor.toFixed(2)} ms`, ratioOf(game, floor).toFixed(2), `${frames.toFixed(2)} ms`],
      `≤ ${target} ms`, game <= target);
  }
}
const section = `<!-- web bench -->
## In the browser

Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC by \`bench/web/bench.mjs\` on ${availableParallelism()} cores: ${RUNS} runs of the game's page and of each floor page, alternating, ${PLAYED} turns each, in a fresh context of the browser (no cache, no service worker), real time, in a page of 430 × 480 at one device pixel a pixel. The floor does with plain JavaScript, on the game's timeline and under the game's page's security policy, what the game's page must do, as recorded from the game in the same browser: the page as built, the same canvas frames, and the same changes to the same nodes for screen readers (the captions changing at each scroll, the live region's words, the focus) and to the tab's title, in the same animation frames, loading the same font; no WebAssembly, no rules. The frames-only floor draws the frames alone, without the nodes and the words. The targets are judged against the fair floor, with Chromium's accessibility off (as for most players) and on (\`--force-renderer-accessibility\`, as when a screen reader runs). Start-up ends in the task after the animation frame in which the window first shows, once that frame is laid out and painted. The first click comes ${SETTLE_MS / 1000} s after that, once the page is done loading, as a player's does; its turn, in which the browser still compiles what runs for the first time, is shown on its own, from the click to ${FIRST_TURN_MS - TURN_MS} ms after the first scroll, and the turns per turn are counted from then, as on the desktop. Medians of the runs, and for start-up and bytes of each run's load and ${LOADS} more cold loads of each page, alternating; the ticks and the lateness over every tick of every run.

| browser | figure | game | floor | game ÷ floor | frames-only floor | target | holds |
|---|---|---|---|---|---|---|---|
${rows.join('\n')}
<!-- end of web bench -->
`;
let markdown = '';
try { markdown = await readFile(MARKDOWN, 'utf8'); } catch { /* a new file */ }
const kept = markdown.replace(/<!-- web bench -->[\s\S]*<!-- end of web bench -->\n?/, '');
await writeFile(MARKDOWN, kept.trimEnd() + '\n\n' + section);
process.stdout.write(section);
