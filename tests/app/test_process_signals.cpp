// Signals from outside the program: the end of the desktop session (SIGTERM),
// of the terminal (SIGHUP) and Ctrl+C (SIGINT) close it as Quit does, so the
// store is saved as at any quit, also while a modal window waits for an
// answer; a quit signal ignored at start (nohup) stays ignored; a file-size
// limit makes the save fail with its reason instead of ending the process
// (SIGXFSZ).
//
// Each case runs the whole program, from its start-up to the end of its
// event loop, in a forked child: the signal's default would end it, and so
// would the file-size limit.
#include <signal.h>
#include <sys/resource.h>

#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <string>

#include "app/app.h"
#include "app/startup.h"
#include "framework/fw_application.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_dispatch.h"
#include "framework/fw_shared.h"
#include "framework/fw_listbox.h"
#include "mainwindow/window1.h"
#include "support/child_process.h"
#include "support/program_fixture.h"

namespace {

using kavro::testing::ChildOutcome;
using kavro::testing::ProgramTest;

// A store of an earlier run; the master password is "7294".
const std::string kPrefs = "30\t40\t700\t500\r250\rname\tno\tyes\rNzI5NA==\r";
const std::string kData = "Bank\tYWxpY2U=\tczNjcmV0\thttps://bank.example\t\r";

class ProcessSignalTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteBytes(PrefsFile(), kPrefs);
    WriteBytes(DataFile(), kData);
  }

  // Runs the program as its main function does, in a child; whileRunning
  // runs once the event loop has started. The report holds the messages shown.
  ChildOutcome RunProgram(const std::function<void()>& before, const std::function<void()>& whileRunning) {
    return kavro::testing::RunInChild([&](std::string& report) {
      before();
      QTimer::singleShot(0, whileRunning);
      int status = RunMain();
      for (const auto& m : dialogs.messages) report += "message: " + m.text + "\n";
      return status;
    });
  }

  // The password given, a row added: the change reaches the disk only at close.
  void UnlockAndAdd(const std::string& description) {
    Unlock("7294");
    Main().ListBox1->AddRow(description);
  }

  // As at the desk: the toolkit's own message boxes and file dialogs, which
  // wait for a person.
  static void UseToolkitDialogs() { fw::SetDialogHost(nullptr); }

  // Sends the signal count times once the event loop that runs next is
  // running: the loop of the modal window that opens.
  static void RaiseInNextLoop(int signal, int count) {
    QTimer::singleShot(0, [signal, count] {
      for (int i = 0; i < count; ++i) raise(signal);
    });
  }

  // Sets the file-size limit below the size of the data file to be saved,
  // as a shell's ulimit -f does: the save fails.
  static void LimitFileSize() {
    signal(SIGXFSZ, SIG_DFL);
    // No core of the test process if the limit ends the child.
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &size);
  }
};

TEST_F(ProcessSignalTest, TheSessionsEndSavesTheStoreAsQuitDoes) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    WriteBytes(DataFile(), kData);
    ChildOutcome run = RunProgram([] {}, [&] {
      UnlockAndAdd("Added in this run");
      raise(signal);
    });

    ASSERT_TRUE(run.exited) << run.Describe();
    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(run.report, "");
    EXPECT_EQ(ReadBytes(DataFile()), kData + "Added in this run\t\t\t\t\r");
    EXPECT_EQ(PrefsLines().at(2), "name\tno\tyes");
  }
}

TEST_F(ProcessSignalTest, TheSessionsEndBeforeThePasswordWritesNothing) {
  ChildOutcome run = RunProgram([] {}, [] { raise(SIGTERM); });

  ASSERT_TRUE(run.exited) << run.Describe();
  EXPECT_EQ(run.status, 0) << run.Describe();
  EXPECT_EQ(ReadBytes(PrefsFile()), kPrefs);
  EXPECT_EQ(ReadBytes(DataFile()), kData);
}

TEST_F(ProcessSignalTest, AFileSizeLimitGivesTheFailedSaveQuestion) {
  dialogs.answers = {fw::AnswerNo};  // quit without saving
  ChildOutcome run = RunProgram(
      LimitFileSize,
      [&] {
        UnlockAndAdd(std::string(200, 'x'));
        Main().TopLevelWidget()->close();
      });

  ASSERT_TRUE(run.exited) << run.Describe();
  EXPECT_EQ(run.status, 1) << run.Describe();
  const std::string saving = "message: Kavro cannot save the file \"" + DataFile().string() + "\": File too large.";
  EXPECT_EQ(run.report.rfind(saving, 0), 0u) << run.Describe();
  EXPECT_NE(run.report.find("Do you want to stay in Kavro?"), std::string::npos) << run.Describe();
  EXPECT_EQ(ReadBytes(PrefsFile()), kPrefs);
  EXPECT_EQ(ReadBytes(DataFile()), kData);
}

// At logout the session manager sends SIGTERM and, a little later, SIGKILL:
// a window that waits for a person must not keep the run from its save. It
// closes as its Escape would (the entry stays, nothing is imported or
// exported), then the run quits and saves; repeated signals change nothing.
TEST_F(ProcessSignalTest, AQuitSignalClosesAnOpenModalWindowThenSaves) {
  struct Case {
    const char* what;
    int signal;
    int count;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"import file dialog", SIGTERM, 1, [] { fw::Shared<App>().FileImport_Action(); }},
      {"export file dialog", SIGHUP, 1, [] { fw::Shared<App>().FileExport_Action(); }},
      {"delete question", SIGINT, 1, [this] {
         Main().ListBox1->ListIndex(0);
         Click(*Main().delBtn);
       }},
      {"delete question, signal repeated", SIGTERM, 4, [this] {
         Main().ListBox1->ListIndex(0);
         Click(*Main().delBtn);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(DataFile(), kData);
    ChildOutcome run = kavro::testing::RunInChild(
        [&](std::string& report) {
          UseToolkitDialogs();
          QTimer::singleShot(0, [&] {
            UnlockAndAdd("Added in this run");
            RaiseInNextLoop(c.signal, c.count);
            // As the menu or the button runs it: a handler of the framework's.
            fw::Dispatch(c.open);
            report += "the window returned\n";
          });
          return RunMain();
        },
        std::chrono::seconds(20));

    ASSERT_TRUE(run.exited) << run.Describe();
    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(run.report, "the window returned\n");
    EXPECT_EQ(ReadBytes(DataFile()), kData + "Added in this run\t\t\t\t\r");
  }
}

// The save has failed already: the run ends as the question's "quit" answer
// ends it, with status 1 and the old files kept, whether the question was
// open when the signal came or the signal's own save failed.
TEST_F(ProcessSignalTest, AQuitSignalAnswersTheFailedSaveQuestionWithQuit) {
  struct Case {
    const char* what;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"question open when the signal comes", [this] {
         RaiseInNextLoop(SIGTERM, 2);
         Main().TopLevelWidget()->close();
       }},
      {"the signal's own save fails", [] { raise(SIGTERM); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChildOutcome run = kavro::testing::RunInChild(
        [&](std::string&) {
          UseToolkitDialogs();
          LimitFileSize();
          QTimer::singleShot(0, [&] {
            UnlockAndAdd(std::string(200, 'x'));
            c.close();
          });
          return RunMain();
        },
        std::chrono::seconds(20));

    ASSERT_TRUE(run.exited) << run.Describe();
    EXPECT_EQ(run.status, 1) << run.Describe();
    EXPECT_EQ(ReadBytes(PrefsFile()), kPrefs);
    EXPECT_EQ(ReadBytes(DataFile()), kData);
  }
}

// Started under nohup (SIGHUP ignored), or in the background of a shell
// without job control (SIGINT ignored): the terminal closing, or a Ctrl+C
// meant for the foreground, leaves the program running.
TEST_F(ProcessSignalTest, AQuitSignalIgnoredAtStartStaysIgnored) {
  for (int ignored : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(ignored));
    ChildOutcome run = kavro::testing::RunInChild(
        [&](std::string& report) {
          signal(ignored, SIG_IGN);
          QTimer::singleShot(0, [&] {
            raise(ignored);
            // Long enough for the event loop to act on a signal it had taken.
            QTimer::singleShot(500, [&] {
              struct sigaction now = {};
              sigaction(ignored, nullptr, &now);
              report += now.sa_handler == SIG_IGN ? "running, the signal ignored\n" : "running, the signal taken\n";
              fw::Quit();
            });
          });
          return RunMain();
        },
        std::chrono::seconds(20));

    ASSERT_TRUE(run.exited) << run.Describe();
    EXPECT_EQ(run.status, 0) << run.Describe();
    EXPECT_EQ(run.report, "running, the signal ignored\n");
  }
}

}  // namespace
