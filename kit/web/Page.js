// The page's side of the browser's front end, an Emscripten JS library: the windows, their canvas
// and frame, the pointer and the keys, the controls mirrored for screen readers, the spoken
// words, the error box and the ending. Each function the game calls stands once, under its C
// prototype (Page.h); the page's script (site/page.js) loads the game, and the game starts here.
// Written in the JavaScript that every Emscripten of Debian's reads: no ?., no ?? and no
// destructuring.
(typeof addToLibrary === 'function' ? addToLibrary : (page) => mergeInto(LibraryManager.library, page))({
  // What the functions below share: the page's windows and how they are laid out.
  $Page: {
    windows: [],
    measure: null,  // a canvas's context, to measure text with
    decoder: null,  // made as the first text is read that needs one
    encoder: null,
    fontPixels: 0,
    font: '',  // the window font as the canvas takes it
    frame: null,  // the frame around a window's client area, in client pixels
    metrics: null,  // the font's ascent and line height, once it is loaded
    colours: null,  // the few colours the window draws in, as the canvas takes them
    commands: null,  // the drawing stream's commands, by name: the game's codes and lengths
    over: false,
    words: null,  // the player's catalogue, as each game starts with it
    room: null,
    errors: [],
    endingError: false,  // the box shown ends the program as it closes
    alarms: null,  // each alarm's time on the game's clock and its timeout
    hiddenAt: null,  // while the tab is hidden, when it was hidden
    hiddenFor: 0,  // how long the tab has been hidden in all, which the game's clock leaves out
    heldWords: null,  // words said as the page moved the focus, until the browser has told of it

    // length bytes of UTF-8 from offset, as a string. Captions are short and mostly ASCII, which a
    // decoder takes far longer to read than a plain loop.
    text: function(bytes, offset, length) {
      let words = '';
      for (let i = offset; i < offset + length; i++) {
        if (bytes[i] >= 0x80) {
          if (!Page.decoder) Page.decoder = new TextDecoder();
          return Page.decoder.decode(bytes.subarray(offset, offset + length));
        }
        words += String.fromCharCode(bytes[i]);
      }
      return words;
    },
    // The game's text that ends at its first zero byte.
    cString: function(at) { return Page.text(HEAPU8, at, HEAPU8.indexOf(0, at) - at); },
    // Bytes handed to the game for the length of a call: f(pointer, length).
    withBytes: function(bytes, f) {
      const at = Module._malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, at);
      try {
        return f(at, bytes.length);
      } finally {
        Module._free(at);
      }
    },
    withText: function(words, f) {
      if (!Page.encoder) Page.encoder = new TextEncoder();
      return Page.withBytes(Page.encoder.encode(words), f);
    },

    // The game starts once its font, its script and the player's words are there; a browser that
    // cannot run it says so in the page.
    start: function() {
      const font = Module.fontLoaded
        .catch(() => Promise.reject(new Error('The game could not load its font.')));
      Promise.all([font, Page.loadWords()]).then((loaded) => {
        Page.words = loaded[1] || new Uint8Array(0);
        Page.listen();
        Page.begin();
      }, (why) => Module.cannotRun(why.message));
    },
    begin: function() {
      const seed = new URLSearchParams(location.search).get('seed') || '';
      Page.withBytes(Page.words, (at, size) => Page.withText(seed,
        (text, length) => Module._quandrela_start(at, size, text, length)));
    },
    // A new game in the same page: the last one's windows go, and the program starts again.
    again: function() {
      Page.windows.forEach((win) => win.section.remove());
      Page.windows = [];
      Page.over = false;
      document.getElementById('over').hidden = true;
      document.getElementById('heard').replaceChildren();
      Page.begin();
    },
    // The player's words, where the site has their language, fetched before the game starts,
    // which reads them; a catalogue that cannot be had leaves the words in English. A service
    // worker that takes the page over later keeps it for offline play as it is fetched again.
    loadWords: function() {
      const languages = (navigator.languages || [navigator.language]).join(',');
      const name = Page.withText(languages,
        (at, length) => Page.cString(Module._quandrela_catalogue_name(at, length)));
      if (!name) return Promise.resolve(null);
      const address = `locale/${name}.mo`;
      return fetch(address).then((response) => (response.ok ? response.arrayBuffer() : null))
        .then((bytes) => {
          if (!bytes) return null;
          if (navigator.serviceWorker && !navigator.serviceWorker.controller) {
            navigator.serviceWorker.addEventListener('controllerchange', () => fetch(address),
              { once: true });
          }
          return new Uint8Array(bytes);
        }, () => null);
    },
    colour: function(rgb) {
      let style = Page.colours.get(rgb);
      if (style === undefined) Page.colours.set(rgb, style = '#' + rgb.toString(16).padStart(6, '0'));
      return style;
    },
    // A key by its name, as the browser names it; the node with the keyboard's focus after it, or
    // -1 for none.
    pressKey: function(w, name, e) {
      return Page.withText(name, (at, length) => Module._quandrela_key(w, at, length,
        e.location === KeyboardEvent.DOM_KEY_LOCATION_RIGHT ? 1 : 0,
        e.code && e.code.startsWith('Numpad') ? 1 : 0, e.shiftKey ? 1 : 0, e.altKey ? 1 : 0,
        e.ctrlKey ? 1 : 0));
    },
    // The page's own text in the player's language, where the game has it.
    translated: function(english) {
      return Page.withText(english,
        (at, length) => Page.cString(Module._quandrela_translate(at, length)));
    },

    fontMetrics: function() {
      if (!Page.metrics) {
        const m = Page.measure.measureText('');
        Page.metrics = {
          ascent: Math.round(m.fontBoundingBoxAscent),
          lineHeight: Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent),
        };
      }
      return Page.metrics;
    },

    // The active window: the last one shown that is still visible.
    active: function() {
      for (let i = Page.windows.length - 1; i >= 0; i--) {
        if (Page.windows[i].shown && Page.windows[i].visible) return i;
      }
      return -1;
    },

    // The canvas's device pixel at a pointer's place.
    devicePoint: function(win, e) {
      const box = win.canvas.getBoundingClientRect();
      const k = window.devicePixelRatio || 1;
      return { x: Math.floor((e.clientX - box.left) * k), y: Math.floor((e.clientY - box.top) * k) };
    },
    // The window's frame in device pixels at k device pixels a client pixel.
    frameAt: function(win, k) {
      const frame = Page.frame;
      const line = Math.max(1, Math.round(k));
      const side = Math.max(line, Math.round(frame.left * k));
      const top = Math.max(line + 1, Math.round(frame.top * k));
      const clientWidth = Math.round(win.width * k);
      const clientHeight = Math.round(win.height * k);
      return { line, side, top, clientWidth, clientHeight, width: side * 2 + clientWidth,
        height: top + side + clientHeight, gap: Math.round(3 * k) };
    },
    // The page's room in device pixels, above the line that tells how to play; read once until
    // the page's size changes: reading it lays the page out, which is then done again after each
    // change made since.
    roomOf: function(dpr) {
      if (!Page.room) {
        const help = document.querySelector('#help summary').offsetHeight;
        Page.room = { width: document.documentElement.clientWidth * dpr,
          height: (document.documentElement.clientHeight - help) * dpr };
      }
      return Page.room;
    },

    // The window as large as the page holds it, on whole device pixels, however dense the screen
    // and however zoomed the page; where a whole number of device pixels a client pixel comes
    // within a tenth of that, that number, which draws the desktop's picture at that scale. A
    // window is laid out from the time it is first shown: a window the game keeps hidden costs
    // no canvas.
    layout: function(w) {
      const win = Page.windows[w];
      if (!win.shown) return;
      const frame = Page.frame;
      const dpr = window.devicePixelRatio || 1;
      const room = Page.roomOf(dpr);
      const most = Math.min(room.width / (win.width + frame.left + frame.right),
        room.height / (win.height + frame.top + frame.bottom));
      const ownSize = new URLSearchParams(location.search).get('size') === 'own';
      const whole = Math.floor(most);
      let k = ownSize ? Math.min(dpr, most) : (whole >= 1 && whole >= 0.9 * most ? whole : most);
      if (!(k > 0)) k = 1;
      while (k > 0.1) {
        const f = Page.frameAt(win, k);
        if (f.width <= room.width && f.height <= room.height) break;
        k *= 0.99;
      }
      const f = Page.frameAt(win, k);
      // The game lays its client pixels on the device's at that scale; a new grid is drawn again
      // whole.
      const redraw = Module._quandrela_layout(w, k) === 1;
      const left = Math.max(0, Math.floor((room.width - f.width) / 2));
      const top = Math.max(0, Math.floor((room.height - f.height) / 2));
      // The window where it was, on the same pixels: nothing of the page changes, so the browser
      // has nothing to lay out again.
      const placement = `${k} ${dpr} ${left} ${top}`;
      if (!redraw && placement === win.placement) return;
      Object.assign(win, { scale: k, placement });
      const px = (device) => device / dpr + 'px';
      Object.assign(win.section.style, { left: px(left), top: px(top), width: px(f.width),
        height: px(f.height) });
      if (w === 0) document.getElementById('help').style.top = px(top + f.height);
      win.section.style.setProperty('--u', String(k / dpr));
      win.section.style.setProperty('--line', px(f.line));
      win.title.parentElement.style.height = px(f.top - f.line - f.gap);
      const client = { left: px(f.side), top: px(f.top),
        width: px(f.clientWidth), height: px(f.clientHeight) };
      Object.assign(win.client.style, client);
      Object.assign(win.canvas.style, { width: client.width, height: client.height });
      for (const item of win.nodes) if (item && item.bounds) Page.position(win, item);
      if (!redraw) return;
      // A new size starts the canvas's state again: its font is set once for each.
      win.canvas.width = f.clientWidth;
      win.canvas.height = f.clientHeight;
      if (!win.ctx) win.ctx = win.canvas.getContext('2d', { alpha: false });
      win.ctx.font = (Page.fontPixels * k) + 'px ' + Page.fontFamily;
      if (win.painted) Module._quandrela_paint(w, 1);
    },
    fontFamily: 'QuandrelaSans',
    // Over the window the game has the mouse, touch and the keys; the browser keeps these, and
    // every key with Ctrl, Alt or Meta: reload, full screen, its tools and its shortcuts.
    browserKeys: ['F5', 'F6', 'F11', 'F12'],
    // A touch that moves this far across, and mostly across, is a swipe.
    swipe: 24,
    // Words wait no longer than this for the page to have the keyboard, in ms.
    wordsHeldAtMost: 1000,

    // The controls' layer takes the focus anew, even where it has it: a screen reader that took
    // the page around it for the focus finds where the keys go.
    focusLayer: function(win) {
      if (document.activeElement === win.layer) win.layer.blur();
      win.layer.focus({ preventScroll: true });
      Page.holdWords();
    },
    // The words that a move of the focus brings with it (a click's) are said once the browser has
    // told a screen reader of the move: a reader that hears of the move after the words stops
    // talking for it, and the words are lost. The browser tells of it as it draws the next frame
    // once the page has the keyboard, which a page takes from the browser's own window (its
    // address bar) only after the click.
    holdWords: function() {
      if (Page.heldWords) return;
      const held = Page.heldWords = [];
      const release = () => {
        if (Page.heldWords !== held) return;
        Page.heldWords = null;
        held.forEach(Page.say);
      };
      const afterFrame = () => requestAnimationFrame(() => requestAnimationFrame(release));
      if (document.hasFocus()) {
        afterFrame();
      } else {
        window.addEventListener('focus', afterFrame, { once: true });
        setTimeout(release, Page.wordsHeldAtMost);
      }
    },
    say: function(words) {
      if (Page.heldWords) {
        Page.heldWords.push(words);
        return;
      }
      const line = document.createElement('p');
      line.textContent = words;
      document.getElementById('heard').replaceChildren(line);
      queueMicrotask(() => Module._quandrela_words_received());
    },
    reveal: function(win) {
      win.section.hidden = !(win.shown && win.visible && win.painted);
      // A window that comes up takes the focus, unless the player has given it to something else
      // already: a screen reader then passes the game's keys on from the start, instead of
      // setting out to read the whole page aloud and keeping the keys for that, which some
      // readers do. The window itself takes it, an application around the controls' layer, so
      // that the first click, which gives it to the layer, moves it: a reader that stayed in
      // its reading mode as the page loaded takes that as the player's cause for its focus mode.
      if (!win.section.hidden && !win.appeared) {
        win.appeared = true;
        if (document.activeElement === document.body) win.section.focus({ preventScroll: true });
        if (Module.onWindowShown) Module.onWindowShown();
      }
    },

    // Over the window the game has the pointer: no menu, no selection, no callout and no zoom of
    // the browser's. A press and a release of the main button on the canvas are the game's; a
    // touch that swipes across the window is an arrow key.
    pointerEvents: function(w, win) {
      const section = win.section;
      const canvas = win.canvas;
      let start = null;
      section.addEventListener('contextmenu', (e) => e.preventDefault());
      section.addEventListener('pointerdown', (e) => {
        if (Page.over || !e.isPrimary || e.target.closest('.close')) return;
        // No text is selected and nothing scrolls. The controls' layer, an application inside
        // the window and never under the pointer, takes the focus: a screen reader then passes
        // the game's keys on to it.
        e.preventDefault();
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        Page.focusLayer(win);
        section.setPointerCapture(e.pointerId);
        start = { x: e.clientX, y: e.clientY, touch: e.pointerType === 'touch',
          onCanvas: e.target === canvas };
        if (!start.onCanvas) return;
        const at = Page.devicePoint(win, e);
        Module._quandrela_press(w, at.x, at.y);
      });
      section.addEventListener('pointerup', (e) => {
        if (!start || !e.isPrimary) return;
        const dx = e.clientX - start.x;
        const dy = e.clientY - start.y;
        const swiped = start.touch && Math.abs(dx) >= Page.swipe && Math.abs(dx) > 2 * Math.abs(dy);
        const onCanvas = start.onCanvas;
        start = null;
        if (onCanvas) {
          const at = swiped ? { x: -1, y: -1 } : Page.devicePoint(win, e);
          Module._quandrela_release(w, at.x, at.y);
        }
        if (swiped) Page.pressKey(w, dx < 0 ? 'ArrowLeft' : 'ArrowRight', {});
      });
      section.addEventListener('pointercancel', () => {
        if (start && start.onCanvas) Module._quandrela_release(w, -1, -1);
        start = null;
      });
    },
    // The game's clock: the page's, standing still while the tab is hidden.
    now: function() {
      return (Page.hiddenAt === null ? performance.now() : Page.hiddenAt) - Page.hiddenFor;
    },
    // A browser may hold a timeout back to fire it with others, by up to an eighth of its delay
    // (Firefox does): 62 ms of a 500 ms tick. So a long wait goes in steps, eight ninths of what
    // is left, which even held back come no later than the moment, until what is left is short
    // enough to come at most 7 ms late. The game is woken only at its moment.
    arm: function(alarm, due) {
      const left = due.at - Page.now();
      due.timeout = setTimeout(() => {
        if (Page.now() < due.at) {
          Page.arm(alarm, due);
          return;
        }
        Page.alarms.delete(alarm);
        Module._quandrela_wake(alarm);
      }, Math.ceil(left > 56 ? left * 8 / 9 : left));
    },
    // Listened for once, as the page's first game starts.
    listen: function() {
      // A tab the player has left holds the game where it is, and goes on from there on return:
      // no turn is played unseen.
      document.addEventListener('visibilitychange', () => {
        if (document.hidden === (Page.hiddenAt !== null)) return;
        if (document.hidden) {
          Page.hiddenAt = performance.now();
          Page.alarms.forEach((due) => clearTimeout(due.timeout));
        } else {
          Page.hiddenFor += performance.now() - Page.hiddenAt;
          Page.hiddenAt = null;
          Page.alarms.forEach((due, alarm) => Page.arm(alarm, due));
        }
      });
      // Tab takes the focus through the window's buttons, and once past the last or before the
      // first, on to the page and the browser, as it does everywhere.
      window.addEventListener('keydown', (e) => {
        const w = Page.active();
        if (Page.over || w < 0 || document.getElementById('error').open) return;
        const focused = Page.pressKey(w, e.key, e);
        const browsers = e.ctrlKey || e.altKey || e.metaKey || Page.browserKeys.includes(e.key) ||
          (e.key === 'Tab' && focused < 0);
        if (!browsers) e.preventDefault();
      });
      // The window follows the page's size and its device pixels: a resize, a rotation, a zoom or
      // a move to another screen.
      const relayout = () => {
        Page.room = null;
        Page.windows.forEach((win, w) => Page.layout(w));
      };
      window.addEventListener('resize', relayout);
      (function watchDensity() {
        matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
          relayout();
          watchDensity();
        }, { once: true });
      })();
      // The page takes the keyboard back from the browser's own window (its address bar, as the
      // page loads): the game's window takes the focus again, unless the player has put it
      // elsewhere in the page, so that a screen reader finds it where the keys go, not on the page
      // around it.
      window.addEventListener('focus', () => {
        const w = Page.active();
        if (Page.over || w < 0 || Page.windows[w].section.hidden) return;
        const layer = Page.windows[w].layer;
        if (document.activeElement === layer || document.activeElement === document.body) {
          Page.focusLayer(Page.windows[w]);
        }
      });
      document.getElementById('again').addEventListener('click', Page.again);
      const box = document.getElementById('error');
      box.querySelector('button').addEventListener('click', () => box.close());
      box.addEventListener('close', () => {
        if (Page.endingError) Module._quandrela_error_closed();
        Page.nextError();
      });
    },

    // A paint draws only inside the areas it covers, once the window has a canvas, and until the
    // game is over.
    beginPaint: function(win, areas) {
      const ctx = win.ctx;
      if (!ctx || Page.over) return false;
      ctx.save();
      ctx.beginPath();
      for (const a of areas) ctx.rect(a[0], a[1], a[2], a[3]);
      ctx.clip();
      return true;
    },
    endPaint: function(win, drew) {
      if (drew) {
        win.ctx.restore();
        win.painted = true;
      }
      Page.reveal(win);
    },
    fillRect: function(win, x, y, width, height, rgb) {
      win.ctx.fillStyle = Page.colour(rgb);
      win.ctx.fillRect(x, y, width, height);
    },
    drawText: function(win, x, y, clipX, clipY, clipWidth, clipHeight, text, rgb) {
      const ctx = win.ctx;
      const clipped = clipWidth > 0;
      if (clipped) {
        ctx.save();
        ctx.beginPath();
        ctx.rect(clipX, clipY, clipWidth, clipHeight);
        ctx.clip();
      }
      ctx.fillStyle = Page.colour(rgb);
      ctx.fillText(text, x, y + Page.fontMetrics().ascent * win.scale);
      if (clipped) ctx.restore();
    },

    // A node's name: a group's label, or the words of a control's text.
    nameNode: function(item, words) {
      if (item.role === 'group' || item.role === 'meter') item.el.setAttribute('aria-label', words);
      else if (item.el.firstChild) item.el.firstChild.data = words;
      else item.el.textContent = words;
    },
    addNode: function(w, n, parent, role, name, pressable) {
      const win = Page.windows[w];
      const el = document.createElement('div');
      el.className = 'node';
      el.hidden = true;
      if (role !== 'text') el.setAttribute('role', role);
      if (pressable) {
        // A button takes the keyboard's focus in reading order; the window draws its ring.
        el.tabIndex = 0;
        el.addEventListener('click', () => {
          win.layer.focus({ preventScroll: true });
          Module._quandrela_activate(w, n);
        });
        el.addEventListener('focus', () => Module._quandrela_focus(w, n));
        el.addEventListener('blur', (e) => {
          if (!e.relatedTarget || !e.relatedTarget.classList.contains('node')) {
            Module._quandrela_focus(w, -1);
          }
        });
      }
      win.nodes[n] = { el, parent, role, bounds: null };
      Page.nameNode(win.nodes[n], name);
      (parent >= 0 ? win.nodes[parent].el : win.layer).append(el);
    },
    // A turn changes some fifty captions at once, and a screen reader that is told of as many
    // changes together drops what comes with them: the game's words. So the captions, which come
    // with the paint in the frame after the words, follow in the frame after that, and each
    // changes the words of its text, not the text itself. Before the window first shows, nothing
    // has been read, and the captions change at once.
    nameLater: function(win, n, name) {
      if (!win.appeared) {
        Page.nameNode(win.nodes[n], name);
        return;
      }
      if (!win.names.size) {
        requestAnimationFrame(() => {
          win.names.forEach((words, k) => Page.nameNode(win.nodes[k], words));
          win.names.clear();
        });
      }
      win.names.set(n, name);
    },
    // The keyboard's focus on a node, or off the window's nodes: where it was on one, the window
    // itself takes it; where the browser has taken it on, it stays there.
    focusNode: function(win, n) {
      if (n >= 0) {
        win.nodes[n].el.focus({ preventScroll: true });
      } else if (document.activeElement && document.activeElement.classList.contains('node') &&
        win.layer.contains(document.activeElement)) {
        win.layer.focus({ preventScroll: true });
      }
    },
    // The node of the player's choice: the current one.
    selectNode: function(win, n) {
      if (win.selected >= 0 && win.nodes[win.selected]) {
        win.nodes[win.selected].el.removeAttribute('aria-current');
      }
      win.selected = n;
      if (n >= 0) win.nodes[n].el.setAttribute('aria-current', 'true');
    },
    // A meter's range is set once; a tick changes its value alone.
    valueNode: function(win, n, value, most) {
      const item = win.nodes[n];
      if (item.most !== most) {
        item.most = most;
        item.el.setAttribute('aria-valuemin', '0');
        item.el.setAttribute('aria-valuemax', String(most));
      }
      item.el.setAttribute('aria-valuenow', String(value));
    },
    orderNode: function(win, n, parent) {
      const item = win.nodes[n];
      item.parent = parent;
      (parent >= 0 ? win.nodes[parent].el : win.layer).append(item.el);
      if (item.bounds) Page.position(win, item);
    },
    placeNode: function(win, n, x, y, width, height, shown) {
      const item = win.nodes[n];
      item.el.hidden = !shown;
      // A control shown or hidden where it was keeps its node's place, and its children's.
      const was = item.bounds;
      if (was && was[0] === x && was[1] === y && was[2] === width && was[3] === height) return;
      item.bounds = [x, y, width, height];
      Page.position(win, item);
      for (const child of win.nodes) {
        if (child && child.parent === n && child.bounds) Page.position(win, child);
      }
    },
    // A node where its object is drawn, its place on the canvas's device pixels.
    position: function(win, item) {
      const b = item.bounds;
      const holder = (item.parent >= 0 && win.nodes[item.parent].bounds) || [0, 0];
      const k = window.devicePixelRatio || 1;
      Object.assign(item.el.style, { left: (b[0] - holder[0]) / k + 'px',
        top: (b[1] - holder[1]) / k + 'px', width: b[2] / k + 'px', height: b[3] / k + 'px' });
    },

    nextError: function() {
      const box = document.getElementById('error');
      if (box.open || !Page.errors.length) return;
      const error = Page.errors.shift();
      box.querySelector('h2').textContent = error.title;
      box.querySelector('p').textContent = error.message;
      Page.endingError = error.ends;
      box.showModal();
    },
  },
  // The page's own texts are translated by the game, which the page's script asks through Module.
  $Page__postset: 'Module.onRuntimeInitialized = Page.start; Module.translated = Page.translated;',

  // void page_start(int font_pixels, int frame_left, int frame_top, int frame_right,
  //                 int frame_bottom, const int* commands, int count);
  // Every window's font size in client pixels and the frame around its client area; the drawing
  // stream's commands, each its code and its length.
  page_start__deps: ['$Page'],
  page_start: function(fontPixels, left, top, right, bottom, commands, count) {
    Page.fontPixels = fontPixels;
    Page.font = fontPixels + 'px ' + Page.fontFamily;
    Page.frame = { left, top, right, bottom };
    Page.measure = document.createElement('canvas').getContext('2d');
    Page.measure.font = Page.font;  // set once: a canvas parses a font each time it is set
    Page.colours = new Map();
    Page.alarms = new Map();
    const codes = HEAP32.subarray(commands >> 2, (commands >> 2) + count);
    const names = ['area', 'fill', 'text', 'node', 'name', 'order', 'place', 'value', 'focus', 'select'];
    Page.commands = {};
    names.forEach((name, i) => { Page.commands[name] = { code: codes[2 * i], length: codes[2 * i + 1] }; });
  },

  // void page_new_window(int window, const char* title, int title_length, int width, int height);
  // A window of the page, hidden until it is shown and drawn, of a client area's size.
  page_new_window__deps: ['$Page', 'page_set_title'],
  page_new_window: function(w, title, titleLength, width, height) {
    const section = document.getElementById('window').content.firstElementChild.cloneNode(true);
    const win = {
      section, title: section.querySelector('.title'),
      client: section.querySelector('.client'),
      canvas: section.querySelector('canvas'), layer: section.querySelector('.nodes'),
      width, height, scale: 1, nodes: [], selected: -1,
      placement: '',
      names: new Map(),
      shown: false, visible: false, painted: false, appeared: false, frameAsked: false,
    };
    const close = section.querySelector('.close');
    // Translators: the close box of the game's window, as a screen reader names it.
    close.setAttribute('aria-label', Page.translated('Close'));
    close.addEventListener('click', () => Module._quandrela_close(w));
    close.addEventListener('pointerdown', (e) => e.preventDefault());
    Page.pointerEvents(w, win);
    Page.windows[w] = win;
    document.getElementById('desk').append(section);
    _page_set_title(w, title, titleLength);
  },

  // void page_set_title(int window, const char* title, int length);
  page_set_title__deps: ['$Page'],
  page_set_title: function(w, title, length) {
    const win = Page.windows[w];
    const words = Page.text(HEAPU8, title, length);
    win.title.textContent = words;
    win.section.setAttribute('aria-label', words);
    if (w === 0) document.title = words;
  },

  // void page_set_client_size(int window, int width, int height);
  page_set_client_size__deps: ['$Page'],
  page_set_client_size: function(w, width, height) {
    Object.assign(Page.windows[w], { width, height });
    Page.layout(w);
  },

  // void page_set_visible(int window, int visible);
  page_set_visible__deps: ['$Page', 'page_request_frame'],
  page_set_visible: function(w, visible) {
    const win = Page.windows[w];
    win.visible = !!visible;
    if (visible && !win.shown) {
      win.shown = true;
      Page.layout(w);
    }
    if (visible && !win.painted) _page_request_frame(w);
    Page.reveal(win);
  },

  // void page_request_frame(int window);
  // Has the window drawn at the next frame, through quandrela_paint.
  page_request_frame__deps: ['$Page'],
  page_request_frame: function(w) {
    const win = Page.windows[w];
    if (!win.shown || win.frameAsked) return;
    win.frameAsked = true;
    requestAnimationFrame(() => {
      win.frameAsked = false;
      Module._quandrela_paint(w, win.painted ? 0 : 1);
    });
  },

  // void page_paint(int window, const int* commands, int count, const char* text,
  //                 int text_length);
  // A paint, handed over at once: the areas it covers, its drawing, which shows nowhere else,
  // and the changes to the window's nodes for its screen readers, in the commands of Page.h, whose
  // texts lie in text.
  page_paint__deps: ['$Page'],
  page_paint: function(w, commands, count, text, textLength) {
    const win = Page.windows[w];
    const c = HEAP32.subarray(commands >> 2, (commands >> 2) + count);
    const bytes = HEAPU8.subarray(text, text + textLength);
    const kinds = Page.commands;
    const words = (i) => Page.text(bytes, c[i], c[i + 1]);
    const areas = [];
    let i = 0;
    for (; i < count && c[i] === kinds.area.code; i += kinds.area.length) {
      areas.push([c[i + 1], c[i + 2], c[i + 3], c[i + 4]]);
    }
    const drawing = Page.beginPaint(win, areas);
    while (i < count) {
      const op = c[i];
      if (op === kinds.fill.code) {
        if (drawing) Page.fillRect(win, c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5]);
        i += kinds.fill.length;
      } else if (op === kinds.text.code) {
        if (drawing) {
          Page.drawText(win, c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6],
            words(i + 8), c[i + 7]);
        }
        i += kinds.text.length;
      } else if (op === kinds.name.code) {
        Page.nameLater(win, c[i + 1], words(i + 2));
        i += kinds.name.length;
      } else if (op === kinds.place.code) {
        Page.placeNode(win, c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6] === 1);
        i += kinds.place.length;
      } else if (op === kinds.order.code) {
        Page.orderNode(win, c[i + 1], c[i + 2]);
        i += kinds.order.length;
      } else if (op === kinds.value.code) {
        Page.valueNode(win, c[i + 1], c[i + 2], c[i + 3]);
        i += kinds.value.length;
      } else if (op === kinds.focus.code) {
        Page.focusNode(win, c[i + 1]);
        i += kinds.focus.length;
      } else if (op === kinds.select.code) {
        Page.selectNode(win, c[i + 1]);
        i += kinds.select.length;
      } else {
        Page.addNode(w, c[i + 1], c[i + 2], words(i + 3), words(i + 5), c[i + 7] === 1);
        i += kinds.node.length;
      }
    }
    Page.endPaint(win, drawing);
  },

  // int page_text_width(const char* text, int length);
  // In whole client pixels, in the window font.
  page_text_width__deps: ['$Page'],
  page_text_width: function(text, length) {
    return Math.round(Page.measure.measureText(Page.text(HEAPU8, text, length)).width);
  },

  // int page_line_height(void);
  page_line_height__deps: ['$Page'],
  page_line_height: function() { return Page.fontMetrics().lineHeight; },

  // void page_announce(const char* message, int length);
  // Said through the page's live region.
  page_announce__deps: ['$Page'],
  page_announce: function(message, length) { Page.say(Page.text(HEAPU8, message, length)); },

  // void page_show_error(const char* title, int title_length, const char* message,
  //                      int message_length, int ends_program);
  // Shown as the one box on the page, each after the one before; one that ends the program calls
  // quandrela_error_closed once it is closed.
  page_show_error__deps: ['$Page'],
  page_show_error: function(title, titleLength, message, messageLength, endsProgram) {
    Page.errors.push({ title: Page.text(HEAPU8, title, titleLength),
      message: Page.text(HEAPU8, message, messageLength), ends: !!endsProgram });
    Page.nextError();
  },

  // void page_game_over(const char* outcome, int length);
  // The game is over: its windows stay as they were last drawn, dimmed, and the page says how it
  // ended and offers a new game. The focus stays where it is while a screen reader has the last
  // words, which a move of it would cut off.
  page_game_over__deps: ['$Page'],
  page_game_over: function(outcome, length) {
    Page.over = true;
    document.getElementById('outcome').textContent = Page.text(HEAPU8, outcome, length);
    Page.windows.forEach((win) => win.section.classList.add('ended'));
    document.getElementById('over').hidden = false;
  },

  // void page_quit(void);
  // A screen reader has had the last words: the focus leaves the windows, they go out of reach,
  // the focus comes to the new game, and the program ends. Each step once the browser has told of
  // the last: a screen reader whose focus is in a window as it learns that the window has gone
  // takes whatever has the focus by then in silence (Orca does), and one told of a move out of a
  // window straight into the page may take that in silence too (Orca in Debian 12). A new game
  // started meanwhile keeps the focus.
  page_quit__deps: ['$Page'],
  page_quit: function() {
    const ended = Page.windows.slice();
    const afterTwoFrames = (f) => requestAnimationFrame(() => requestAnimationFrame(f));
    if (document.activeElement) document.activeElement.blur();
    afterTwoFrames(() => {
      ended.forEach((win) => { win.section.inert = true; });
      afterTwoFrames(() => {
        if (Page.over) document.getElementById('again').focus();
      });
    });
    setTimeout(() => Module._quandrela_end());
  },

  // void page_speak(const char* language, int length);
  // The page speaks the player's language: it says so, and its own texts are in it. The window's
  // captions and the game's messages stay as the game shows them.
  page_speak__deps: ['$Page'],
  page_speak: function(language, length) {
    document.documentElement.lang = Page.text(HEAPU8, language, length).replace('_', '-');
    // Translators: the page's line once the game has ended, and its button that starts another.
    document.getElementById('over-line').textContent = Page.translated('The game is over.');
    document.getElementById('again').textContent = Page.translated('New game');
    // Translators: the button that closes the page's message box.
    document.querySelector('#error button').textContent = Page.translated('OK');
  },

  // double page_now(void);
  // Milliseconds, monotonic, on the game's clock, which stands still while the tab is hidden.
  page_now__deps: ['$Page'],
  page_now: function() { return Page.now(); },

  // void page_wake_at(int alarm, double moment);
  // Calls quandrela_wake(alarm) once the game's clock has reached moment (as page_now reads it);
  // a new call replaces the old one.
  page_wake_at__deps: ['$Page', 'page_cancel_wake'],
  page_wake_at: function(alarm, moment) {
    _page_cancel_wake(alarm);
    const due = { at: moment, timeout: null };
    Page.alarms.set(alarm, due);
    if (Page.hiddenAt === null) Page.arm(alarm, due);
  },

  // void page_cancel_wake(int alarm);
  page_cancel_wake__deps: ['$Page'],
  page_cancel_wake: function(alarm) {
    const due = Page.alarms.get(alarm);
    if (due) clearTimeout(due.timeout);
    Page.alarms.delete(alarm);
  },
});
