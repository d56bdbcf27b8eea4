// The game's core through its turns as the page drives it, with no screen: started on the
// virtual platform, column 3 chosen, then a frame every 50 ms that paints what the form asked
// for, as the page keeps it, and looks at the reader's tree. What a turn costs the core is
// counted in instructions under callgrind, each frame alone, from two runs of different lengths:
//   valgrind --tool=callgrind --toggle-collect=PlayFrame bench/bench_core_turn TURNS
// (the difference over the difference in turns). TURNS counts the turns after the first, at most
// six as in the web bench: the seed's game ends in its ninth.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "tests/support/VirtualPlatform.h"
#include "ui/Quandrela.h"

namespace {

using testing_support::VirtualPlatform;

constexpr int FrameMs = 50;
constexpr int TurnMs = 3700;
constexpr int Seed = 4321;
constexpr int MostTurns = 6;

// Measures as the page's window font would, roughly, and draws nothing.
class NullCanvas : public kit::Canvas {
 public:
  void FillRect(const kit::Rect&, kit::TColor) override {}
  void DrawText(const kit::Rect&, const kit::Rect&, const std::string&, kit::TAlignment,
                kit::TColor) override {}
  int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
  int LineHeight() override { return 16; }
};

// The page keeps of the rectangles asked for only those that no later one holds.
kit::Region Kept(const kit::Region& asked) {
  kit::Region kept;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    bool held = false;
    for (std::size_t j = i + 1; j < asked.size() && !held; ++j) held = asked[j].Contains(asked[i]);
    if (!held) kept.push_back(asked[i]);
  }
  return kept;
}

}  // namespace

// Not inlined, so that callgrind can count it alone.
extern "C" __attribute__((noinline)) void PlayFrame(VirtualPlatform& platform) {
  platform.AdvanceMs(FrameMs);
  testing_support::VirtualWindow& window = VirtualPlatform::WindowOf(*Form1);
  if (window.invalid.empty()) return;
  NullCanvas canvas;
  Form1->Draw(canvas, Kept(std::exchange(window.invalid, {})));
  Form1->Reader().Look();
}

int main(int argc, char** argv) {
  const int turns = argc > 1 ? std::atoi(argv[1]) : MostTurns;
  if (argc > 2 || turns < 1 || turns > MostTurns) {
    std::fprintf(stderr, "usage: bench_core_turn [TURNS], TURNS from 1 to %d\n", MostTurns);
    return 2;
  }
  VirtualPlatform platform;
  platform.screenReader = true;
  kit::TApplication application{platform};
  kit::UseFixedSeed(Seed);
  kit::TheProgram.Start();
  PlayFrame(platform);
  const int x = 86 + 28 * 3 + 15, y = 134 + 8;  // column 3 of the bottom row
  Form1->Press(x, y);
  Form1->Release(x, y);
  // The first turn, then the turns counted.
  for (int t = 0; t < (turns + 1) * TurnMs / FrameMs; ++t) PlayFrame(platform);
  std::printf("%d turns: %s, score %s\n", turns, std::string(Form1->Caption).c_str(),
              std::string(Form1->StaticText48->Caption).c_str());
}
