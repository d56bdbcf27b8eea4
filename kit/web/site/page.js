'use strict';
// The page's script: it loads the game, whose own side of the page (Page.js) starts it once its
// font and the player's words are there; it says so where the browser cannot run the game, tells
// how to play and keeps the site for offline play.

// What went wrong, in the player's terms, and what to do: the box offers to load the page again.
function cannotRun(why) {
  const box = document.getElementById('cannot');
  box.firstElementChild.textContent = why;
  box.hidden = false;
}
const FILES_MISSING = "The game's files could not be loaded. Check the connection, then load the page again.";

// How to play, and offline play, come once a window has shown and the page is idle: its script,
// the worker's start and its fetching of the whole site would otherwise hold the first frame back.
let shownOnce = false;
function afterTheFirstFrame() {
  if (shownOnce) return;
  shownOnce = true;
  const idle = () => {
    const help = document.createElement('script');
    help.src = 'help.js';
    document.head.append(help);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  };
  if (window.requestIdleCallback) requestIdleCallback(idle); else setTimeout(idle);
}

// The game's files under the names the page preloads them by, which tell each build's apart.
const preloaded = (name) => document.querySelector(`link[rel=preload][href^="${name}"]`).href;

// The font is loaded from the start, before the page is first laid out, which then needs no
// other font for the page's heading.
var Module = {
  fontLoaded: document.fonts.load('1em QuandrelaSans'),
  locateFile: preloaded,
  cannotRun,
  onWindowShown: afterTheFirstFrame,
  // Before the window has shown, the game's code could not be had whole.
  onAbort() {
    cannotRun(shownOnce ? 'The game stopped on a fault of its own. Load the page again to play.' : FILES_MISSING);
  },
};
if (typeof WebAssembly !== 'object') {
  cannotRun("This browser has WebAssembly turned off, and the game needs it. Turn it on in the browser's settings, then load the page again.");
} else if (typeof WebAssembly.Tag !== 'function') {
  cannotRun('This browser is too old for the game, which needs WebAssembly with exceptions. Update the browser, then load the page again.');
} else {
  const game = document.createElement('script');
  game.src = preloaded('quandrela.js');
  game.onerror = () => cannotRun(FILES_MISSING);
  document.head.append(game);
}
document.querySelector('#cannot button').addEventListener('click', () => location.reload());
