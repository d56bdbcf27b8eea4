// The page's entry: the program on the web platform, started once the page has its font, and the
// page's events into it. The platform and the application live as long as the page; the program's
// start-up returns at once, and the browser's loop runs its handlers from then on.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <utility>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "kit/web/KeyNames.h"
#include "kit/web/Page.h"
#include "kit/web/SiteCatalogue.h"
#include "kit/web/WebPlatform.h"
#include "kit/web/WebScheduler.h"

namespace {

kit::web::WebPlatform* Platform = nullptr;
// The player's words, which the page fetches before the game starts.
std::string CatalogueName;
std::string Catalogue;

kit::web::WebWindow* WindowOf(int window) { return Platform ? Platform->Window(window) : nullptr; }

kit::TForm* FormOf(int window) {
  kit::web::WebWindow* found = WindowOf(window);
  return found ? &found->Form() : nullptr;
}

}  // namespace

extern "C" {

// The name of the catalogue the page is to fetch for the player (locale/NAME.mo), or "" for
// none.
EMSCRIPTEN_KEEPALIVE const char* quandrela_catalogue_name() {
  char languages[512];
  page_languages(languages, sizeof languages);
  CatalogueName = kit::web::SiteCatalogue(languages);
  return CatalogueName.c_str();
}

// The page has fetched the catalogue, size bytes, which the game reads as it starts.
EMSCRIPTEN_KEEPALIVE void quandrela_catalogue(int size) {
  Catalogue.resize(static_cast<std::size_t>(size));
  page_catalogue(Catalogue.data(), size);
}

EMSCRIPTEN_KEEPALIVE void quandrela_start() {
  if (Platform) return;
  static kit::web::WebPlatform platform(std::move(Catalogue));
  static kit::TApplication application(platform);
  Platform = &platform;
  // A fixed seed deals the same boards at every load, for the tests.
  if (const double seed = page_asked_seed(); seed >= 0) {
    kit::UseFixedSeed(static_cast<std::uint64_t>(seed));
  }
  kit::TheProgram.Start();
  // The game has read the player's words as it started, unless they could not be read.
  if (!application.Words().Empty()) page_speak(CatalogueName.c_str());
}

EMSCRIPTEN_KEEPALIVE void quandrela_paint(int window, int whole) {
  if (kit::web::WebWindow* found = WindowOf(window)) found->Paint(whole != 0);
}

EMSCRIPTEN_KEEPALIVE void quandrela_press(int window, int x, int y) {
  if (kit::TForm* form = FormOf(window)) form->Press(x, y);
}

EMSCRIPTEN_KEEPALIVE void quandrela_release(int window, int x, int y) {
  if (kit::TForm* form = FormOf(window)) form->Release(x, y);
}

// A key that types no character, by the name the page holds for it; one the game has no code
// for is ignored.
EMSCRIPTEN_KEEPALIVE void quandrela_key(int window, int right_hand, int shift) {
  kit::TForm* form = FormOf(window);
  char name[32];
  page_key_name(name, sizeof name);
  if (auto key = kit::web::KeyOfName(name, right_hand != 0); form && key) {
    form->KeyDown(*key, static_cast<kit::TShiftState>(shift));
  }
}

// A key that types a character, on the keypad or not; one that no key types is ignored.
EMSCRIPTEN_KEEPALIVE void quandrela_character(int window, int character, int keypad, int shift) {
  kit::TForm* form = FormOf(window);
  if (!form || character < ' ' || character > '~') return;
  if (auto key = kit::KeyOfTypedCharacter(static_cast<char>(character), keypad != 0)) {
    form->KeyDown(*key, static_cast<kit::TShiftState>(shift));
  }
}

EMSCRIPTEN_KEEPALIVE void quandrela_close(int window) {
  if (kit::TForm* form = FormOf(window)) form->Close();
}

EMSCRIPTEN_KEEPALIVE void quandrela_activate(int window, int node) {
  if (kit::web::WebWindow* found = WindowOf(window)) found->Activate(node);
}

EMSCRIPTEN_KEEPALIVE void quandrela_wake(int alarm) { kit::web::WebScheduler::Woken(alarm); }

// The page's own text that it asks for, in the player's language.
EMSCRIPTEN_KEEPALIVE const char* quandrela_translate() {
  static std::string words;
  char text[256];
  page_asked_text(text, sizeof text);
  words = kit::Translated(text);
  return words.c_str();
}

// The page's live region holds the last words said, for a screen reader to take when it comes to
// them; when that is cannot be told, so they are given the while a reader takes to.
EMSCRIPTEN_KEEPALIVE void quandrela_words_received() {
  if (kit::Application) kit::Application->Ending().Reached(kit::LastWords::Progress::Received);
}
}
