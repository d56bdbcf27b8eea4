#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Geometry.h"

// The functions of the page's JS library (Page.js) that the front end calls, each defined there
// under the same prototype. Sizes are client pixels, and a paint's places the canvas's device
// pixels; a text is UTF-8, with its length in bytes; a window or an alarm is the front end's
// number for it; flags are 0 or 1.
extern "C" {
void page_start(int font_pixels, int frame_left, int frame_top, int frame_right, int frame_bottom,
                const int* commands, int count);
void page_new_window(int window, const char* title, int title_length, int width, int height);
void page_set_title(int window, const char* title, int length);
void page_set_client_size(int window, int width, int height);
void page_set_visible(int window, int visible);
void page_request_frame(int window);
void page_paint(int window, const int* commands, int count, const char* text, int text_length);
int page_text_width(const char* text, int length);
int page_line_height();
void page_announce(const char* message, int length);
void page_show_error(const char* title, int title_length, const char* message, int message_length,
                     int ends_program);
void page_game_over(const char* outcome, int length);
void page_quit();
void page_speak(const char* language, int length);
double page_now();
void page_wake_at(int alarm, double moment);
void page_cancel_wake(int alarm);
}

namespace kit::web {

// A paint as page_paint hands it to the page at once: the areas it covers, its drawing and the
// changes to the window's nodes for screen readers, all in the canvas's device pixels, each
// command its code then its numbers, and the texts that they name by offset and length.
// page_start tells the page each command's code and length.
class PaintStream {
 public:
  enum class Command : int { Area, Fill, Text, Node, Name, Order, Place, Value, Focus, Select };

  void Area(const Rect& rect);
  void Fill(const Rect& rect, int rgb);
  // A line of text from x, its top at y, nothing of it outside clip (none: an empty one).
  void Text(int x, int y, const Rect& clip, int rgb, std::string_view text);
  // A node for an object, under its parent's (-1 for the window).
  void Node(int node, int parent, std::string_view role, std::string_view name, bool pressable);
  void Name(int node, std::string_view name);
  // Moved under its parent's, after what that holds already.
  void Order(int node, int parent);
  void Place(int node, const Rect& bounds, bool shown);
  // A meter's value, out of its most.
  void Value(int node, int value, int most);
  // The node with the keyboard's focus, and the one selected; -1 for none.
  void Focus(int node);
  void Select(int node);

  // Hands the paint to the page's window, and starts the next; or starts it again.
  void Paint(int window);
  void Clear();

  // Every command's code and length, as page_start takes them.
  static std::vector<int> Layout();

 private:
  void Put(Command command, std::initializer_list<int> numbers);
  void PutText(std::string_view text);

  std::vector<int> numbers_;
  std::string text_;
};

}  // namespace kit::web
