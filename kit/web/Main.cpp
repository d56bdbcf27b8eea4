// The page's entry: the functions the page calls, which bring it the program on the web platform
// and the page's events. The platform and the application live as long as the page; the
// program's start-up returns at once, and the browser's loop runs its handlers from then on.
#include <optional>
#include <string>
#include <string_view>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "kit/web/Clock.h"
#include "kit/web/Keys.h"
#include "kit/web/Platform.h"
#include "kit/web/Window.h"
#include "kit/web/Words.h"

namespace {

std::optional<kit::web::WebPlatform> Platform;
std::optional<kit::TApplication> Application;
std::string CatalogueName;  // the catalogue of the player's words, fetched before the start

kit::web::WebWindow* WindowOf(int window) { return Platform ? Platform->Window(window) : nullptr; }

kit::TForm* FormOf(int window) {
  kit::web::WebWindow* found = WindowOf(window);
  return found ? &found->Form() : nullptr;
}

std::string_view Text(const char* text, int length) {
  return {text, static_cast<std::size_t>(length)};
}

}  // namespace

extern "C" {

// The name of the catalogue the page is to fetch for the player (locale/NAME.mo) for the page's
// languages, joined by commas, or "" for none.
const char* quandrela_catalogue_name(const char* languages, int length) {
  CatalogueName = kit::web::SiteCatalogue(Text(languages, length));
  return CatalogueName.c_str();
}

// The player's words as the page fetched them (none: size 0), and the seed that the page's
// address asks for, which deals the same boards at every load, for the tests. A start after the
// program has ended is a new game, as the program starts one.
void quandrela_start(const char* catalogue, int size, const char* seed, int seed_length) {
  if (Platform) return;
  Platform.emplace(std::string(Text(catalogue, size)));
  Application.emplace(*Platform);
  if (const auto fixed = kit::SeedFrom(Text(seed, seed_length))) kit::UseFixedSeed(*fixed);
  kit::TheProgram.Start();
  // The game has read the player's words as it started, unless they could not be read.
  if (!Application->Words().Empty()) {
    page_speak(CatalogueName.data(), static_cast<int>(CatalogueName.size()));
  }
}

// The window laid out at a scale, device pixels a client pixel: whether its picture changes, and
// it is to be drawn again whole.
int quandrela_layout(int window, double scale) {
  kit::web::WebWindow* found = WindowOf(window);
  return found && found->Layout(scale) ? 1 : 0;
}

void quandrela_paint(int window, int whole) {
  if (kit::web::WebWindow* found = WindowOf(window)) found->Paint(whole != 0);
}

// The pointer's main button at a device pixel of the window's canvas.
void quandrela_press(int window, int x, int y) {
  if (kit::web::WebWindow* found = WindowOf(window)) {
    found->Form().Press(found->ClientX(x), found->ClientY(y));
  }
}

void quandrela_release(int window, int x, int y) {
  if (kit::web::WebWindow* found = WindowOf(window)) {
    found->Form().Release(found->ClientX(x), found->ClientY(y));
  }
}

// A key, by the browser's name for it; one the game has no code for is ignored. The node with the
// keyboard's focus after it, or -1 for none: the page then lets the browser take a Tab on.
int quandrela_key(int window, const char* name, int length, int right_hand, int keypad, int shift,
                  int alt, int ctrl) {
  kit::TForm* form = FormOf(window);
  if (!form) return -1;
  if (auto key = kit::web::KeyOfName(Text(name, length), right_hand != 0, keypad != 0)) {
    form->KeyDown(*key, kit::ShiftStateOf(shift, alt, ctrl));
  }
  const int focused = form->Reader().Focused();
  return focused > kit::AccessibleTree::Window ? focused : -1;
}

// The browser has moved the keyboard's focus to a node of the window, or out of it (-1).
void quandrela_focus(int window, int node) {
  if (kit::TForm* form = FormOf(window)) {
    const kit::AccessibleTree& tree = form->Reader();
    const bool button =
        node > kit::AccessibleTree::Window && node < tree.Count() && tree.Pressable(node);
    form->Focus(button ? node : kit::AccessibleTree::None);
  }
}

void quandrela_close(int window) {
  if (kit::TForm* form = FormOf(window)) form->Close();
}

void quandrela_activate(int window, int node) {
  if (kit::web::WebWindow* found = WindowOf(window)) found->Activate(node);
}

void quandrela_wake(int alarm) { kit::web::WebClock::Woken(alarm); }

// The page's own text in the player's language, until the next call.
const char* quandrela_translate(const char* english, int length) {
  static std::string words;
  words = Platform ? Platform->Application().Translated(std::string(Text(english, length)))
                   : std::string(Text(english, length));
  return words.c_str();
}

// The page's live region holds the last words said, for a screen reader to take when it comes to
// them; when that is cannot be told, so they are given the while a reader takes to.
void quandrela_words_received() {
  if (Platform) Platform->Application().Ending().Reached(kit::LastWords::Progress::Received);
}

// The program has ended: nothing of it is left, its timers and windows gone, as a program's
// are once it has exited. The page keeps the last picture it drew.
void quandrela_end() {
  Application.reset();
  Platform.reset();
}

// The player has closed the box of an error that the program could not go on after.
void quandrela_error_closed() {
  if (Platform) Platform->QuitLoop();
}
}
