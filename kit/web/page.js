'use strict';
// The page's side of the game: the windows, their canvas and frame, the pointer and the keys,
// the controls mirrored for screen readers, the spoken words, the error box and the ending. The
// game's script calls Quandrela's functions and is called back through Module.

// The window font, which the page ships; its size and the frame around the client area are the
// desktop's.
const FONT = '11px QuandrelaSans';
const FRAME = { left: 4, top: 23, right: 4, bottom: 4 };

// Keys that type no character, by KeyboardEvent.key, as Windows virtual-key codes.
const KEYS = {
  Backspace: 8, Tab: 9, Clear: 12, Enter: 13, Shift: 16, Control: 17, Alt: 18, AltGraph: 18,
  Pause: 19, CapsLock: 20, Escape: 27, PageUp: 33, PageDown: 34, End: 35, Home: 36,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, PrintScreen: 44, Insert: 45,
  Delete: 46, Help: 47, Meta: 91, ContextMenu: 93, NumLock: 144, ScrollLock: 145,
};
for (let i = 1; i <= 24; i++) KEYS['F' + i] = 111 + i;
// Keys that would scroll the page or move the focus: they are the game's alone.
const GAME_KEYS = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' ', 'Tab',
  'PageUp', 'PageDown', 'Home', 'End']);
// A touch that moves this far across, and mostly across, is a swipe.
const SWIPE = 24;

const Quandrela = (() => {
  const windows = [];
  const measure = document.createElement('canvas').getContext('2d');
  let metrics = null;  // the font's ascent and line height, once it is loaded
  let painting = null;
  let over = false;
  const errors = [];
  const alarms = new Map();

  function colour(rgb) { return '#' + rgb.toString(16).padStart(6, '0'); }
  function shift(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); }

  function fontMetrics() {
    if (!metrics) {
      measure.font = FONT;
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

  // Client pixels at a pointer's place, whatever the scale.
  function clientPoint(win, e) {
    const box = win.canvas.getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - box.left) * win.width / box.width),
      y: Math.floor((e.clientY - box.top) * win.height / box.height),
    };
  }

  // The window fits the page's width, and its canvas has one pixel for each device pixel.
  function layout(w) {
    const win = windows[w];
    const outer = win.width + FRAME.left + FRAME.right;
    const room = document.documentElement.clientWidth;
    const fit = Math.min(1, room / outer);
    const tall = (win.height + FRAME.top + FRAME.bottom) * fit;
    win.frame.style.zoom = fit < 1 ? String(fit) : '';
    win.section.style.left = Math.max(0, Math.floor((room - outer * fit) / 2)) + 'px';
    win.section.style.top = Math.max(0, Math.floor((window.innerHeight - tall) / 2)) + 'px';
    win.scale = (window.devicePixelRatio || 1) * fit;
    win.canvas.width = Math.round(win.width * win.scale);
    win.canvas.height = Math.round(win.height * win.scale);
    win.canvas.style.width = win.width + 'px';
    win.canvas.style.height = win.height + 'px';
    win.client.style.width = win.width + 'px';
    win.client.style.height = win.height + 'px';
    if (win.painted) Module._quandrela_paint(w, 1);
  }

  function reveal(win) {
    win.section.hidden = !(win.shown && win.visible && win.painted) || over;
  }

  function pointerEvents(w, win) {
    let start = null;
    win.canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();  // no focus moves, no text is selected
      if (over || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      win.canvas.setPointerCapture(e.pointerId);
      start = { x: e.clientX, y: e.clientY, touch: e.pointerType === 'touch' };
      const at = clientPoint(win, e);
      Module._quandrela_press(w, at.x, at.y);
    });
    win.canvas.addEventListener('pointerup', (e) => {
      if (!start || !e.isPrimary) return;
      const dx = e.clientX - start.x;
      const dy = e.clientY - start.y;
      const swiped = start.touch && Math.abs(dx) >= SWIPE && Math.abs(dx) > 2 * Math.abs(dy);
      start = null;
      if (swiped) {
        Module._quandrela_release(w, -1, -1);
        Module._quandrela_key(w, dx < 0 ? KEYS.ArrowLeft : KEYS.ArrowRight, 0);
      } else {
        const at = clientPoint(win, e);
        Module._quandrela_release(w, at.x, at.y);
      }
    });
    win.canvas.addEventListener('pointercancel', () => {
      if (start) Module._quandrela_release(w, -1, -1);
      start = null;
    });
  }

  // A rectangle of client pixels as whole device pixels, added to the path.
  function snapped(win, x, y, width, height) {
    const k = win.scale;
    const left = Math.round(x * k);
    const top = Math.round(y * k);
    win.ctx.rect(left, top, Math.round((x + width) * k) - left, Math.round((y + height) * k) - top);
  }

  function node(w, n) { return windows[w].nodes[n]; }

  function placeChildren(win, parent) {
    for (const child of win.nodes) {
      if (child.parent === parent && child.bounds) position(win, child);
    }
  }

  function position(win, item) {
    const [x, y, width, height] = item.bounds;
    const holder = item.parent >= 0 ? win.nodes[item.parent].bounds : [0, 0];
    Object.assign(item.el.style, {
      left: (x - holder[0]) + 'px', top: (y - holder[1]) + 'px',
      width: width + 'px', height: height + 'px',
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
    if (GAME_KEYS.has(e.key) && !e.ctrlKey && !e.altKey && !e.metaKey) e.preventDefault();
    if (e.key.length === 1) {
      Module._quandrela_character(w, e.key.charCodeAt(0), e.code.startsWith('Numpad') ? 1 : 0,
        shift(e));
    } else if (e.key in KEYS) {
      Module._quandrela_key(w, e.code === 'MetaRight' ? 92 : KEYS[e.key], shift(e));
    }
  });
  window.addEventListener('resize', () => windows.forEach((win, w) => layout(w)));

  return {
    newWindow(w) {
      const section = document.getElementById('window').content.firstElementChild.cloneNode(true);
      const win = {
        section, frame: section.querySelector('.frame'), title: section.querySelector('.title'),
        client: section.querySelector('.client'),
        canvas: section.querySelector('canvas'), layer: section.querySelector('.nodes'),
        width: 0, height: 0, scale: 1, nodes: [], areas: [],
        shown: false, visible: false, painted: false, frameAsked: false,
      };
      win.ctx = win.canvas.getContext('2d', { alpha: false });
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
      if (visible) win.shown = true;
      if (visible && !win.painted) Quandrela.requestFrame(w);
      reveal(win);
    },
    requestFrame(w) {
      const win = windows[w];
      if (win.frameAsked) return;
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
      for (const [x, y, width, height] of win.areas) snapped(win, x, y, width, height);
      win.areas = [];
      win.ctx.clip();
    },
    endPaint(w) {
      const win = windows[w];
      win.ctx.restore();
      painting = null;
      win.painted = true;
      reveal(win);
    },
    fillRect(x, y, width, height, rgb) {
      const ctx = painting.ctx;
      ctx.fillStyle = colour(rgb);
      ctx.beginPath();
      snapped(painting, x, y, width, height);
      ctx.fill();
    },
    drawText(x, y, width, centre, clipX, clipY, clipWidth, clipHeight, text, rgb) {
      const ctx = painting.ctx;
      const k = painting.scale;
      measure.font = FONT;
      const left = centre ? x + (width - measure.measureText(text).width) / 2 : x;
      ctx.save();
      ctx.beginPath();
      snapped(painting, clipX, clipY, clipWidth, clipHeight);
      ctx.clip();
      ctx.font = (11 * k) + 'px QuandrelaSans';
      ctx.fillStyle = colour(rgb);
      ctx.fillText(text, left * k, (y + fontMetrics().ascent) * k);
      ctx.restore();
    },
    textWidth(text) {
      measure.font = FONT;
      return Math.round(measure.measureText(text).width);
    },
    lineHeight() { return fontMetrics().lineHeight; },
    addNode(w, n, parent, role, name, pressable) {
      const win = windows[w];
      const el = document.createElement('div');
      el.className = 'node';
      el.hidden = true;
      if (role === 'group') {
        el.setAttribute('role', 'group');
        el.setAttribute('aria-label', name.trim());
      } else {
        el.textContent = name;
        if (role === 'button') el.setAttribute('role', 'button');
      }
      if (pressable) el.addEventListener('click', () => Module._quandrela_activate(w, n));
      win.nodes[n] = { el, parent, role, bounds: null };
      (parent >= 0 ? win.nodes[parent].el : win.layer).append(el);
    },
    setNodeName(w, n, name) {
      const item = node(w, n);
      if (item.role === 'group') item.el.setAttribute('aria-label', name.trim());
      else item.el.textContent = name;
    },
    placeNode(w, n, x, y, width, height, shown) {
      const win = windows[w];
      const item = win.nodes[n];
      item.bounds = [x, y, width, height];
      item.el.hidden = !shown;
      position(win, item);
      placeChildren(win, n);
    },
    announce(message) {
      const words = document.createElement('p');
      words.textContent = message;
      document.getElementById('heard').replaceChildren(words);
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

// Starts the game once both the font and the game's script are there; a browser that cannot run
// it says so in the page.
function cannotRun(why) {
  const line = document.getElementById('cannot');
  line.textContent = why;
  line.hidden = false;
}

var Module = {
  onRuntimeInitialized() {
    document.fonts.load(FONT).then(() => Module._quandrela_start(),
      () => cannotRun('The game could not load its font.'));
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
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
