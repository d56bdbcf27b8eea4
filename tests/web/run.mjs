// The game's page in each of Debian's browsers, played as a player plays it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { BROWSERS, SITE, launch, newPage, openGame, serve } from './harness.mjs';

// Cells of the board: the top left corner of row (0 = bottom) and column (0 = left), 30 x 17.
const cell = (row, column) => [86 + 28 * column, 134 - 16 * row];
const centre = ([x, y], width = 30, height = 17) => [x + Math.floor(width / 2), y + Math.floor(height / 2)];
const PAUSE = centre([98, 182], 40);
const CONTINUE = centre([146, 182], 52);
const EXIT = centre([206, 182], 27);
const BOTTOM_LEVEL = centre([18, 134], 69);

// Browsers draw glyphs with their own anti-aliasing and place them at fractions of a pixel,
// where Qt puts each caption on a whole pixel; the glyphs' pixels differ while their place and
// weight do not. So every pixel off the captions' lines must be the desktop's, and each
// caption's ink must lie within 1.5 px of the desktop's and weigh the same within 15 %.
function assertLooksLikeTheDesktop(result, moment) {
  assert.deepEqual(result.size, [387, 262], `${moment}: the client area's size`);
  assert.equal(result.offLine, 0, `${moment}: pixels off the captions differ, first at ${JSON.stringify(result.firstOff)}`);
  for (const caption of result.captions) {
    const where = `${moment}: caption "${caption.name}"`;
    assert.ok(Math.abs(caption.dx) <= 1.5 && Math.abs(caption.dy) <= 1.5,
      `${where} has moved by ${caption.dx.toFixed(2)}, ${caption.dy.toFixed(2)}`);
    assert.ok(caption.ink >= 0.85 && caption.ink <= 1.15, `${where} weighs ${caption.ink.toFixed(2)} of the desktop's`);
  }
}

// Page sizes in page pixels, with device pixels a page pixel; the first is one device pixel a
// client pixel, against which the others are measured. Among them the commonest phones', and
// Ctrl + at 150 % on a desktop of 1280 x 800 (853 x 533 page pixels, 1.5 device pixels each).
const PAGE_SIZES = [[430, 480, 1], [320, 480, 1], [320, 480, 2], [390, 844, 3], [844, 390, 3],
  [800, 600, 1], [1280, 800, 1], [412, 823, 1.75], [360, 780, 1.5], [700, 500, 1], [853, 533, 1.5]];
// The window's size with its frame, in client pixels.
const OUTER = [395, 289];

// The shown controls' places, in the order a sighted player reads the window: the group's title,
// the message, the header row, the board from level 5 down to level 1 with each row's level
// first, the countdown, and Pause, Continue and Exit on their band.
const READING_ORDER = [
  [10, 8], [18, 24], [18, 54], [86, 54], [226, 54],
  ...[4, 3, 2, 1, 0].flatMap((row) => [[18, 134 - 16 * row], ...[...Array(8).keys()].map((c) => cell(row, c))]),
  [18, 150], [50, 154],  // the countdown's band, and the countdown, one meter
  [18, 172], [98, 182], [146, 182], [206, 182],
];

// Runs in the page: where the canvas lies in device pixels, the window's box, and the runs of
// black (start, width) down a column inside the level labels and across the bottom row.
function measureTheWindow() {
  const canvas = document.querySelector('.window canvas');
  const box = canvas.getBoundingClientRect();
  const outer = document.querySelector('.window').getBoundingClientRect();
  const k = devicePixelRatio;
  const { width, height } = canvas;
  const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  const black = (x, y) => { const o = (y * width + x) * 4; return data[o] + data[o + 1] + data[o + 2] === 0; };
  // A line is a run of black narrower than three client pixels: a black cell is no line.
  const runs = (count, isBlack) => {
    const found = [];
    for (let i = 0; i < count; i++) {
      if (!isBlack(i)) continue;
      if (found.length && found.at(-1)[0] + found.at(-1)[1] === i) found.at(-1)[1]++;
      else found.push([i, 1]);
    }
    return found.filter(([, w]) => w < 3 * width / 387);
  };
  const column = Math.floor(84.5 * width / 387);  // inside the level labels, right of their captions
  const down = runs(height, (y) => black(column, y));
  // The eighth line down is the bottom row's lower border: from the message's top, the header's
  // and each row's top.
  const lower = down[7] ?? [height, 0];
  const across = runs(width, (x) => black(x, lower[0] - 1));
  return { left: box.left * k, top: box.top * k, shown: [box.width * k, box.height * k],
    backing: [width, height], down, across,
    outer: { left: outer.left, top: outer.top, right: outer.right, bottom: outer.bottom,
      width: outer.width, height: outer.height },
    help: document.querySelector('#help summary').getBoundingClientRect().toJSON() };
}

// Runs in the page: the language of the page, of its live region and of the window's controls,
// the close box's name, and the catalogues the page fetched.
function spokenLanguages() {
  return {
    page: document.documentElement.lang,
    heard: document.getElementById('heard').closest('[lang]').lang,
    window: document.querySelector('.window .node').closest('[lang]').lang,
    close: document.querySelector('.window .close').getAttribute('aria-label'),
    catalogues: performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)
      .filter((path) => path.startsWith('/locale/')),
  };
}

// Runs in the page before it loads: the size of the WebAssembly the page compiles.
function recordTheBuild() {
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (source, imports) => Promise.resolve(source).then((response) => {
    response.clone().arrayBuffer().then((bytes) => { window.__wasmBytes = bytes.byteLength; });
    return streaming.call(WebAssembly, response, imports);
  });
  const whole = WebAssembly.instantiate;
  WebAssembly.instantiate = (bytes, imports) => {
    if (bytes instanceof ArrayBuffer || ArrayBuffer.isView(bytes)) window.__wasmBytes = bytes.byteLength;
    return whole.call(WebAssembly, bytes, imports);
  };
}

// Runs in the page: what of each file of the build the page has, and the build it keeps.
async function theBuild() {
  return { css: getComputedStyle(document.getElementById('desk')).getPropertyValue('--build').trim() || null,
    page: window.__build ?? null, glue: window.__glue ?? null, wasm: window.__wasmBytes,
    kept: (await caches.keys()).join() };
}

// The site's files changed as another build changes them: the style, the page's script, the
// game's script and its WebAssembly (a custom section of 100 bytes more), the page that names
// them by their contents, and the worker, named for the build.
async function aNewBuild() {
  const site = (name) => readFile(path.join(SITE, name));
  const wasm = await site('quandrela.wasm');
  const page = String(await site('index.html'))
    .replace(/((page\.css|page\.js|quandrela\.js|quandrela\.wasm)\?v=)\w+/g, '$1build2');
  const section = Buffer.concat([Buffer.from([0, 107, 6]), Buffer.from('build2'), Buffer.alloc(100)]);
  return {
    '/': Buffer.from(page),
    '/index.html': Buffer.from(page),
    '/page.css': Buffer.concat([await site('page.css'), Buffer.from('\n#desk{--build:"2"}\n')]),
    '/page.js': Buffer.concat([await site('page.js'), Buffer.from('\nwindow.__build = 2;\n')]),
    '/quandrela.js': Buffer.concat([await site('quandrela.js'), Buffer.from('\nwindow.__glue = 2;\n')]),
    '/quandrela.wasm': Buffer.concat([wasm, section]),
    '/sw.js': Buffer.from(String(await site('sw.js')).replace(/quandrela-[0-9a-f]+/, 'quandrela-build2')),
  };
}

const AXE = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const { server, origin } = await serve();
after(() => server.close());

it('says in one line that a browser is not installed', async () => {
  await assert.rejects(launch('chromium', { executablePath: '/nonexistent/chromium' }),
    /^Error: chromium is not installed at \/nonexistent\/chromium: run scripts\/setup test$/);
});

for (const name of (process.env.QUANDRELA_BROWSERS || Object.keys(BROWSERS).join(',')).split(',')) {
  describe(name, () => {
    let browser;
    before(async () => { browser = await launch(name); });
    after(async () => { await browser?.close(); });

    const game = async (options) => openGame(browser, origin, options);

    it('draws each moment of a game as the desktop draws the same board', async () => {
      const g = await game();
      assertLooksLikeTheDesktop(await g.compare('window_at_start'), 'at start');
      await g.click(185, 142);  // column 3
      assertLooksLikeTheDesktop(await g.compare('window_after_first_click'), 'after the first click');
      await g.key('ArrowLeft');
      assertLooksLikeTheDesktop(await g.compare('window_after_move'), 'after a move');
      await g.advance(3700);
      assertLooksLikeTheDesktop(await g.compare('window_after_turn'), 'after a turn');
      await g.advance(1500);
      await g.click(...PAUSE);
      assertLooksLikeTheDesktop(await g.compare('window_after_pause'), 'after a pause');
      await g.page.close();
    });

    it('shows the window as large as the page holds it, on whole device pixels, every line kept', async () => {
      let atOne;
      for (const [width, height, scale] of PAGE_SIZES) {
        const where = `${width} x ${height} at ${scale}`;
        const g = await game({ width, height, scale, touch: scale > 2 });
        const seen = await g.page.evaluate(measureTheWindow);
        atOne ??= seen;
        const k = seen.backing[0] / 387;  // device pixels a client pixel
        // Browsers lay a page out in 1/60 or 1/64 of a page pixel, and paint on whole device pixels.
        const unit = (2 * scale) / 60;
        const near = (v) => Math.abs(v - Math.round(v)) < unit;
        assert.ok(near(seen.left) && near(seen.top), `${where}: the canvas at ${seen.left}, ${seen.top}`);
        assert.ok(Math.abs(seen.shown[0] - seen.backing[0]) < unit
          && Math.abs(seen.shown[1] - seen.backing[1]) < unit, `${where}: ${seen.backing} shown over ${seen.shown}`);
        // The room is the page above the line that tells how to play, which lies under the window.
        const room = seen.help.top;
        assert.ok(seen.help.bottom <= height + 0.01 && seen.outer.bottom <= seen.help.top + 0.01,
          `${where}: how to play at ${JSON.stringify(seen.help)}, under the window`);
        assert.ok(seen.outer.right <= width + 0.01 && seen.outer.bottom <= room + 0.01
          && seen.outer.left >= 0 && seen.outer.top >= 0, `${where}: the window at ${JSON.stringify(seen.outer)}`);
        // As large as the room holds, but where a whole number of device pixels a pixel comes
        // within a tenth of that: then that, the desktop's picture.
        const roomHeight = height - seen.help.height;
        const most = Math.min((width * scale) / OUTER[0], (roomHeight * scale) / OUTER[1]);
        if (Math.floor(most) >= 0.9 * most) {
          assert.equal(k, Math.floor(most), `${where}: ${k} device pixels a pixel, not the whole number within a tenth of the room`);
        } else {
          assert.ok(seen.outer.width >= 0.98 * width || seen.outer.height >= 0.98 * roomHeight,
            `${where}: the window (${seen.outer.width} x ${seen.outer.height}) fills the page one way`);
        }
        // A one-pixel line is as wide everywhere, at least a device pixel, and none is lost: down
        // the level column and across the bottom row, as many as at one device pixel a pixel.
        for (const [along, runs] of [['down the level column', seen.down], ['across the bottom row', seen.across]]) {
          assert.equal(runs.length, along.startsWith('down') ? atOne.down.length : atOne.across.length,
            `${where}: the lines ${along}: ${JSON.stringify(runs)}`);
          assert.equal(new Set(runs.map(([, w]) => w)).size, 1, `${where}: the lines ${along} differ: ${JSON.stringify(runs)}`);
          assert.ok(runs[0][1] >= 1 && (!Number.isInteger(k) || runs[0][1] === k), `${where}: ${along}`);
        }
        if (Number.isInteger(k)) assertLooksLikeTheDesktop(await g.compare('window_at_start', k), where);
        await g.page.close();
      }
    });

    it('follows the page as it is resized, never showing a half-drawn window, and keeps its own size when asked', async () => {
      const g = await game();
      await g.page.evaluate(() => {
        addEventListener('resize', () => {
          const canvas = document.querySelector('.window canvas');
          window.drawnAtResize = [canvas.width, [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data]];
        });
      });
      await g.page.setViewport({ width: 800, height: 640 });
      await g.settle();
      const [width, pixels] = await g.page.evaluate(() => window.drawnAtResize);
      assert.equal(width, 774, 'the window at twice its size');
      const now = await g.page.evaluate(() => {
        const canvas = document.querySelector('.window canvas');
        return [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data];
      });
      assert.ok(pixels.length === now.length && pixels.every((v, i) => v === now[i]), 'whole as the resize ends');
      assertLooksLikeTheDesktop(await g.compare('window_at_start', 2), 'resized');
      await g.page.close();
      const own = await game({ width: 1280, height: 800, query: '&size=own' });
      assertLooksLikeTheDesktop(await own.compare('window_at_start'), 'at its own size');
      await own.page.close();
    });

    // Only Chromium lets a page be put in a high-contrast scheme, as Windows' puts Chromium and
    // Edge; Firefox keeps a page's own colours there.
    it('keeps the window as drawn in a high-contrast scheme, its close box in the scheme\'s colours',
      { skip: name !== 'chromium' && 'no forced colours to emulate' }, async () => {
        const g = await game();
        await g.click(...centre(cell(0, 3)));
        const cdp = await g.page.createCDPSession();
        const [box, close] = await g.page.evaluate(() => ['.window', '.window .close'].map((s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return { x: r.left, y: r.top, width: r.width, height: r.height };
        }));
        // The window left of the close box, and below the title bar, as pictures.
        const parts = [{ ...box, width: close.x - box.x }, { ...box, y: close.y + close.height, height: box.y + box.height - close.y - close.height }];
        const pictures = () => Promise.all(parts.map((clip) => g.page.screenshot({ clip })));
        const colours = (clip) => g.page.screenshot({ clip, encoding: 'base64' }).then((png) => g.page.evaluate(async (data) => {
          // Decoded from its bytes: the page's policy loads no image from a data: address.
          const bytes = Uint8Array.from(atob(data), (ch) => ch.charCodeAt(0));
          const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
          const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
          c.drawImage(image, 0, 0);
          const d = c.getImageData(0, 0, image.width, image.height).data;
          const seen = new Set();
          for (let i = 0; i < d.length; i += 4) seen.add(`rgb(${d[i]}, ${d[i + 1]}, ${d[i + 2]})`);
          return [...seen];
        }, png));
        const normal = await pictures();
        await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
        await g.settle();
        assert.ok(await g.page.evaluate(() => matchMedia('(forced-colors: active)').matches));
        const forced = await pictures();
        forced.forEach((picture, i) => assert.ok(picture.equals(normal[i]), `part ${i} of the window as drawn`));
        const scheme = await g.page.evaluate(() => {
          const probe = document.body.appendChild(document.createElement('span'));
          probe.style.cssText = 'forced-color-adjust: none; color: ButtonText; background: ButtonFace';
          const { color, backgroundColor } = getComputedStyle(probe);
          probe.remove();
          return [color, backgroundColor];
        });
        assert.notEqual(scheme[0], scheme[1]);
        const inClose = await colours({ x: close.x + 2, y: close.y + 2, width: close.width - 4, height: close.height - 4 });
        for (const colour of scheme) assert.ok(inClose.includes(colour), `the close box shows ${colour}: ${inClose.slice(0, 8)}`);
        await g.page.close();
      });

    it("gives no menu, selection or gesture of the browser's over the window: a right or middle click does nothing and the next left click plays", async () => {
      const g = await game();
      await g.watchDefaults('contextmenu');
      const bottom = await g.at(...centre(cell(0, 3)));
      await g.page.mouse.click(bottom.x, bottom.y, { button: 'right' });
      await g.page.mouse.click(bottom.x, bottom.y, { button: 'middle' });
      await g.settle();
      assert.equal(await g.title(), 'Save_', 'neither chose a column');
      await g.click(...centre(cell(0, 3)));
      assert.equal(await g.title(), '3', 'the next left click plays');
      const bar = await g.at(100, -12);  // the title bar
      await g.page.mouse.click(bar.x, bar.y, { count: 3 });
      await g.page.mouse.click(4, 4, { button: 'right' });  // the page beside the window
      assert.deepEqual(await g.defaults('contextmenu'), [true, false], 'a menu beside the window only');
      assert.equal(await g.page.evaluate(() => getSelection().toString()), '', 'nothing selected');
      await g.page.close();
    });

    it('keeps every key that a browser lets a page keep, F1 among them, and leaves the browser its own', async () => {
      const g = await game();
      await g.watchDefaults('keydown');
      const keys = [['F1', '112'], ['F3', '114'], ['F7', '118'],
        ["'", '222'], ['Backspace', '8'], ['ArrowDown', '40'], ['PageDown', '34'], ['Home', '36'],
        [' ', '32'], ['a', '65'], ['F6', '117']];
      for (const [key, code] of keys) {
        await g.key(key);
        assert.equal(await g.title(), code, key);
      }
      assert.deepEqual(await g.defaults('keydown'), keys.map(([key]) => key !== 'F6'),
        'F6 goes on to the browser, which takes the keyboard to its address bar');
      await g.click(...centre(cell(0, 3)));
      await g.key('ArrowLeft');
      assert.equal(await g.title(), '2', 'the game still has the keyboard');
      // The browser's own keys, as events the page sees, so that the test's page stays as it is.
      const browsers = await g.page.evaluate(() => [['F5'], ['F11'], ['F12'], ['r', { ctrlKey: true }],
        ['ArrowLeft', { altKey: true }], ['f', { metaKey: true }]].map(([key, more]) => {
        const event = new KeyboardEvent('keydown', { key, cancelable: true, ...more });
        dispatchEvent(event);
        return event.defaultPrevented;
      }));
      assert.deepEqual(browsers, [false, false, false, false, false, false]);
      await g.page.close();
    });

    it('takes the keyboard alone through the thirteen buttons, presses Pause, and lets Tab leave the window', async () => {
      const g = await game();
      await g.key('ArrowRight');  // the clock runs
      const focused = () => g.page.evaluate(() => {
        const node = document.activeElement;
        return node && node.classList.contains('node') ? node.textContent.trim() : null;
      });
      const reached = [];
      for (let i = 0; i < 13; i++) {
        await g.key('Tab');
        reached.push(await focused());
      }
      assert.equal(reached.length, 13);
      assert.ok(reached.every((name) => name), `each Tab reaches a button: ${reached}`);
      assert.deepEqual(reached.slice(-3), ['Pause', 'Continue', 'Exit']);
      assert.equal(await g.title(), '9', 'every key keeps its code in the title');
      await g.page.keyboard.down('Shift');
      await g.key('Tab');
      await g.key('Tab');
      await g.page.keyboard.up('Shift');
      assert.equal(await focused(), 'Pause');
      const ring = await g.page.evaluate(() => {
        const canvas = document.querySelector('.window canvas');
        const k = canvas.width / 387;
        const at = (x, y) => [...canvas.getContext('2d').getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data.slice(0, 3)];
        return [at(98 + 1.5, 182 + 8.5), at(98 + 2.5, 182 + 8.5)];
      });
      assert.deepEqual(ring, [[255, 255, 255], [0, 0, 0]], 'the focused button wears its ring');
      await g.key(' ');
      assert.equal(await g.heard(), 'Pause', 'Space presses the button with the focus');
      await g.watchDefaults('keydown');
      await g.key('Tab');
      await g.key('Tab');
      await g.key('Tab');
      assert.deepEqual(await g.defaults('keydown'), [true, true, false], 'past Exit, the browser takes the Tab');
      assert.equal(await focused(), null, 'the keyboard has left the window');
      await g.page.close();
    });

    it('says under the window how to play and how the keyboard plays, in the player\'s language, never moving the window', async () => {
      const g = await game({ languages: ['fr-FR'] });
      await g.page.waitForFunction(() => document.querySelectorAll('#help p').length > 0);
      const place = () => g.page.evaluate(() => document.querySelector('.window').getBoundingClientRect().toJSON());
      const before = await place();
      await g.page.click('#help summary');
      const help = await g.page.evaluate(() => ({
        heading: document.querySelector('#help summary').textContent,
        lines: [...document.querySelectorAll('#help p')].map((p) => p.textContent),
        top: document.getElementById('help').getBoundingClientRect().top,
      }));
      assert.equal(help.heading, 'Comment jouer');
      assert.ok(help.lines.some((line) => line.includes('Tab') && line.includes('Entrée')), help.lines.join(' | '));
      assert.ok(help.top >= before.bottom, 'under the window');
      await g.page.evaluate(() => document.getElementById('help').scrollIntoView());
      await g.page.evaluate(() => scrollTo(0, 0));
      assert.deepEqual(await place(), before, 'the window where it was');
      await g.page.close();
    });

    it('takes a swipe over the window as an arrow, and no swipe beside it leaves or scrolls the page', async () => {
      const g = await game();
      const swipe = async (from, to) => {
        await g.page.touchscreen.touchStart(from.x, from.y);
        await g.page.touchscreen.touchMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        await g.page.touchscreen.touchMove(to.x, to.y);
        await g.page.touchscreen.touchEnd();
        await g.settle();
      };
      await g.click(...centre(cell(0, 3)));
      await swipe(await g.at(60, -12), await g.at(160, -10));  // along the title bar
      assert.equal(await g.title(), '4', 'a swipe over the frame');
      const address = await g.page.evaluate(() => [location.href, history.length]);
      await swipe({ x: 4, y: 460 }, { x: 200, y: 460 });
      await swipe({ x: 424, y: 20 }, { x: 424, y: 470 });
      assert.equal(await g.title(), '4', 'a swipe beside the window is not the game\'s');
      assert.deepEqual(await g.page.evaluate(() => [location.href, history.length, scrollX, scrollY]),
        [...address, 0, 0]);
      await g.page.close();
    });

    it('reads the window in the order a player reads it, its places as drawn', async () => {
      const g = await game();
      const read = await g.page.evaluate(() => {
        const origin = document.querySelector('.window canvas').getBoundingClientRect();
        return [...document.querySelectorAll('.window .node')].filter((n) => !n.closest('[hidden]'))
          .map((n) => { const r = n.getBoundingClientRect(); return [r.left - origin.left, r.top - origin.top]; });
      });
      assert.deepEqual(read, READING_ORDER);
      await g.page.close();
    });

    it('passes axe-core, best practices and enhanced contrast included, at start, in play and at the end', async () => {
      const g = await game({ realTime: true });  // axe-core waits on timeouts of its own
      const check = async (moment) => {
        await g.page.evaluate(AXE);
        const found = await g.page.evaluate(() => axe.run(document, {
          rules: { 'color-contrast-enhanced': { enabled: true } },
        }).then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)));
        assert.deepEqual(found, [], moment);
      };
      await check('at start');
      await g.click(...centre(cell(0, 3)));
      await check('after a first click');
      await g.click(...EXIT);
      await g.page.waitForSelector('#over:not([hidden])');
      await check('on the ending page');
      await g.page.close();
    });

    it('plays by clicks, keys and swipes, the key codes in the title', async () => {
      const g = await game();
      // Each key shows its code; an arrow then shows the column it moves to.
      await g.key('ArrowLeft');
      const left = await g.title();
      await g.key('ArrowRight');
      const right = await g.title();
      assert.notEqual(left, right);
      for (const [key, code] of [['a', '65'], ['Shift', '16'],
        ['F2', '113'], ['NumpadAdd', '107'], [' ', '32'], ['Tab', '9'], ['Escape', '27']]) {
        await g.key(key);
        assert.equal(await g.title(), code, key);
      }
      // A swipe across the board steers the column as the arrow keys do.
      const [sx, sy] = centre(cell(2, 4));
      for (const [dx, code] of [[-60, left], [60, right]]) {
        const from = await g.at(sx, sy);
        const to = await g.at(sx + dx, sy + 4);
        await g.page.touchscreen.touchStart(from.x, from.y);
        await g.page.touchscreen.touchMove(to.x, to.y);
        await g.page.touchscreen.touchEnd();
        await g.settle();
        assert.equal(await g.title(), code, `a swipe by ${dx}`);
      }
      await g.page.close();
      const fresh = await game();
      await fresh.click(...centre(cell(0, 3)));
      assert.equal(await fresh.title(), '3', 'a first click shows its column');
      await fresh.key('ArrowLeft');
      assert.equal(await fresh.title(), '2', 'a move shows the new column');
      await fresh.page.close();
    });

    // The countdown bar's segments, 32 x 8 from (50, 154), on their band: one goes at each tick.
    const segmentsLeft = (g) => g.page.evaluate(() => {
      const canvas = document.querySelector('.window canvas').getContext('2d');
      return [...Array(7).keys()].filter((i) => {
        const [r, gr, b] = canvas.getImageData(50 + 32 * i + 16, 158, 1, 1).data;
        return !(r === 244 && gr === 242 && b === 179);
      }).length;
    });

    it('makes one late tick, not a burst, after its timers were held back', async () => {
      const g = await game();
      const left = () => segmentsLeft(g);
      await g.click(...centre(cell(0, 3)));
      const [segments, board] = [await left(), await g.board()];
      await g.page.evaluate(() => window.__clock.jump(20000));
      await g.advance(0);
      assert.equal(await left(), segments - 1, 'one tick for the 20 s held back');
      assert.deepEqual(await g.board(), board, 'no turn');
      await g.page.close();
    });

    it('holds the game where it is while its tab is hidden, and goes on from there on return', async () => {
      const g = await game();
      const hide = (hidden) => g.page.evaluate((to) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => to });
        Object.defineProperty(document, 'visibilityState', { configurable: true,
          get: () => (to ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await hide(true);
      await g.advance(20000);
      await hide(false);
      await g.click(185, 142);  // column 3, a game never chosen till now
      await g.key('ArrowLeft');
      await g.advance(1000);
      const [segments, board] = [await segmentsLeft(g), await g.board()];
      await hide(true);
      await g.advance(20000);
      assert.equal(await segmentsLeft(g), segments, 'no tick while hidden');
      assert.deepEqual(await g.board(), board, 'no turn while hidden');
      await hide(false);
      await g.advance(2700);  // the rest of the turn
      assertLooksLikeTheDesktop(await g.compare('window_after_turn'), 'the turn played on return');
      await g.page.close();
    });

    it('ticks on time, never early, though the browser holds each timeout back by an eighth of its delay', async () => {
      const g = await game();
      await g.page.evaluate(() => window.__clock.holdBack(1 / 8));
      await g.click(...centre(cell(0, 3)));
      const [segments, board] = [await segmentsLeft(g), await g.board()];
      let now = 0;  // ms since the click
      const to = async (ms) => { await g.advance(ms - now); now = ms; };
      // Ticks 1 to 6 take a segment each, tick 7 fills the bar again.
      const shown = [segments, ...[1, 2, 3, 4, 5, 6].map((k) => segments - k), segments];
      for (let tick = 1; tick <= 7; tick++) {
        await to(500 * tick - 2);
        assert.equal(await segmentsLeft(g), shown[tick - 1], `no tick ${tick} before its moment`);
        await to(500 * tick + 2);
        assert.equal(await segmentsLeft(g), shown[tick], `tick ${tick} within 2 ms of its moment`);
      }
      await to(3698);
      assert.deepEqual(await g.board(), board, 'no scroll before its moment');
      await to(3702);
      assert.notDeepEqual(await g.board(), board, 'the scroll within 2 ms of its moment');
      await g.page.close();
    });

    it('says a turn, a pause and a continue in its live region', async () => {
      const g = await game();
      await g.click(...centre(cell(0, 3)));
      assert.match(await g.heard(), /^Column 3, .+, score -?\d+$/);
      await g.key('ArrowRight');
      assert.match(await g.heard(), /^Column 4, /);
      await g.click(...PAUSE);
      assert.equal(await g.heard(), 'Pause');
      await g.click(...CONTINUE);
      assert.equal(await g.heard(), 'Continue');
      await g.page.close();
    });

    it('speaks the player\'s language where it has it, the window as the game draws it', async () => {
      const g = await game({ languages: ['fr-CA', 'fr', 'en-US'] });
      assert.deepEqual(await g.page.evaluate(spokenLanguages), { page: 'fr', heard: 'fr',
        window: 'en', close: 'Fermer', catalogues: ['/locale/fr.mo'] });
      await g.click(...centre(cell(0, 3)));
      assert.match(await g.heard(), /^Colonne 3, .+, score -?\d+$/);
      await g.key('ArrowRight');
      assert.match(await g.heard(), /^Colonne 4, /);
      await g.click(...PAUSE);
      await g.click(...CONTINUE);
      assert.equal(await g.heard(), 'Reprendre');
      await g.click(...EXIT);
      await g.advance(3000);
      assert.deepEqual(await g.page.evaluate(() => [document.getElementById('over-line').textContent,
        document.getElementById('again').textContent]), ['La partie est terminée.', 'Nouvelle partie']);
      await g.page.close();
    });

    it('speaks English, fetching no catalogue, to an English player and where a catalogue cannot be had', async () => {
      const english = await game({ languages: ['en-GB', 'fr'] });
      assert.deepEqual(await english.page.evaluate(spokenLanguages), { page: 'en', heard: 'en',
        window: 'en', close: 'Close', catalogues: [] });
      await english.page.close();
      const broken = await serve({ files: { '/locale/de.mo': 'no catalogue' } });
      const g = await openGame(browser, broken.origin, { languages: ['de-DE'] });
      await g.click(...centre(cell(0, 3)));
      assert.match(await g.heard(), /^Column 3, /);
      assert.deepEqual(await g.page.evaluate(() => [document.documentElement.lang,
        document.getElementById('cannot').hidden]), ['en', true]);
      await g.page.close();
      broken.server.close();
    });

    it('shows an error in a message box and goes on, the keys the box\'s while it is open', async () => {
      const g = await game();
      await g.click(...centre(cell(0, 3)));
      await g.page.evaluate(() => {
        Page.errors.push({ title: 'quandrela', message: "'abc' is not a valid integer value", ends: false });
        Page.nextError();
      });
      const box = await g.page.evaluate(() => {
        const dialog = document.getElementById('error');
        return { open: dialog.open, title: dialog.querySelector('h2').textContent, text: dialog.querySelector('p').textContent };
      });
      assert.deepEqual(box, { open: true, title: 'quandrela', text: "'abc' is not a valid integer value" });
      await g.page.keyboard.press('a');
      assert.equal(await g.title(), '3', 'a key while the box is open is not the game\'s');
      const before = await g.page.evaluate(() => document.querySelector('.window .node').textContent);
      await g.advance(3700);
      await g.page.keyboard.press('Enter');
      await g.settle();
      assert.equal(await g.page.evaluate(() => document.getElementById('error').open), false);
      await g.key('a');
      assert.equal(await g.title(), '65');
      assert.ok(before !== undefined);
      await g.page.close();
    });

    it('ends by Exit, by the close box and by an End at once, its last picture kept with how it ended, then starts a new game in the page', async () => {
      for (const end of ['Exit', 'close box', 'End']) {
        let g;
        let endCell;
        if (end === 'End') {
          for (let seed = 1; seed < 60 && endCell === undefined; seed++) {
            g = await game({ seed });
            const column = (await g.board())[0].indexOf('End');
            if (column >= 0) endCell = column; else await g.page.close();
          }
          assert.ok(endCell !== undefined, 'a board with an End at the bottom');
        } else {
          g = await game();
          await g.click(...centre(cell(0, 3)));
        }
        const dealt = await g.board();
        const score = await g.score();
        const windows = await g.page.evaluate(() => document.querySelectorAll('.window').length);
        await g.page.evaluate(() => { window.samePage = true; });
        if (end === 'End') await g.click(...centre(cell(0, endCell)));
        else if (end === 'Exit') await g.click(...EXIT);
        else await g.page.click('.window .close');
        await g.advance(0);
        const shown = await g.page.evaluate(() => !document.getElementById('over').hidden);
        assert.ok(shown, `${end}: the ending at once`);
        await g.advance(3000);  // a screen reader's while for the last words, then the focus
        await g.page.waitForFunction(() => document.activeElement.id === 'again');
        const picture = () => g.page.evaluate(() => {
          const canvas = document.querySelector('.window canvas');
          return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.join();
        });
        const seen = await g.page.evaluate(() => ({
          window: document.querySelector('.window').hidden,
          inert: document.querySelector('.window').inert,
          over: document.getElementById('over').hidden,
          focused: document.activeElement.id,
          outcome: document.getElementById('outcome').textContent,
          alarms: Page.alarms.size,
        }));
        const outcome = end === 'End'
          ? `The game ended on End in column ${endCell}, with a score of ${score}.`
          : `You left the game with a score of ${score}.`;
        assert.deepEqual(seen, { window: false, inert: true, over: false, focused: 'again', outcome, alarms: 0 }, end);
        // Nothing of the game runs on under its last picture, nor takes a key.
        const last = await picture();
        await g.page.keyboard.press('a');
        await g.advance(8000);
        assert.notEqual(await g.title(), '65', `${end}: a key after the end`);
        assert.ok(await picture() === last, `${end}: the last picture as it was`);
        // A screen reader is told how it ended as it comes to the button, and once (Chromium's
        // tree is the one open to a test).
        if (name === 'chromium') {
          const button = (await g.page.$$('aria/New game[role="button"]'))[0];
          const snapshot = await g.page.accessibility.snapshot({ root: button });
          assert.equal(snapshot.description, `The game is over. ${outcome}`, end);
        }
        await g.page.click('#again');
        await g.page.waitForFunction(() => document.querySelector('.window:not([hidden])'), { timeout: 20000 });
        await g.settle();
        const fresh = await g.page.evaluate(() => ({ samePage: window.samePage === true,
          windows: document.querySelectorAll('.window').length, over: document.getElementById('over').hidden,
          title: document.title, heard: document.getElementById('heard').textContent }));
        assert.deepEqual(fresh, { samePage: true, windows, over: true, title: 'Save_', heard: '' }, end);
        // The same seed deals the same board; each key and each tick counted once, by the new
        // game's one listener and one clock.
        assert.deepEqual(await g.board(), dealt, `${end}: a new game on the seed's board`);
        await g.click(...centre(cell(0, 3)));
        await g.key('ArrowRight');
        assert.equal(await g.title(), '4', end);
        await g.page.close();
      }
    });

    it('plays offline once it has been loaded, in the player\'s language', async () => {
      const own = await serve();  // a server of its own, to be stopped
      const g = await openGame(browser, own.origin, { languages: ['it-IT'] });
      await g.page.evaluate(() => navigator.serviceWorker.ready);
      await g.page.waitForFunction(() => caches.match('locale/it.mo').then(Boolean), { timeout: 20000 });
      own.server.closeAllConnections();
      await new Promise((done) => own.server.close(done));
      await g.page.reload();
      assert.equal(await g.page.evaluate(() => fetch('/not-kept').then(() => 'reached', () => 'offline')),
        'offline', 'the server is out of reach');
      await g.page.waitForFunction(() => document.querySelector('.window')?.hidden === false,
        { timeout: 20000 });
      await g.click(...centre(cell(0, 3)));
      assert.equal(await g.title(), '3');
      assert.match(await g.heard(), /^Colonna 3, /);
      await g.page.close();
    });

    it('takes a new build deployed in place whole at the next load, and plays it offline after', async () => {
      const files = {};
      const own = await serve({ files, maxAge: 600 });  // fresh for ten minutes, as hosts keep files
      // A player's visit: a new tab on the game's address, left open till one build is kept,
      // the one before it gone.
      const visit = async (before = '') => {
        const page = await newPage(browser);
        try {
          await page.evaluateOnNewDocument(recordTheBuild);
          await page.goto(own.origin);
          await page.waitForFunction(() => window.__wasmBytes !== undefined, { timeout: 20000 });
          await page.evaluate(() => navigator.serviceWorker.ready);
          await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
            { timeout: 20000 }, before);
          return await page.evaluate(theBuild);
        } finally {
          await page.close();
        }
      };
      try {
        const first = await visit();
        Object.assign(files, await aNewBuild());
        const second = await visit(first.kept);
        assert.deepEqual({ ...second, kept: first.kept },
          { ...first, css: '"2"', page: 2, glue: 2, wasm: first.wasm + 109 }, 'the next visit is the new build, every file of it');
        own.server.closeAllConnections();
        await new Promise((done) => own.server.close(done));
        assert.deepEqual(await visit(), second, 'offline, the new build');
      } finally {
        own.server.closeAllConnections();
        own.server.close();
      }
    });

    it('shows the kept game within seconds on a connection that takes requests and never answers', async () => {
      const own = await serve();
      const page = await newPage(browser);
      try {
        await page.goto(own.origin);
        await page.evaluate(() => navigator.serviceWorker.ready);  // the build kept whole
        own.hanging = true;
        const asked = Date.now();
        await page.reload({ waitUntil: 'domcontentloaded', timeout: 60000 });
        await page.waitForFunction(() => document.querySelector('.window')?.hidden === false, { timeout: 60000 });
        const waited = Date.now() - asked;
        assert.ok(waited < 10000, `the game shown ${waited} ms after the load was asked for`);
      } finally {
        await page.close();
        own.server.closeAllConnections();
        own.server.close();
      }
    });

    it('says in the page what kept the game from running, and what to do, with a button that loads the page again', async () => {
      const broken = async (files) => {
        const site = await serve(files);
        return { origin: site.origin, close: () => site.server.close() };
      };
      const wasm = await readFile(path.join(SITE, 'quandrela.wasm'));
      const cases = [
        ['a browser too old', () => { delete WebAssembly.Tag; }, null, /too old for the game.*Update the browser/],
        ['WebAssembly turned off', () => { delete window.WebAssembly; }, null, /WebAssembly turned off.*settings/],
        ['no code of the game', null, { folders: { '/quandrela.wasm': '/nonexistent/' } }, /files could not be loaded/],
        ['a truncated code', null, { files: { '/quandrela.wasm': wasm.subarray(0, 4000) } }, /files could not be loaded/],
        ['no script of the game', null, { folders: { '/quandrela.js': '/nonexistent/' } }, /files could not be loaded/],
      ];
      for (const [what, before, files, said] of cases) {
        const page = await newPage(browser);
        if (before) await page.evaluateOnNewDocument(before);
        const server = files ? await broken(files) : { origin, close: () => {} };
        await page.goto(`${server.origin}/`);
        const box = await page.waitForSelector('#cannot:not([hidden])', { timeout: 20000 });
        const shown = await box.evaluate((b) => ({ line: b.querySelector('p').textContent,
          button: b.querySelector('button').textContent, size: parseFloat(getComputedStyle(b).fontSize) }));
        assert.match(shown.line, said, what);
        assert.equal(shown.button, 'Load the page again', what);
        assert.ok(shown.size >= 16, `${what}: readable`);
        assert.equal(await page.evaluate(() => document.querySelectorAll('.window:not([hidden])').length), 0, what);
        await Promise.all([page.waitForNavigation(), page.click('#cannot button')]);
        await page.close();
        server.close();
      }
    });

    it('holds every control in the accessibility tree, the clickable ones as buttons in place', async () => {
      const g = await game();
      const buttons = await g.page.$$('aria/[role="button"]');
      const names = [];
      for (const button of buttons) names.push(await button.evaluate((b) => b.textContent.trim() || b.getAttribute('aria-label')));
      assert.equal(names.filter((n) => n !== 'Close').length, 13, names.join(','));
      assert.ok(names.includes('Pause') && names.includes('Continue') && names.includes('Exit'), names.join(','));
      const group = await g.page.$$('aria/Quandrela[role="group"]');
      assert.equal(group.length, 1);
      // Each button lies where its label is drawn: a press there clicks it.
      const exit = (await g.page.$$('aria/Exit[role="button"]'))[0];
      const box = await exit.boundingBox();
      const origin = await g.at(0, 0);
      assert.deepEqual([Math.round(box.x - origin.x + 0.5), Math.round(box.y - origin.y + 0.5), box.width, box.height],
        [206, 182, 27, 17]);
      // The window as it comes up, a click and a screen reader's press give the focus to the
      // inside of the window, an application, so that a screen reader passes the game's keys on
      // to it; no control takes it.
      const focused = () => g.page.evaluate(() => {
        const at = document.activeElement;
        return at.closest('.node') ? 'a control' : at.closest('[role]')?.getAttribute('role');
      });
      assert.equal(await focused(), 'application', 'as the window comes up');
      const pause = (await g.page.$$('aria/Pause[role="button"]'))[0];
      const score = (await g.page.$$('aria/1000[role="button"]'))[0];
      await score.evaluate((b) => b.click());
      assert.equal(await focused(), 'application', 'after a press');
      await g.page.evaluate(() => document.activeElement.blur());
      await g.click(...centre(cell(0, 3)));
      assert.equal(await focused(), 'application', 'after a click');
      await pause.evaluate((b) => b.click());
      await g.settle();
      assert.equal(await g.heard(), 'Pause');
      assert.equal(await focused(), 'application');
      await g.page.close();
    });
  });
}
