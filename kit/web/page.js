'use strict';
// The page's side of the game: the windows, their canvas and frame, the pointer and the keys,
// the controls mirrored for screen readers, the spoken words, the error box and the ending. The
// game's script calls Quandrela's functions and is called back through Module.

// The window font, which the page ships; the game gives its size and the window's frame.
const FONT_FAMILY = 'QuandrelaSans';

// The browser keeps these, and every key with Ctrl, Alt or Meta: reload, full screen, its tools
// and its shortcuts. Every other key is the game's alone, as on the desktop.
const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
// A touch that moves this far across, and mostly across, is a swipe.
const SWIPE = 24;
// "?size=own" in the address keeps the window at one page pixel a pixel where it fits.
const OWN_SIZE = new URLSearchParams(location.search).get('size') === 'own';

const Quandrela = (() => {
  const windows = [];
  const measure = document.createElement('canvas').getContext('2d');
  const decoder = new TextDecoder();
  // A caption's UTF-8, length bytes of text from offset, as a string. Captions are short and
  // mostly ASCII, which a decoder takes far longer to read than a plain loop.
  function textOf(text, offset, length) {
    let words = '';
    for (let i = offset; i < offset + length; i++) {
      if (text[i] >= 0x80) return decoder.decode(text.subarray(offset, offset + length));
      words += String.fromCharCode(text[i]);
    }
    return words;
  }
  let fontPixels = 0;
  let font = '';  // the window font as the canvas takes it
  let frame = null;  // the frame around a window's client area, in client pixels
  let metrics = null;  // the font's ascent and line height, once it is loaded
  let painting = null;
  let keyName = '';  // the key being handed to the game, which reads its name
  let over = false;
  let catalogue = null;  // the player's words, fetched, until the game has read them
  let asked = '';  // the page's own text being translated, which the game reads
  const errors = [];
  const alarms = new Map();

  const colours = new Map();  // the few colours the window draws in, as the canvas takes them
  function colour(rgb) {
    let style = colours.get(rgb);
    if (style === undefined) colours.set(rgb, style = '#' + rgb.toString(16).padStart(6, '0'));
    return style;
  }
  // A key that types no character, by its name, which the game reads back.
  function pressKey(w, name, rightHand, shiftState) {
    keyName = name;
    Module._quandrela_key(w, rightHand ? 1 : 0, shiftState);
  }
  // The page's own text in the player's language, where the game has it.
  function translated(english) {
    asked = english;
    return Module.UTF8ToString(Module._quandrela_translate());
  }
  function shift(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); }

  // A caption's advance in the window font at client pixels, measured once, as the game keeps
  // its captions' measures: past the number it keeps, the measures start again.
  const advances = new Map();
  let keptAdvances = 0;
  function advanceOf(text) {
    let advance = advances.get(text);
    if (advance === undefined) {
      if (advances.size >= keptAdvances) advances.clear();
      measure.font = font;
      advances.set(text, advance = measure.measureText(text).width);
    }
    return advance;
  }

  function fontMetrics() {
    if (!metrics) {
      measure.font = font;
      const m = measure.measureText('');
      metrics = {
        ascent: Math.round(m.fontBoundingBoxAscent),
        lineHeight: Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent),
      };
    }
    return metrics;
  }

  // The active window: the last one shown that is still visible.
  function active() {
    for (let i = windows.length - 1; i >= 0; i--) {
      if (windows[i].shown && windows[i].visible) return i;
    }
    return -1;
  }

  // Client pixels along one axis as whole device pixels: device[x] is where client pixel x
  // begins. A line one client pixel wide (a column or row where some fill that wide was drawn)
  // is the same width everywhere, at least one device pixel; the other pixels share the rest.
  function axis(size, k, lines) {
    const device = new Int32Array(size + 1);
    const line = Math.max(1, Math.round(k));
    const count = [...lines].filter((x) => x >= 0 && x < size).length;
    const rest = Math.round(size * k) - line * count;
    let before = 0;
    for (let x = 0; x <= size; x++) {
      device[x] = rest < 0 ? Math.round(x * k)
        : line * before + (size > count ? Math.round((x - before) * rest / (size - count)) : 0);
      if (lines.has(x)) before++;
    }
    return device;
  }

  // A client coordinate, whole or not, in device pixels; a whole one inside the window, as a
  // fill's are, is looked up.
  function toDevice(device, v) {
    if ((v | 0) === v && v >= 0 && v < device.length) return device[v];
    const last = device.length - 1;
    const x = Math.min(Math.max(v, 0), last);
    const whole = Math.min(Math.floor(x), last - 1);
    return device[whole] + (x - whole) * (device[whole + 1] - device[whole]);
  }

  // The client pixel that holds a device pixel; -1 outside the window's.
  function fromDevice(device, d) {
    if (!(d >= 0 && d < device[device.length - 1])) return -1;
    let low = 0;
    let high = device.length - 2;
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (device[mid] <= d) low = mid; else high = mid - 1;
    }
    return low;
  }

  // Client pixels at a pointer's place, whatever the scale.
  function clientPoint(win, e) {
    const box = win.canvas.getBoundingClientRect();
    const k = window.devicePixelRatio || 1;
    return {
      x: fromDevice(win.xs, (e.clientX - box.left) * k),
      y: fromDevice(win.ys, (e.clientY - box.top) * k),
    };
  }

  // The window's frame in device pixels at k device pixels a client pixel.
  function frameAt(win, k) {
    const line = Math.max(1, Math.round(k));
    const side = Math.max(line, Math.round(frame.left * k));
    const top = Math.max(line + 1, Math.round(frame.top * k));
    const width = side * 2 + Math.round(win.width * k);
    const height = top + side + Math.round(win.height * k);
    return { line, side, top, width, height, gap: Math.round(3 * k) };
  }

  // The page's room in device pixels, read once until the page's size changes: reading it lays
  // the page out, which is then done again after each change made since.
  let room = null;
  function roomOf(dpr) {
    room ??= { width: document.documentElement.clientWidth * dpr,
      height: document.documentElement.clientHeight * dpr };
    return room;
  }

  // The window at the largest scale that fits the page. Where a device pixel can be seen (fewer
  // than two a page pixel), that is a whole number of device pixels a client pixel, so that the
  // picture is the desktop's at that scale, or the largest fraction below one where none fits;
  // on a denser screen, the largest that fits. The window lies on whole device pixels. A window
  // is laid out from the time it is first shown: a window the game keeps hidden costs no canvas.
  function layout(w) {
    const win = windows[w];
    if (!win.shown) return;
    const dpr = window.devicePixelRatio || 1;
    const room = roomOf(dpr);
    const most = Math.min(room.width / (win.width + frame.left + frame.right),
      room.height / (win.height + frame.top + frame.bottom));
    let k = OWN_SIZE ? Math.min(dpr, most) : (most >= 1 && dpr < 2 ? Math.floor(most) : most);
    if (!(k > 0)) k = 1;
    while (k > 0.1) {
      const f = frameAt(win, k);
      if (f.width <= room.width && f.height <= room.height) break;
      k *= 0.99;
    }
    const f = frameAt(win, k);
    const xs = axis(win.width, k, win.lines.x);
    const ys = axis(win.height, k, win.lines.y);
    // The same map keeps the picture: at a whole multiple, a new line changes nothing.
    const same = (a, b) => b !== null && a.length === b.length && a.every((v, i) => v === b[i]);
    const redraw = !same(xs, win.xs) || !same(ys, win.ys);
    const left = Math.max(0, Math.floor((room.width - f.width) / 2));
    const top = Math.max(0, Math.floor((room.height - f.height) / 2));
    // The window where it was, on the same pixels: nothing of the page changes, so the browser
    // has nothing to lay out again.
    const placement = `${k} ${dpr} ${left} ${top}`;
    if (!redraw && placement === win.placement) return;
    Object.assign(win, { scale: k, xs, ys, placement });
    const px = (device) => device / dpr + 'px';
    Object.assign(win.section.style, { left: px(left), top: px(top), width: px(f.width),
      height: px(f.height) });
    win.section.style.setProperty('--u', String(k / dpr));
    win.section.style.setProperty('--line', px(f.line));
    win.title.parentElement.style.height = px(f.top - f.line - f.gap);
    const client = { left: px(f.side - f.line), top: px(f.top - f.line),
      width: px(win.xs[win.width]), height: px(win.ys[win.height]) };
    Object.assign(win.client.style, client);
    Object.assign(win.canvas.style, { width: client.width, height: client.height });
    for (const item of win.nodes) if (item.bounds) position(win, item);
    if (!redraw) return;
    // A new size starts the canvas's state again: its font is set once for each.
    win.canvas.width = xs[win.width];
    win.canvas.height = ys[win.height];
    win.ctx ??= win.canvas.getContext('2d', { alpha: false });
    win.ctx.font = (fontPixels * k) + 'px ' + FONT_FAMILY;
    if (win.painted) Module._quandrela_paint(w, 1);
  }

  // The controls' layer takes the focus anew, even where it has it: a screen reader that took
  // the page around it for the focus finds where the keys go.
  function focusLayer(win) {
    if (document.activeElement === win.layer) win.layer.blur();
    win.layer.focus({ preventScroll: true });
  }

  function reveal(win) {
    win.section.hidden = !(win.shown && win.visible && win.painted) || over;
    // A window that comes up takes the focus, unless the player has given it to something else
    // already: a screen reader then passes the game's keys on from the start, instead of setting
    // out to read the whole page aloud and keeping the keys for that, which some readers do.
    if (!win.section.hidden && !win.appeared) {
      win.appeared = true;
      if (document.activeElement === document.body) win.layer.focus({ preventScroll: true });
      keepForOffline();
    }
  }

  // Over the window the game has the pointer: no menu, no selection, no callout and no zoom of
  // the browser's. A press and a release of the main button on the canvas are the game's; a
  // touch that swipes across the window is an arrow key.
  function pointerEvents(w, win) {
    const { section, canvas } = win;
    let start = null;
    section.addEventListener('contextmenu', (e) => e.preventDefault());
    section.addEventListener('pointerdown', (e) => {
      if (over || !e.isPrimary || e.target.closest('.close')) return;
      // No text is selected and nothing scrolls. The controls' layer, an application inside the
      // window and never under the pointer, takes the focus: a screen reader then passes the
      // game's keys on to it.
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      focusLayer(win);
      section.setPointerCapture(e.pointerId);
      start = { x: e.clientX, y: e.clientY, touch: e.pointerType === 'touch',
        onCanvas: e.target === canvas };
      if (!start.onCanvas) return;
      const at = clientPoint(win, e);
      Module._quandrela_press(w, at.x, at.y);
    });
    section.addEventListener('pointerup', (e) => {
      if (!start || !e.isPrimary) return;
      const dx = e.clientX - start.x;
      const dy = e.clientY - start.y;
      const swiped = start.touch && Math.abs(dx) >= SWIPE && Math.abs(dx) > 2 * Math.abs(dy);
      const { onCanvas } = start;
      start = null;
      if (onCanvas) {
        const at = swiped ? { x: -1, y: -1 } : clientPoint(win, e);
        Module._quandrela_release(w, at.x, at.y);
      }
      if (swiped) pressKey(w, dx < 0 ? 'ArrowLeft' : 'ArrowRight', false, 0);
    });
    section.addEventListener('pointercancel', () => {
      if (start?.onCanvas) Module._quandrela_release(w, -1, -1);
      start = null;
    });
  }

  // A rectangle of client pixels given to the canvas in device pixels: as a path ('rect') or
  // filled at once ('fillRect'), which takes the canvas no path.
  function snapped(win, how, x, y, width, height) {
    const left = toDevice(win.xs, x);
    const top = toDevice(win.ys, y);
    win.ctx[how](left, top, toDevice(win.xs, x + width) - left, toDevice(win.ys, y + height) - top);
  }

  // A node's name: a group's label, or the words of a control's text.
  function nameNode(item, words) {
    if (item.role === 'group') item.el.setAttribute('aria-label', words.trim());
    else if (item.el.firstChild) item.el.firstChild.data = words;
    else item.el.textContent = words;
  }

  function placeChildren(win, parent) {
    for (const child of win.nodes) {
      if (child.parent === parent && child.bounds) position(win, child);
    }
  }

  // A node where its control is drawn, whatever the scale.
  function position(win, item) {
    if (!win.xs) return;  // placed as the window is first laid out
    const [x, y, width, height] = item.bounds;
    const holder = (item.parent >= 0 && win.nodes[item.parent].bounds) || [0, 0];
    const k = window.devicePixelRatio || 1;
    const dx = (v) => toDevice(win.xs, v) / k;
    const dy = (v) => toDevice(win.ys, v) / k;
    Object.assign(item.el.style, {
      left: (dx(x) - dx(holder[0])) + 'px', top: (dy(y) - dy(holder[1])) + 'px',
      width: (dx(x + width) - dx(x)) + 'px', height: (dy(y + height) - dy(y)) + 'px',
    });
  }

  function nextError() {
    const box = document.getElementById('error');
    if (box.open || !errors.length) return;
    const [title, message] = errors.shift();
    box.querySelector('h2').textContent = title;
    box.querySelector('p').textContent = message;
    box.showModal();
  }

  window.addEventListener('keydown', (e) => {
    const w = active();
    if (over || w < 0 || document.getElementById('error').open) return;
    if (!e.ctrlKey && !e.altKey && !e.metaKey && !BROWSER_KEYS.has(e.key)) e.preventDefault();
    if (e.key.length === 1) {
      Module._quandrela_character(w, e.key.charCodeAt(0), e.code.startsWith('Numpad') ? 1 : 0,
        shift(e));
    } else {
      pressKey(w, e.key, e.location === KeyboardEvent.DOM_KEY_LOCATION_RIGHT, shift(e));
    }
  });
  // The window follows the page's size and its device pixels: a resize, a rotation, a zoom or a
  // move to another screen.
  function relayout() {
    room = null;
    windows.forEach((win, w) => layout(w));
  }
  window.addEventListener('resize', relayout);
  // The page takes the keyboard back from the browser's own window (its address bar, as the page
  // loads): the game's window takes the focus again, unless the player has put it elsewhere in
  // the page, so that a screen reader finds it where the keys go, not on the page around it.
  window.addEventListener('focus', () => {
    const w = active();
    if (over || w < 0 || windows[w].section.hidden) return;
    const { layer } = windows[w];
    if (document.activeElement === layer || document.activeElement === document.body) {
      focusLayer(windows[w]);
    }
  });
  (function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      relayout();
      watchDensity();
    }, { once: true });
  })();

  return {
    keyName() { return keyName; },
    languages() { return (navigator.languages || [navigator.language]).join(','); },
    // The player's words, where the site has their language, fetched before the game starts,
    // which reads them; a catalogue that cannot be had leaves the words in English. A service
    // worker that takes the page over later keeps it for offline play as it is fetched again.
    loadWords() {
      const name = Module.UTF8ToString(Module._quandrela_catalogue_name());
      if (!name) return Promise.resolve();
      const address = `locale/${name}.mo`;
      return fetch(address).then((response) => (response.ok ? response.arrayBuffer() : null))
        .then((bytes) => {
          if (!bytes) return;
          catalogue = new Uint8Array(bytes);
          Module._quandrela_catalogue(catalogue.length);
          catalogue = null;
          if (navigator.serviceWorker && !navigator.serviceWorker.controller) {
            navigator.serviceWorker.addEventListener('controllerchange', () => fetch(address),
              { once: true });
          }
        }, () => {});
    },
    catalogue() { return catalogue; },
    askedText() { return asked; },
    // The page speaks the player's language: it says so, and its own texts are in it. The
    // window's captions and the game's messages stay as the game shows them.
    speak(name) {
      document.documentElement.lang = name.replace('_', '-');
      // Translators: the page's line once the game has ended, and its button that starts
      // another.
      document.querySelector('#over p').textContent = translated('The game is over.');
      document.getElementById('again').textContent = translated('New game');
      // Translators: the button that closes the page's message box.
      document.querySelector('#error button').textContent = translated('OK');
    },
    setWindowStyle(pixels, left, top, right, bottom, keptCaptions) {
      fontPixels = pixels;
      font = pixels + 'px ' + FONT_FAMILY;
      frame = { left, top, right, bottom };
      metrics = null;
      keptAdvances = keptCaptions;
      advances.clear();
    },
    newWindow(w) {
      const section = document.getElementById('window').content.firstElementChild.cloneNode(true);
      const win = {
        section, title: section.querySelector('.title'),
        client: section.querySelector('.client'),
        canvas: section.querySelector('canvas'), layer: section.querySelector('.nodes'),
        width: 0, height: 0, scale: 1, nodes: [], areas: [],
        lines: { x: new Set(), y: new Set() }, newLines: false, xs: null, ys: null, placement: '',
        names: new Map(),
        shown: false, visible: false, painted: false, appeared: false, frameAsked: false,
      };
      // Translators: the close box of the game's window, as a screen reader names it.
      section.querySelector('.close').setAttribute('aria-label', translated('Close'));
      section.querySelector('.close').addEventListener('click', () => Module._quandrela_close(w));
      section.querySelector('.close').addEventListener('pointerdown', (e) => e.preventDefault());
      pointerEvents(w, win);
      windows[w] = win;
      document.getElementById('desk').append(section);
    },
    setTitle(w, title) {
      const win = windows[w];
      win.title.textContent = title;
      win.section.setAttribute('aria-label', title);
      if (w === 0) document.title = title;
    },
    setClientSize(w, width, height) {
      Object.assign(windows[w], { width, height });
      layout(w);
    },
    setVisible(w, visible) {
      const win = windows[w];
      win.visible = visible;
      if (visible && !win.shown) {
        win.shown = true;
        layout(w);
      }
      if (visible && !win.painted) Quandrela.requestFrame(w);
      reveal(win);
    },
    requestFrame(w) {
      const win = windows[w];
      if (!win.shown || win.frameAsked) return;
      win.frameAsked = true;
      requestAnimationFrame(() => {
        win.frameAsked = false;
        Module._quandrela_paint(w, win.painted ? 0 : 1);
      });
    },
    paintArea(w, x, y, width, height) { windows[w].areas.push([x, y, width, height]); },
    beginPaint(w) {
      const win = windows[w];
      painting = win;
      win.ctx.save();
      win.ctx.beginPath();
      for (const [x, y, width, height] of win.areas) snapped(win, 'rect', x, y, width, height);
      win.areas = [];
      win.ctx.clip();
    },
    endPaint(w) {
      const win = windows[w];
      win.ctx.restore();
      painting = null;
      win.painted = true;
      // A line where none was drawn before changes how the window is laid out on the device's
      // pixels: it is drawn again whole before the browser shows this frame.
      if (win.newLines) {
        win.newLines = false;
        queueMicrotask(() => layout(w));
      }
      reveal(win);
    },
    // A paint's drawing as the game hands it over, one fill or line of text after another.
    draw(commands, text) {
      for (let i = 0; i < commands.length;) {
        const c = commands;
        if (c[i] === 0) {
          this.fillRect(c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5]);
          i += 6;
        } else {
          const words = textOf(text, c[i + 10], c[i + 11]);
          this.drawText(c[i + 1], c[i + 2], c[i + 3], c[i + 4] === 1, c[i + 5], c[i + 6], c[i + 7],
            c[i + 8], words, c[i + 9]);
          i += 12;
        }
      }
    },
    fillRect(x, y, width, height, rgb) {
      const win = painting;
      if (width === 1 && !win.lines.x.has(x)) {
        win.lines.x.add(x);
        win.newLines = true;
      }
      if (height === 1 && !win.lines.y.has(y)) {
        win.lines.y.add(y);
        win.newLines = true;
      }
      const ctx = painting.ctx;
      ctx.fillStyle = colour(rgb);
      snapped(painting, 'fillRect', x, y, width, height);
    },
    drawText(x, y, width, centre, clipX, clipY, clipWidth, clipHeight, text, rgb) {
      const ctx = painting.ctx;
      const k = painting.scale;
      const advance = advanceOf(text);
      const left = centre ? x + (width - advance) / 2 : x;
      // Most captions lie inside their clip, which then need not be set.
      const inside = left >= clipX && left + advance <= clipX + clipWidth && y >= clipY &&
        y + fontMetrics().lineHeight <= clipY + clipHeight;
      if (!inside) {
        ctx.save();
        ctx.beginPath();
        snapped(painting, 'rect', clipX, clipY, clipWidth, clipHeight);
        ctx.clip();
      }
      ctx.fillStyle = colour(rgb);
      ctx.fillText(text, toDevice(painting.xs, left), toDevice(painting.ys, y) + fontMetrics().ascent * k);
      if (!inside) ctx.restore();
    },
    textWidth(text) { return Math.round(advanceOf(text)); },
    lineHeight() { return fontMetrics().lineHeight; },
    addNode(w, n, parent, role, name, pressable) {
      const win = windows[w];
      const el = document.createElement('div');
      el.className = 'node';
      el.hidden = true;
      if (role === 'group' || role === 'button') el.setAttribute('role', role);
      if (pressable) {
        el.addEventListener('click', () => {
          win.layer.focus({ preventScroll: true });
          Module._quandrela_activate(w, n);
        });
      }
      win.nodes[n] = { el, parent, role, bounds: null };
      nameNode(win.nodes[n], name);
      (parent >= 0 ? win.nodes[parent].el : win.layer).append(el);
    },
    // A turn changes some fifty captions at once, and a screen reader that is told of as many
    // changes together drops what comes with them: the game's words. So the captions follow a
    // frame after the words, and each changes the words of its text, not the text itself.
    // Before the window first shows, nothing has been read, and the captions change at once.
    setNodeName(w, n, name) {
      const win = windows[w];
      if (!win.appeared) {
        nameNode(win.nodes[n], name);
        return;
      }
      if (!win.names.size) {
        requestAnimationFrame(() => requestAnimationFrame(() => {
          for (const [k, words] of win.names) nameNode(win.nodes[k], words);
          win.names.clear();
        }));
      }
      win.names.set(n, name);
    },
    orderNode(w, n, parent) {
      const win = windows[w];
      const item = win.nodes[n];
      item.parent = parent;
      (parent >= 0 ? win.nodes[parent].el : win.layer).append(item.el);
      if (item.bounds) position(win, item);
    },
    placeNode(w, n, x, y, width, height, shown) {
      const win = windows[w];
      const item = win.nodes[n];
      item.el.hidden = !shown;
      // A control shown or hidden where it was keeps its node's place, and its children's.
      const was = item.bounds;
      if (was && was[0] === x && was[1] === y && was[2] === width && was[3] === height) return;
      item.bounds = [x, y, width, height];
      position(win, item);
      placeChildren(win, n);
    },
    announce(message) {
      const words = document.createElement('p');
      words.textContent = message;
      document.getElementById('heard').replaceChildren(words);
      queueMicrotask(() => Module._quandrela_words_received());
    },
    showError(title, message) {
      errors.push([title, message]);
      nextError();
    },
    gameOver() {
      over = true;
      windows.forEach(reveal);
      document.getElementById('over').hidden = false;
      document.getElementById('again').focus();
    },
    wakeAfter(alarm, ms) {
      Quandrela.cancelWake(alarm);
      alarms.set(alarm, setTimeout(() => {
        alarms.delete(alarm);
        Module._quandrela_wake(alarm);
      }, Math.ceil(ms)));
    },
    cancelWake(alarm) {
      clearTimeout(alarms.get(alarm));
      alarms.delete(alarm);
    },
    askedSeed() {
      const seed = new URLSearchParams(location.search).get('seed');
      return seed !== null && /^\d{1,15}$/.test(seed) ? Number(seed) : -1;
    },
    nextError,
  };
})();

// Starts the game once its font, its script and the player's words are there; a browser that
// cannot run it says so in the page.
function cannotRun(why) {
  const line = document.getElementById('cannot');
  line.textContent = why;
  line.hidden = false;
}

// The font is loaded from the start, before the page is first laid out, which then needs no
// other font for the page's heading.
const fontLoaded = document.fonts.load('1em ' + FONT_FAMILY);
var Module = {
  onRuntimeInitialized() {
    const font = fontLoaded
      .catch(() => Promise.reject(new Error('The game could not load its font.')));
    Promise.all([font, Quandrela.loadWords()]).then(() => Module._quandrela_start(),
      (why) => cannotRun(why.message));
  },
  onAbort() { cannotRun('The game stopped: this browser could not run it.'); },
};
if (typeof WebAssembly !== 'object' || typeof WebAssembly.Tag !== 'function') {
  cannotRun('This browser is too old for the game: it needs WebAssembly with exceptions.');
} else {
  const game = document.createElement('script');
  game.src = 'quandrela.js';
  document.head.append(game);
}

document.getElementById('error').querySelector('button').addEventListener('click', () => {
  document.getElementById('error').close();
});
document.getElementById('error').addEventListener('close', () => Quandrela.nextError());
document.getElementById('again').addEventListener('click', () => location.reload());

// Offline play is set up once a window has shown and the page is idle: the worker's start and
// its fetching of the whole site would otherwise hold the first frame back.
let offlineAsked = false;
function keepForOffline() {
  if (offlineAsked || !('serviceWorker' in navigator)) return;
  offlineAsked = true;
  const register = () => navigator.serviceWorker.register('sw.js');
  if (window.requestIdleCallback) requestIdleCallback(register); else setTimeout(register);
}
