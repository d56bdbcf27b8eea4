#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "kit/qt/Platform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace testing_support {

// The game started by its real entry sequence on Qt's offscreen platform. The fixture lets the
// loop start, then hands control to the test, which drives real widget input. The platform may
// be the Qt back end with a part of it replaced.
template <typename P>
class QtGameFixtureOn : public ::testing::Test {
 protected:
  QtGameFixtureOn() {
    kit::UseFixedSeed(4321);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    kit::TheProgram.Start();
    window = dynamic_cast<QWidget*>(Form1->View());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  ~QtGameFixtureOn() override { kit::UseFixedSeed(std::nullopt); }

  QImage Shot() { return window->grab().toImage(); }
  static QColor Rgb(kit::TColor c) {
    return QColor(kit::RedOf(c), kit::GreenOf(c), kit::BlueOf(c));
  }
  // A left click at a pixel of the window's client area, routed by Qt as a real click is.
  void ClickAt(QPoint pixel) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pixel);
  }
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }
  // A pixel inside a label, clear of its border and its caption.
  static QPoint Inside(const kit::TStaticText& label) {
    QPoint p(label.Left + label.Width - 3, label.Top + label.Height - 2);
    for (const kit::TControl* parent = label.Parent; parent && parent->Parent;
         parent = parent->Parent) {
      p += QPoint(parent->Left, parent->Top);
    }
    return p;
  }

  int argc = 1;
  char arg0[10] = "quandrela";
  char* argv[2] = {arg0, nullptr};
  P platform{argc, argv};
  kit::TApplication application{platform};
  QWidget* window = nullptr;
};

using QtGameFixture = QtGameFixtureOn<kit::qt::QtPlatform>;

}  // namespace testing_support
