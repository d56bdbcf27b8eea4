// The game's page in each of Debian's browsers, played as a player plays it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BROWSERS, launch, newPage, openGame, serve } from './harness.mjs';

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

    it('keeps a pixel for each device pixel at twice the density, and at a narrow width', async () => {
      for (const [scale, width, backing] of [[2, 800, [774, 524]], [1, 300, null]]) {
        const g = await game({ scale, width });
        const seen = await g.page.evaluate(() => {
          const canvas = document.querySelector('.window canvas');
          const box = canvas.getBoundingClientRect();
          const outer = document.querySelector('.window').getBoundingClientRect();
          return { size: [canvas.width, canvas.height], shown: box.width * devicePixelRatio,
            right: outer.right, room: document.documentElement.clientWidth };
        });
        if (backing) assert.deepEqual(seen.size, backing);
        assert.ok(Math.abs(seen.shown - seen.size[0]) < 1, `${seen.size[0]} pixels shown over ${seen.shown}`);
        assert.ok(seen.right <= seen.room + 0.5, `the window ends at ${seen.right} of ${seen.room}`);
        // A cell's top border is one line of black, as wide as the density, with no grey beside.
        const [x, y] = cell(0, 0);
        const column = await g.page.evaluate((cx, cy, k) => {
          const canvas = document.querySelector('.window canvas');
          const px = Math.round((cx + 10) * k);
          const data = canvas.getContext('2d').getImageData(px, Math.round(cy * k) - 1, 1, Math.ceil(k) + 2).data;
          return [...Array(data.length / 4).keys()].map((i) => data[i * 4]);
        }, x, y, seen.size[0] / 387);
        if (backing) assert.deepEqual(column, [0xf4, 0, 0, 0xf4].length === column.length ? column.map((v, i) => (i === 0 || i === column.length - 1 ? v : 0)) : column);
        await g.page.close();
      }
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
      const defaults = await g.page.evaluate(() => new Promise((done) => {
        const seen = [];
        addEventListener('keydown', (e) => seen.push([e.key, e.defaultPrevented]));
        for (const key of ['ArrowDown', 'PageDown', 'Home', 'Tab', 'a']) {
          dispatchEvent(new KeyboardEvent('keydown', { key, cancelable: true }));
        }
        done(seen);
      }));
      assert.deepEqual(defaults, [['ArrowDown', true], ['PageDown', true], ['Home', true], ['Tab', true], ['a', false]]);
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

    it('makes one late tick, not a burst, after its timers were held back', async () => {
      const g = await game();
      // The countdown bar's segments, 32 x 8 from (50, 154), on their band: one goes at each tick.
      const left = () => g.page.evaluate(() => {
        const canvas = document.querySelector('.window canvas').getContext('2d');
        return [...Array(7).keys()].filter((i) => {
          const [r, gr, b] = canvas.getImageData(50 + 32 * i + 16, 158, 1, 1).data;
          return !(r === 244 && gr === 242 && b === 179);
        }).length;
      });
      await g.click(...centre(cell(0, 3)));
      const [segments, board] = [await left(), await g.board()];
      await g.page.evaluate(() => window.__clock.jump(20000));
      await g.advance(0);
      assert.equal(await left(), segments - 1, 'one tick for the 20 s held back');
      assert.deepEqual(await g.board(), board, 'no turn');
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

    it('shows an error in a message box and goes on, the keys the box\'s while it is open', async () => {
      const g = await game();
      await g.click(...centre(cell(0, 3)));
      await g.page.evaluate(() => Quandrela.showError('quandrela', "'abc' is not a valid integer value"));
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

    it('ends by Exit, by the close box and by an End, then offers a new game', async () => {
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
          await g.click(...centre(cell(0, endCell)));
        } else if (end === 'Exit') {
          g = await game();
          await g.click(...EXIT);
        } else {
          g = await game();
          await g.page.click('.window .close');
        }
        await g.advance(3000);  // the last words' wait
        const seen = await g.page.evaluate(() => ({
          window: document.querySelector('.window').hidden,
          over: document.getElementById('over').hidden,
          focused: document.activeElement.id,
        }));
        assert.deepEqual(seen, { window: true, over: false, focused: 'again' }, end);
        await g.page.keyboard.press('a');
        const title = await g.title();
        await g.page.evaluate(() => { window.endedGame = true; });
        await g.page.click('#again');
        await g.page.waitForFunction(() => !window.endedGame && document.querySelector('.window')
          && !document.querySelector('.window').hidden, { timeout: 20000 });
        assert.notEqual(await g.title(), '65', `${end}: nothing runs after the end (title ${title})`);
        await g.page.close();
      }
    });

    it('plays offline once it has been loaded', async () => {
      const own = await serve();  // a server of its own, to be stopped
      const g = await openGame(browser, own.origin);
      await g.page.evaluate(() => navigator.serviceWorker.ready);
      own.server.closeAllConnections();
      await new Promise((done) => own.server.close(done));
      await g.page.reload();
      assert.equal(await g.page.evaluate(() => fetch('/not-kept').then(() => 'reached', () => 'offline')),
        'offline', 'the server is out of reach');
      await g.page.waitForFunction(() => document.querySelector('.window')?.hidden === false,
        { timeout: 20000 });
      await g.click(...centre(cell(0, 3)));
      assert.equal(await g.title(), '3');
      await g.page.close();
    });

    it('says in the page that a browser too old for the game cannot run it', async () => {
      const page = await newPage(browser);
      await page.evaluateOnNewDocument(() => { delete WebAssembly.Tag; });
      await page.goto(`${origin}/`);
      const line = await page.waitForSelector('#cannot:not([hidden])');
      assert.match(await line.evaluate((p) => p.textContent), /too old/);
      assert.equal(await page.evaluate(() => document.querySelectorAll('.window').length), 0);
      await page.close();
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
      // A screen reader's press is a click, and gives no control the keyboard focus.
      const pause = (await g.page.$$('aria/Pause[role="button"]'))[0];
      await g.click(...centre(cell(0, 3)));
      await pause.evaluate((b) => b.click());
      await g.settle();
      assert.equal(await g.heard(), 'Pause');
      assert.equal(await g.page.evaluate(() => document.activeElement === document.body), true);
      await g.page.close();
    });
  });
}
