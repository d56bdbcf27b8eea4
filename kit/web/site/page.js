'use strict';
// The page's script: it loads the game, whose own side of the page (Page.js) starts it once its
// font and the player's words are there; it says so where the browser cannot run the game, and
// keeps the site for offline play.

function cannotRun(why) {
  const line = document.getElementById('cannot');
  line.textContent = why;
  line.hidden = false;
}

// Offline play is set up once a window has shown and the page is idle: the worker's start and
// its fetching of the whole site would otherwise hold the first frame back.
let offlineAsked = false;
function keepForOffline() {
  if (offlineAsked || !('serviceWorker' in navigator)) return;
  offlineAsked = true;
  const register = () => navigator.serviceWorker.register('sw.js');
  if (window.requestIdleCallback) requestIdleCallback(register); else setTimeout(register);
}

// The game's files under the names the page preloads them by, which tell each build's apart.
const preloaded = (name) => document.querySelector(`link[rel=preload][href^="${name}"]`).href;

// The font is loaded from the start, before the page is first laid out, which then needs no
// other font for the page's heading.
var Module = {
  fontLoaded: document.fonts.load('1em QuandrelaSans'),
  locateFile: preloaded,
  cannotRun,
  onWindowShown: keepForOffline,
  onAbort() { cannotRun('The game stopped: this browser could not run it.'); },
};
if (typeof WebAssembly !== 'object' || typeof WebAssembly.Tag !== 'function') {
  cannotRun('This browser is too old for the game: it needs WebAssembly with exceptions.');
} else {
  const game = document.createElement('script');
  game.src = preloaded('quandrela.js');
  document.head.append(game);
}
