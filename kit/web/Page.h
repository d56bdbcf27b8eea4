#pragma once

// The functions of the page's script (page.js) that the front end calls. Numbers are client
// pixels unless named otherwise; texts are UTF-8; a window or an alarm is the front end's number
// for it; flags are 0 or 1.
extern "C" {

// Every window's font size, in client pixels, and the frame around its client area; how many
// captions' measures to keep.
void page_set_window_style(int font_pixels, int frame_left, int frame_top, int frame_right,
                           int frame_bottom, int kept_captions);
// A window of the page, hidden until it is shown and drawn.
void page_new_window(int window);
void page_set_title(int window, const char* title);
void page_set_client_size(int window, int width, int height);
void page_set_visible(int window, int visible);
// Has the window drawn at the next frame, through quandrela_paint.
void page_request_frame(int window);
// A paint: the areas it covers, then its drawing, which shows nowhere else, then its end.
void page_paint_area(int window, int x, int y, int width, int height);
void page_begin_paint(int window);
void page_end_paint(int window);

// A paint's drawing, handed over at once: count numbers of commands, each a fill (0, x, y,
// width, height, rgb) or a line of text with its top at y, from x or centred in the width from
// x, nothing of it outside the clip (1, x, y, width, centre, clip x, clip y, clip width, clip
// height, rgb, and where its bytes lie in text: offset, length).
void page_draw(const int* commands, int count, const char* text, int text_length);
int page_text_width(const char* text);
int page_line_height();

// A window's controls as the page's screen readers find them, each a node under its holder's.
void page_add_node(int window, int node, int parent, const char* role, const char* name,
                   int pressable);
void page_set_node_name(int window, int node, const char* name);
// Moves a node under its holder's (-1: the window's), after what that holds already.
void page_order_node(int window, int node, int parent);
void page_place_node(int window, int node, int x, int y, int width, int height, int shown);

void page_announce(const char* message);
void page_show_error(const char* title, const char* message);
// The game is over: the windows go, and the page offers a new game.
void page_game_over();

// The page's languages, best first, joined by commas and cut to fit size bytes.
void page_languages(char* buffer, int size);
// The catalogue the page fetched, size bytes of it.
void page_catalogue(char* buffer, int size);
// The page speaks the language of the catalogue named: its own texts in it.
void page_speak(const char* name);
// The page's own text that it asks the translation of, cut to fit size bytes.
void page_asked_text(char* buffer, int size);

// The name of the key just pressed that types no character, cut to fit size bytes.
void page_key_name(char* buffer, int size);

double page_now();  // milliseconds, monotonic
// Calls quandrela_wake(alarm) once the time has passed; a new call replaces the old one.
void page_wake_after(int alarm, double milliseconds);
void page_cancel_wake(int alarm);
// The seed the page's address asks for, or -1 for none.
double page_asked_seed();
}
