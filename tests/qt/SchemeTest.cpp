// The window under the desktop's colour scheme: every background of the design is a fixed light
// colour, so the system colours and the group box's frame must stay those of a light scheme.
#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <map>

#include "tests/qt/QtGameFixture.h"

namespace {

using testing_support::QtGameFixture;

// The window as the game drew it under Qt's default palette before dark schemes were handled,
// right after start with the fixture's seed.
const char* const DefaultLook = QUANDRELA_QT_FIXTURES "/window_at_start.png";

// A dark scheme as Qt's gtk3 theme reads it from Adwaita dark.
QPalette DarkScheme() {
  const QColor text(0xf0, 0xf0, 0xf0), face(0x32, 0x32, 0x32);
  return QPalette(text, face, QColor(0x4b, 0x4b, 0x4b), QColor(0x21, 0x21, 0x21),
                  QColor(0x26, 0x26, 0x26), text, QColor(0x4b, 0x4b, 0x4b),
                  QColor(0x24, 0x24, 0x24), face);
}

// The application's palette for the life of one test.
class SchemeFromDesktop {
 public:
  explicit SchemeFromDesktop(const QPalette& scheme) : saved_(QApplication::palette()) {
    QApplication::setPalette(scheme);
  }
  ~SchemeFromDesktop() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
  auto linear = [](int channel) {
    double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption as drawn: its commonest pixel is the ground, and the pixel farthest
// from it the text.
double CaptionContrast(const QImage& shot, QRect box) {
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) ++counts[shot.pixel(x, y)];
  }
  QColor ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                    return a.second < b.second;
                  })->first;
  double best = 1;
  for (const auto& [pixel, count] : counts) best = std::max(best, Contrast(QColor(pixel), ground));
  return best;
}

// How many pixels of the two window images differ; all of them if the sizes differ.
int DifferingPixels(const QImage& shown, const QImage& expected) {
  const QImage a = shown.convertToFormat(QImage::Format_RGB32);
  const QImage b = expected.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

QPoint InWindow(const kit::TControl& control) {
  QPoint p(control.Left, control.Top);
  for (const kit::TControl* parent = control.Parent; parent && parent->Parent;
       parent = parent->Parent) {
    p += QPoint(parent->Left, parent->Top);
  }
  return p;
}

// The box a caption's text covers, in the window: the label's inside, narrowed to the text so
// that the borders of overlapping neighbours stay out of it.
QRect CaptionBox(const kit::TStaticText& label, const QFontMetrics& metrics) {
  const int border = label.BorderStyle == kit::TStaticBorderStyle::sbsSingle ? 1 : 0;
  const int width = metrics.horizontalAdvance(QString::fromStdString(label.Caption));
  const int inner = label.Width - 2 * border;
  const int left = label.Alignment == kit::TAlignment::taCenter ? (inner - width) / 2 : 0;
  return QRect(InWindow(label) + QPoint(border + std::max(left, 0), border),
               QSize(std::min(width, inner), metrics.height()));
}

class SchemeTest : public QtGameFixture {
 protected:
  // Every caption drawn in the window text colour, with the box its text covers.
  std::map<std::string, QRect> WindowTextCaptions() {
    const QFontMetrics metrics(window->font());
    std::map<std::string, QRect> captions;
    const kit::TGroupBox& box = *Form1->GroupBox1;
    captions[box.Caption] = QRect(
        InWindow(box) + QPoint(8, 0),
        QSize(metrics.horizontalAdvance(QString::fromStdString(box.Caption)), metrics.height()));
    for (kit::TControl* control : Form1->Children) Collect(*control, metrics, captions);
    for (kit::TControl* control : box.Children) Collect(*control, metrics, captions);
    return captions;
  }

  static bool MarksShown(std::initializer_list<std::string> marks) {
    return std::all_of(marks.begin(), marks.end(), [](const std::string& mark) {
      return std::any_of(Form1->CellLabels.begin(), Form1->CellLabels.end(),
                         [&](const kit::TStaticText* cell) { return cell->Caption == mark; });
    });
  }

 private:
  static void Collect(kit::TControl& control, const QFontMetrics& metrics,
                      std::map<std::string, QRect>& captions) {
    auto* label = dynamic_cast<kit::TStaticText*>(&control);
    const std::string& caption = control.Caption;
    if (!label || !label->Visible || label->Font.Color != kit::clWindowText ||
        caption.find_first_not_of(' ') == std::string::npos) {
      return;
    }
    captions[caption + " at " + std::to_string(label->Left) + "," + std::to_string(label->Top)] =
        CaptionBox(*label, metrics);
  }
};

TEST_F(SchemeTest, UnderTheDefaultSchemeTheWindowIsAsItWasDrawnBefore) {
  const QImage before(DefaultLook);
  ASSERT_FALSE(before.isNull()) << DefaultLook;
  EXPECT_EQ(DifferingPixels(Shot(), before), 0);
}

// The scheme comes before the window, as a dark desktop's does; the fixture builds the window.
class DarkSchemeFromStart : private SchemeFromDesktop, public SchemeTest {
 protected:
  DarkSchemeFromStart() : SchemeFromDesktop(DarkScheme()) {}
};

TEST_F(DarkSchemeFromStart, EveryWindowTextCaptionIsReadable) {
  // Rows brought down until the board shows every mark drawn in the window text colour.
  for (int row = 0; row < 20 && !MarksShown({"T", "P", "B"}); ++row)
    ClickAt(Inside(*Form1->StaticText6));
  const QImage shot = Shot();
  const auto captions = WindowTextCaptions();
  for (const char* expected : {" Quandrela ", "Message: at 8,16", " Pause  at 88,174",
                               " Continue  at 136,174", " Exit  at 196,174"}) {
    EXPECT_TRUE(captions.count(expected)) << expected;
  }
  ASSERT_TRUE(MarksShown({"T", "P", "B"}));
  for (const auto& [caption, box] : captions) {
    EXPECT_GE(CaptionContrast(shot, box), 4.5) << caption;
  }
}

TEST_F(DarkSchemeFromStart, TheWindowLooksAsUnderTheDefaultScheme) {
  EXPECT_EQ(DifferingPixels(Shot(), QImage(DefaultLook)), 0);
}

TEST_F(SchemeTest, ASchemeChangedWhileTheWindowShowsChangesNothing) {
  const QImage before = Shot();
  SchemeFromDesktop dark(DarkScheme());
  QCoreApplication::processEvents();
  EXPECT_EQ(DifferingPixels(Shot(), before), 0);
}

}  // namespace
