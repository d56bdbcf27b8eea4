// Virtual time for the page: performance.now() and timeouts follow window.__clock alone, so that
// a test moves time on by exactly what it says. Frames still come from the browser.
(() => {
  let now = 0;
  let order = 0;
  const timers = new Map();
  performance.now = () => now;
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = ++order;
    timers.set(id, { at: now + Math.max(0, Number(delay) || 0), id, callback, args });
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
    pending: () => [...timers.values()].map((timer) => timer.at - now),
  };
})();
