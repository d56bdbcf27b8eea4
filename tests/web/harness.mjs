// The game's page in a real browser, driven as a player drives it: a static server for the site,
// the browsers, and what a test needs of the page.
import { createServer } from 'node:http';
import { readFile, access } from 'node:fs/promises';
import { constants } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.QUANDRELA_SITE || path.join(here, '../../build-web/site');
const FIXTURES = path.join(here, '../qt/fixtures');
const CLOCK = readFile(path.join(here, 'clock.js'), 'utf8');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The browsers the page is proved in: Debian's own.
export const BROWSERS = {
  chromium: { browser: 'chrome', executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-dev-shm-usage'] },
  firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', protocol: 'webDriverBiDi' },
};

// Serves the site, the desktop's pictures under /fixtures/ and any other folders or files asked
// for, on the loopback; compressed for a client that takes gzip, as a static host serves it, and
// where asked kept fresh in the browser's cache for maxAge seconds, as most hosts have it. Each
// body is compressed once: compressing it at every request would take the cores the browser runs
// on while it waits. files may change as it serves, a new build deployed in place; while
// site.hanging is set, every request is taken and never answered, as on a connection that has
// gone silent.
export async function serve({ folders = {}, files = {}, maxAge = null } = {}) {
  const roots = { ...folders, '/fixtures/': FIXTURES, '/': SITE };
  const compressed = new Map();  // by path: the body and its gzip
  const gzipOf = (key, body) => {
    const known = compressed.get(key);
    if (known && Buffer.from(known.body).equals(Buffer.from(body))) return known.gzip;
    const gzip = gzipSync(body);
    compressed.set(key, { body, gzip });
    return gzip;
  };
  const site = { hanging: false };
  const server = createServer(async (request, response) => {
    if (site.hanging) return;
    const url = new URL(request.url, 'http://localhost');
    const prefix = Object.keys(roots).find((p) => url.pathname.startsWith(p));
    const name = path.normalize(url.pathname.slice(prefix.length) || 'index.html');
    if (name.startsWith('..')) { response.writeHead(403).end(); return; }
    try {
      const body = files[url.pathname] ?? await readFile(path.join(roots[prefix], name));
      const headers = { 'content-type': TYPES[path.extname(name)] || 'application/octet-stream' };
      const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      if (gzip) headers['content-encoding'] = 'gzip';
      if (maxAge !== null) headers['cache-control'] = `max-age=${maxAge}`;
      response.writeHead(200, headers);
      response.end(gzip ? gzipOf(url.pathname, body) : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return Object.assign(site, { server, origin: `http://127.0.0.1:${server.address().port}` });
}

export async function launch(name, { executablePath, ...options } = BROWSERS[name]) {
  try {
    await access(executablePath, constants.X_OK);
  } catch {
    throw new Error(`${name} is not installed at ${executablePath}: run scripts/setup test`);
  }
  return puppeteer.launch({ executablePath, headless: true, timeout: 60000, ...options });
}

// A fresh game in a new page, on the board dealt by the seed, in virtual time unless asked for
// real time.
export async function openGame(browser, origin, { seed = 4321, scale = 1, width = 430, height = 480,
  touch = false, realTime = false, query = '', languages = null } = {}) {
  const page = await newPage(browser, { scale, width, height, touch, realTime, languages });
  await page.goto(`${origin}/?seed=${seed}${query}`);
  try {
    await page.waitForFunction(() => document.querySelector('.window')?.hidden === false,
      { timeout: 20000 });
  } catch (error) {
    const state = await page.evaluate(() => ({
      windows: document.querySelectorAll('.window').length, title: document.title,
      started: typeof Module?._quandrela_start, fonts: document.fonts.status,
      visibility: document.visibilityState, cannot: document.getElementById('cannot').textContent,
    })).catch((why) => String(why));
    throw new Error(`the game's window did not show: ${JSON.stringify(state)}`, { cause: error });
  }
  return new Game(page);
}

// A page of the browser (or of a context of it), in virtual time unless asked for real time,
// before it loads anything; with the player's languages (navigator.languages) where given.
// The default page is a little wider than the window, which shows there at one device pixel a
// client pixel.
export async function newPage(browser, { scale = 1, width = 430, height = 480, touch = false,
  realTime = false, languages = null } = {}) {
  const page = await browser.newPage();
  await page.bringToFront();  // a page in the background gets no frames, so draws nothing
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch });
  if (!realTime) await page.evaluateOnNewDocument(await CLOCK);
  if (languages) {
    await page.evaluateOnNewDocument((asked) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => asked });
      Object.defineProperty(Navigator.prototype, 'language', { get: () => asked[0] });
    }, languages);
  }
  return page;
}

export class Game {
  constructor(page) { this.page = page; }

  // The next two frames have been drawn.
  async settle() {
    await this.page.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  async advance(ms) {
    await this.page.evaluate((t) => window.__clock.advance(t), ms);
    await this.settle();
  }

  // The captions of the board's cells, bottom row first, as the page's screen readers find them.
  board() {
    return this.page.evaluate(() => {
      const origin = document.querySelector('.window canvas').getBoundingClientRect();
      const rows = [...Array(5)].map(() => Array(8).fill(null));
      for (const node of document.querySelectorAll('.window .node')) {
        const r = node.getBoundingClientRect();
        const column = (Math.round(r.left - origin.left) - 86) / 28;
        const row = (134 - Math.round(r.top - origin.top)) / 16;
        if (Number.isInteger(column) && Number.isInteger(row) && column >= 0 && column < 8
            && row >= 0 && row < 5 && Math.round(r.width) === 30) rows[row][column] = node.textContent;
      }
      return rows;
    });
  }

  // From now on, for each event of the type, whether the page kept the browser from its default.
  watchDefaults(type) {
    return this.page.evaluate((t) => {
      window.defaults = { ...window.defaults, [t]: [] };
      addEventListener(t, (e) => window.defaults[t].push(e.defaultPrevented));
    }, type);
  }

  defaults(type) { return this.page.evaluate((t) => window.defaults[t], type); }

  // The score as the page's screen readers find it, in its place at (226, 54).
  score() {
    return this.page.evaluate(() => {
      const origin = document.querySelector('.window canvas').getBoundingClientRect();
      return [...document.querySelectorAll('.window .node')].find((node) => {
        const r = node.getBoundingClientRect();
        return Math.round(r.left - origin.left) === 226 && Math.round(r.top - origin.top) === 54;
      }).textContent;
    });
  }

  title() { return this.page.evaluate(() => document.title); }
  heard() { return this.page.evaluate(() => document.getElementById('heard').textContent); }

  // Where a point of the client area is in the page.
  async at(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.querySelector('.window canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, scale: r.width / 387 };
    });
    return { x: box.left + (x + 0.5) * box.scale, y: box.top + (y + 0.5) * box.scale };
  }

  async click(x, y) {
    const point = await this.at(x, y);
    await this.page.mouse.click(point.x, point.y);
    await this.settle();
  }

  async key(name) {
    await this.page.keyboard.press(name);
    await this.settle();
  }

  // The canvas against a picture of the desktop's window, at a whole number of device pixels a
  // pixel of it: how many pixels differ off the captions' lines, and for each caption how far
  // its ink has moved and how much it has changed.
  compare(fixture, scale = 1) {
    return this.page.evaluate(compareInPage, `/fixtures/${fixture}.png`, scale);
  }
}

// Runs in the page. A caption's line is the 13 rows of its text box across the label, inside its
// border; its ink is how far each pixel is from the label's commonest colour there. At a scale n,
// each pixel of the picture is n x n of the canvas.
async function compareInPage(url, n) {
  const canvas = document.querySelector('.window canvas');
  const image = new Image();
  image.src = url;
  await image.decode();
  const width = image.width;
  const height = image.height;
  const scratch = document.createElement('canvas');
  Object.assign(scratch, { width, height });
  const context = scratch.getContext('2d', { willReadFrequently: true });
  context.drawImage(image, 0, 0);
  const want = context.getImageData(0, 0, width, height).data;
  if (canvas.width !== width * n || canvas.height !== height * n) {
    return { size: [canvas.width / n, canvas.height / n], want: [width, height] };
  }
  const device = canvas.getContext('2d').getImageData(0, 0, width * n, height * n).data;
  const origin = canvas.getBoundingClientRect();
  const perPage = origin.width / width;  // page pixels a pixel of the picture
  const lines = [];
  for (const node of document.querySelectorAll('.window .node')) {
    const name = node.getAttribute('role') === 'group' ? node.getAttribute('aria-label') : node.textContent;
    if (node.closest('[hidden]') || !name.trim()) continue;
    const r = node.getBoundingClientRect();
    const left = Math.round((r.left - origin.left) / perPage);
    const top = Math.round((r.top - origin.top) / perPage);
    const bordered = want[(top * width + left) * 4] === 0 && want[(top * width + left) * 4 + 1] === 0;
    const inset = bordered ? 1 : 0;
    const w = Math.round(r.width / perPage);
    const h = Math.round(r.height / perPage);
    lines.push({ name, left: left + inset, top: top + inset, right: left + w - inset,
      bottom: Math.min(top + inset + 13, top + h - inset) });
  }
  // A pixel of the picture whose n x n canvas pixels are all one colour has that colour; one
  // that is not matches nothing.
  const got = new Int16Array(width * height * 4).fill(-1);
  const mean = new Float64Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4;
      let same = true;
      for (let dy = 0; dy < n; dy++) {
        for (let dx = 0; dx < n; dx++) {
          const d = (((y * n + dy) * width * n) + x * n + dx) * 4;
          for (let c = 0; c < 3; c++) {
            same &&= device[d + c] === device[(y * n * width * n + x * n) * 4 + c];
            mean[o + c] += device[d + c] / (n * n);
          }
        }
      }
      if (same) for (let c = 0; c < 3; c++) got[o + c] = device[(y * n * width * n + x * n) * 4 + c];
    }
  }
  const onLine = new Uint8Array(width * height);
  for (const line of lines) {
    for (let y = line.top; y < line.bottom; y++) {
      for (let x = line.left; x < line.right; x++) onLine[y * width + x] = 1;
    }
  }
  let offLine = 0;
  const firstOff = [];
  for (let i = 0; i < width * height; i++) {
    if (onLine[i]) continue;
    const o = i * 4;
    if (got[o] !== want[o] || got[o + 1] !== want[o + 1] || got[o + 2] !== want[o + 2]) {
      offLine++;
      if (firstOff.length < 5) firstOff.push([i % width, Math.floor(i / width)]);
    }
  }
  function ink(data, line) {
    const counts = new Map();
    for (let y = line.top; y < line.bottom; y++) {
      for (let x = line.left; x < line.right; x++) {
        const o = (y * width + x) * 4;
        const key = (data[o] << 16) | (data[o + 1] << 8) | data[o + 2];
        counts.set(key, (counts.get(key) || 0) + 1);
      }
    }
    const ground = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    const g = [ground >> 16, (ground >> 8) & 255, ground & 255];
    let total = 0; let sx = 0; let sy = 0;
    for (let y = line.top; y < line.bottom; y++) {
      for (let x = line.left; x < line.right; x++) {
        const o = (y * width + x) * 4;
        const weight = Math.max(Math.abs(data[o] - g[0]), Math.abs(data[o + 1] - g[1]),
          Math.abs(data[o + 2] - g[2])) / 255;
        total += weight; sx += weight * x; sy += weight * y;
      }
    }
    return { total, x: total ? sx / total : 0, y: total ? sy / total : 0 };
  }
  const captions = lines.map((line) => {
    const a = ink(mean, line);
    const b = ink(want, line);
    return { name: line.name, dx: a.x - b.x, dy: a.y - b.y, ink: b.total ? a.total / b.total : (a.total ? Infinity : 1) };
  });
  return { size: [width, height], offLine, firstOff, captions };
}
