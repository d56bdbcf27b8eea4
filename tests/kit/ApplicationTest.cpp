#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/Application.h"
#include "kit/SysUtils.h"
#include "kit/Timer.h"
#include "tests/support/VirtualPlatform.h"

namespace {

class ShowRecorder : public kit::TForm {
 public:
  ShowRecorder() : kit::TForm("Recorder") {}
};

class ApplicationTest : public ::testing::Test {
 protected:
  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
  std::vector<std::string> log;
};

TEST_F(ApplicationTest, RunRaisesTheShowEventBeforeTheWindowIsShownThenRunsTheLoop) {
  ShowRecorder* form = nullptr;
  application.CreateForm(form);
  form->OnShow = [&](kit::TObject*) { log.push_back(platform.shown.empty() ? "show" : "late"); };
  application.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"show"}));
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0], form);
  EXPECT_TRUE(platform.loopRan);
}

TEST_F(ApplicationTest, TheFirstFormCreatedIsTheMainForm) {
  ShowRecorder *first = nullptr, *second = nullptr;
  application.CreateForm(first);
  application.CreateForm(second);
  EXPECT_EQ(application.MainForm, first);
}

TEST_F(ApplicationTest, AnEventRaisedInsideAHandlerRunsAfterItsEnd) {
  application.Dispatch([&] {
    application.Dispatch([&] { log.push_back("inner"); });
    log.push_back("outer end");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"outer end", "inner"}));
}

TEST_F(ApplicationTest, AnEscapingErrorIsShownAndTheLoopGoesOn) {
  application.Dispatch([&] {
    log.push_back("before");
    (void)kit::StrToInt("End");
    log.push_back("never");
  });
  application.Dispatch([&] { log.push_back("next event"); });
  EXPECT_EQ(log, (std::vector<std::string>{"before", "next event"}));
  EXPECT_EQ(platform.errors, (std::vector<std::string>{"'End' is not a valid integer value"}));
  EXPECT_FALSE(application.Terminated());
}

TEST_F(ApplicationTest, TerminateLetsTheHandlerFinishThenNothingMoreRuns) {
  application.Dispatch([&] {
    application.Dispatch([&] { log.push_back("queued"); });
    application.Terminate();
    log.push_back("rest of handler");
    EXPECT_EQ(platform.quitRequests, 0) << "the loop stops only after the handler";
  });
  application.Dispatch([&] { log.push_back("later event"); });
  EXPECT_EQ(log, (std::vector<std::string>{"rest of handler"}));
  EXPECT_EQ(platform.quitRequests, 1);
}

TEST_F(ApplicationTest, ClosingTheMainFormTerminates) {
  ShowRecorder* form = nullptr;
  application.CreateForm(form);
  form->Close();
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(platform.quitRequests, 1);
}

// A form whose timer needs a clock from the first.
class TimedForm : public kit::TForm {
 public:
  TimedForm() : kit::TForm("Timed") { Create<kit::TTimer>(); }
};

TEST_F(ApplicationTest, AFormThatCannotBeMadeIsShownInTheErrorBoxWhichAloneRunsThen) {
  platform.clockWorks = false;
  TimedForm* form = nullptr;
  ShowRecorder* second = nullptr;
  application.CreateForm(form);
  application.CreateForm(second);
  EXPECT_EQ(platform.errors, (std::vector<std::string>{"no clock can be made"}));
  EXPECT_EQ(application.MainForm, nullptr);
  EXPECT_EQ(second, nullptr) << "nothing more is made";
  application.Run();
  EXPECT_TRUE(platform.shown.empty());
  EXPECT_TRUE(platform.loopRan) << "for the error box";
  EXPECT_EQ(platform.quitRequests, 1) << "ended as the player closed the box";
}

TEST_F(ApplicationTest, AClockThatCannotBeSetInPlayReachesTheErrorBoxAndTheLoopGoesOn) {
  TimedForm* form = nullptr;
  application.CreateForm(form);
  ASSERT_NE(form, nullptr);
  platform.clockWorks = false;
  platform.AdvanceMs(1000);  // the timer wakes and cannot set its next tick
  EXPECT_EQ(platform.errors, (std::vector<std::string>{"the clock cannot be set"}));
  EXPECT_FALSE(application.Terminated());
}

}  // namespace
