// Each is a call into the page's script, which is loaded before the game's.
#include "kit/web/Page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, page_set_window_style, (int font_pixels, int frame_left, int frame_top,
                                    int frame_right, int frame_bottom, int kept_captions), {
  Quandrela.setWindowStyle(font_pixels, frame_left, frame_top, frame_right, frame_bottom,
                           kept_captions);
});
EM_JS(void, page_new_window, (int window), { Quandrela.newWindow(window); });
EM_JS(void, page_set_title, (int window, const char* title), {
  Quandrela.setTitle(window, UTF8ToString(title));
});
EM_JS(void, page_set_client_size, (int window, int width, int height), {
  Quandrela.setClientSize(window, width, height);
});
EM_JS(void, page_set_visible, (int window, int visible), { Quandrela.setVisible(window, !!visible); });
EM_JS(void, page_request_frame, (int window), { Quandrela.requestFrame(window); });
EM_JS(void, page_paint_area, (int window, int x, int y, int width, int height), {
  Quandrela.paintArea(window, x, y, width, height);
});
EM_JS(void, page_begin_paint, (int window), { Quandrela.beginPaint(window); });
EM_JS(void, page_end_paint, (int window), { Quandrela.endPaint(window); });
EM_JS(void, page_draw, (const int* commands, int count, const char* text, int text_length), {
  Quandrela.draw(HEAP32.subarray(commands >> 2, (commands >> 2) + count),
                 HEAPU8.subarray(text, text + text_length));
});
EM_JS(int, page_text_width, (const char* text), { return Quandrela.textWidth(UTF8ToString(text)); });
EM_JS(int, page_line_height, (), { return Quandrela.lineHeight(); });
EM_JS(void, page_add_node, (int window, int node, int parent, const char* role, const char* name,
                            int pressable), {
  Quandrela.addNode(window, node, parent, UTF8ToString(role), UTF8ToString(name), !!pressable);
});
EM_JS(void, page_set_node_name, (int window, int node, const char* name), {
  Quandrela.setNodeName(window, node, UTF8ToString(name));
});
EM_JS(void, page_order_node, (int window, int node, int parent), {
  Quandrela.orderNode(window, node, parent);
});
EM_JS(void, page_place_node, (int window, int node, int x, int y, int width, int height,
                              int shown), {
  Quandrela.placeNode(window, node, x, y, width, height, !!shown);
});
EM_JS(void, page_announce, (const char* message), { Quandrela.announce(UTF8ToString(message)); });
EM_JS(void, page_show_error, (const char* title, const char* message), {
  Quandrela.showError(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, page_game_over, (), { Quandrela.gameOver(); });
EM_JS(void, page_key_name, (char* buffer, int size), {
  stringToUTF8(Quandrela.keyName(), buffer, size);
});
EM_JS(void, page_languages, (char* buffer, int size), {
  stringToUTF8(Quandrela.languages(), buffer, size);
});
EM_JS(void, page_catalogue, (char* buffer, int size), {
  HEAPU8.set(Quandrela.catalogue().subarray(0, size), buffer);
});
EM_JS(void, page_speak, (const char* name), { Quandrela.speak(UTF8ToString(name)); });
EM_JS(void, page_asked_text, (char* buffer, int size), {
  stringToUTF8(Quandrela.askedText(), buffer, size);
});
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(void, page_wake_after, (int alarm, double milliseconds), {
  Quandrela.wakeAfter(alarm, milliseconds);
});
EM_JS(void, page_cancel_wake, (int alarm), { Quandrela.cancelWake(alarm); });
EM_JS(double, page_asked_seed, (), { return Quandrela.askedSeed(); });
// clang-format on
