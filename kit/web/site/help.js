'use strict';
// How to play, under the game's window, in the player's words: loaded once the window is up,
// after what the first frame waits for.
(() => {
  const translated = Module.translated;
  const help = document.getElementById('help');
  // Translators: the heading of the page's few lines on how to play, under the game's window.
  help.firstElementChild.textContent = translated('How to play');
  const lines = [
    // Translators: the page's lines on how to play, under the game's window, each a paragraph.
    translated('Click a cell of the bottom row to choose its column and start the clock: every 3.7 seconds the board slides down a row, and the cell that lands at the bottom of your column changes your score.'),
    translated('← and → (or a swipe across the window) move your column and score the cell they land on. Pause and Continue stop and restart the clock; Exit ends the game.'),
    translated('With the keyboard alone, Tab and Shift+Tab go through the controls that answer a click, Enter or Space presses the one with the focus, and Escape goes back to the board.'),
    translated('+1 to +25 and -1 to -15 add to the score; T adds 500 and P 100; B takes 200 away; Z sets the score to 0; End ends the game.'),
  ];
  help.append(...lines.map((line) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = line;
    return paragraph;
  }));
})();
