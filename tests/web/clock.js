// Virtual time for the page: performance.now() and timeouts follow window.__clock alone, so that
// a test moves time on by exactly what it says. Frames still come from the browser.
(() => {
  let now = 0;
  let order = 0;
  let heldBack = 0;  // of each delay, by which a timeout comes late
  const timers = new Map();
  performance.now = () => now;
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = ++order;
    const wait = Math.max(0, Number(delay) || 0);
    timers.set(id, { at: now + wait * (1 + heldBack), id, callback, args });
    return id;
  };
  window.clearTimeout = (id) => { timers.delete(id); };
  window.__clock = {
    now: () => now,
    // Runs every timeout due within ms, in order, each at its own time.
    advance(ms) {
      const end = now + ms;
      for (;;) {
        let next = null;
        for (const timer of timers.values()) {
          if (timer.at <= end && (!next || timer.at < next.at)) next = timer;
        }
        if (!next) break;
        timers.delete(next.id);
        now = Math.max(now, next.at);
        next.callback(...next.args);
      }
      now = end;
    },
    // Time passes with no timeout run, as in a tab whose timers the browser holds back.
    jump(ms) { now += ms; },
    // Each timeout set from now on comes late by this share of its delay, as a browser that
    // holds timeouts back to fire them with others makes them.
    holdBack(share) { heldBack = share; },
    pending: () => [...timers.values()].map((timer) => timer.at - now),
  };
})();
