#pragma once

// The contract between the kit's core and a front end: the four parts a front end fills in
// (Platform, FormView, Canvas, Scheduler) and the Host it is handed, through which alone it
// reaches the application. A new front end starts from the tests' virtual platform
// (tests/support/VirtualPlatform.h), which fills in every part with no screen, and has the same
// files as every other front end: Platform, Window, Canvas, Clock, Keys, Reader, Words, Main.
//
// Checklist for a new front end:
//  [ ] Platform: Initialize keeps the host; Realize makes a form's window, still hidden; the
//      loop (RunLoop, QuitLoop); the error box without a nested loop, titled by the program's
//      name; NewScheduler; whether a screen reader listens; the player's catalogue.
//  [ ] Scheduler: a monotonic clock and one alarm, never early; a failure to arm it throws.
//  [ ] FormView, one per form's window: Show, Invalidate, FormChanged (title, frame, visibility,
//      colour), Announce, NameChanged, FocusChanged and SelectionChanged for the screen reader,
//      and Measures.
//      - Its client area is form.ClientArea(), inside the platform's own frame; where the
//        form's place does not fit the screen, WindowPlacement moves it just enough.
//      - Paint by TForm::Draw over the region due, on a Canvas.
//  [ ] Canvas: FillRect, DrawText in the window font (WindowFont.h, carried with the front
//      end) at CaptionLeft, TextWidth and LineHeight; colours as DesignColor gives them; at a
//      scale, every edge where DeviceGrid puts it; what it works out per caption kept in a
//      CaptionCache.
//  [ ] Keys (Keys.h): the platform's key as a Windows virtual-key code (vk:: for keys that type
//      nothing, KeyOfTypedCharacter for those that do) and ShiftStateOf.
//  [ ] Input into the form: Press and Release of the main button at client points, KeyDown
//      (which also moves the keyboard's focus: where none is left, the front end may let the
//      platform take it on), Focus where the platform moves it, Close for the frame's close box.
//  [ ] Reader: the form's AccessibleTree mirrored, object for object: a table from the core's
//      Role to the platform's, names, places (scaled to the screen), states, the child at a
//      point and Press; Announce said as it comes; the host's Ending told how far the reader
//      has got with the last words.
//  [ ] Words: the compiled catalogue of the first of the player's languages that the front end
//      carries, found by CatalogueNames (Languages.h); none for English.
//  [ ] Main: makes the platform and an application on it, reads a seed with SeedFrom where the
//      front end takes one, and starts TheProgram.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/Colors.h"
#include "kit/Geometry.h"

namespace kit {

class TControl;
class TForm;
class LastWords;

using TimePoint = std::chrono::nanoseconds;  // since an arbitrary, fixed start

// A clock with one alarm: the front end supplies real time, tests supply virtual time.
class Scheduler {
 public:
  virtual ~Scheduler() = default;
  virtual TimePoint Now() const = 0;
  // Wakes the owner once at or after the deadline; a new call replaces the old one, nullopt
  // cancels it. An alarm that cannot be set throws, so that the error box says so.
  virtual void WakeAt(std::optional<TimePoint> deadline) = 0;
};

enum class TAlignment { taLeftJustify, taCenter };

// What a front end draws on, in client pixels, and how it measures the window font. Colours may
// be system colours, which the front end resolves from its palette.
//
// A fill one client pixel wide or high is a line: at any scale every line is as wide as every
// other, which DeviceGrid works out for the front end.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void FillRect(const Rect& rect, TColor color) = 0;
  // One line at the top of box, from CaptionLeft; nothing outside clip shows.
  virtual void DrawText(const Rect& box, const Rect& clip, const std::string& text,
                        TAlignment alignment, TColor color) = 0;
  // In whole client pixels, as every front end places a caption.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int LineHeight() = 0;
};

// Where a caption of that width starts in its box: a centred one a whole pixel left of the
// middle where the room it leaves is odd.
constexpr int CaptionLeft(const Rect& box, int textWidth, TAlignment alignment) {
  if (alignment == TAlignment::taLeftJustify) return box.Left;
  const int room = box.Width - textWidth;
  return box.Left + (room >= 0 ? room / 2 : -((1 - room) / 2));
}

// What a form's properties change on screen.
enum class Aspect { Bounds, Caption, Color, FontColor, Visible };

// A front end's window for a form, which the form owns: what the form tells it, and what it
// measures text with.
class FormView {
 public:
  virtual ~FormView() = default;
  // Measures the window font at any time; draws only while the window paints.
  virtual Canvas& Measures() = 0;
  // On screen for the first time, with the keyboard.
  virtual void Show() = 0;
  // Part of the client area to be drawn again.
  virtual void Invalidate(const Rect& rect) = 0;
  // The form's own title, frame, visibility or colour.
  virtual void FormChanged(Aspect aspect) = 0;
  // An object of the form's AccessibleTree has a new name, for a screen reader to hear.
  virtual void NameChanged(int object) = 0;
  // The keyboard's focus is on another object of the tree, or on none: the window itself.
  virtual void FocusChanged(int object) = 0;
  // Another object of the tree is selected, or none.
  virtual void SelectionChanged(int object) = 0;
  // Has a screen reader say the message at once, without the keyboard focus moving.
  virtual void Announce(const std::string& message) = 0;
};

// The application as a front end reaches it.
class Host {
 public:
  // As the program is named on the command line and in its boxes' titles.
  virtual const char* ProgramName() const = 0;
  virtual TForm* MainForm() const = 0;
  // The one way into the program's handlers (see TApplication::Dispatch).
  virtual void Dispatch(std::function<void()> handler) = 0;
  // A text of the front end's own in the player's language, or in English.
  virtual std::string Translated(const std::string& english) const = 0;
  // The words said as the program ends, which the loop waits for a screen reader to take.
  virtual LastWords& Ending() = 0;

 protected:
  ~Host() = default;
};

// What the application needs of a front end: a window for each form, which draws it and brings it
// the user's input, a loop, a clock, the error box and a screen reader's presence.
class Platform {
 public:
  virtual ~Platform() = default;
  // The host stays for the platform's lifetime.
  virtual void Initialize(Host& host) = 0;
  // The form's window, still hidden.
  virtual std::unique_ptr<FormView> Realize(TForm& form) = 0;
  virtual void RunLoop() = 0;
  // The program is ending; the loop ends once a screen reader has had the last words. A front end
  // that outlives the program (a page) shows the ending from now on.
  virtual void LoopEnding() {}
  virtual void QuitLoop() = 0;
  // Shows the message without running a nested loop, so no handler can run inside another. Where
  // the program cannot go on, the loop ends once the player has closed the box.
  virtual void ShowErrorMessage(const std::string& message, bool endsProgram) = 0;
  virtual std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) = 0;
  // Whether a screen reader is listening; without one there is nobody to announce anything to.
  virtual bool ScreenReaderListens() const = 0;
  // The compiled catalogue (.mo) of the program's words in the player's language, as the
  // platform finds it; none: the words stay in English.
  virtual std::string MessageCatalogue() const = 0;
};

}  // namespace kit
