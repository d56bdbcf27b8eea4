// The handler that ends the game on a lost display passes every other message on, however often
// a program starts its platform.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "kit/qt/Platform.h"

namespace {

int passedOn = 0;
void Count(QtMsgType, const QMessageLogContext&, const QString&) { ++passedOn; }

TEST(DisplayLossTest, AnOrdinaryMessageReachesTheHandlerBeforeItOnceAfterRepeatedInstalls) {
  QtMessageHandler before = qInstallMessageHandler(Count);
  kit::qt::EndOnDisplayLoss();
  kit::qt::EndOnDisplayLoss();
  passedOn = 0;
  qWarning("an ordinary warning");
  EXPECT_EQ(passedOn, 1);
  qInstallMessageHandler(before);
}

}  // namespace
