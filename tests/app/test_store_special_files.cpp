// A store file that is no regular file (a FIFO left where Kavro2.prefs or
// Kavro2.data belongs): opening one for reading would wait for a writer that
// never comes, before any window or after the password. A store file that
// cannot even be examined (a folder on its path without search permission)
// must not look absent either. In both the run instead says which file it
// cannot read and why, and ends without writing either file.
// Each run goes in a child, so that a hang fails the test rather than the suite.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/fw_application.h"
#include "support/child_process.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using kavro::testing::ChildOutcome;

const std::string kPrefs = "30\t40\t700\t500\r250\rname\tno\tyes\rczNjcmV0\r";  // master password s3cret
const std::string kData = "Bank\tYWxpY2U=\tczNjcmV0\thttps://bank.example\t\r";

class StoreSpecialFileTest : public kavro::testing::ProgramTest {};

// The files in the folder, but the run's lock that every start leaves there.
long FilesBesideTheLock(const fs::path& folder) {
  return std::count_if(fs::directory_iterator(folder), fs::directory_iterator(),
                       [](const fs::directory_entry& e) { return e.path().filename() != "Kavro2.lock"; });
}

TEST_F(StoreSpecialFileTest, AFifoForEitherStoreFileEndsTheRunAtOnceWithoutWritingEither) {
  struct Case {
    const char* file;
    bool promptFirst;  // the data file is read only once the password is given
  };
  for (const Case& c : {Case{"Kavro2.prefs", false}, Case{"Kavro2.data", true}}) {
    SCOPED_TRACE(c.file);
    fs::remove_all(PreferencesDir());
    fs::create_directories(PreferencesDir());
    const fs::path fifo = PreferencesDir() / c.file;
    const fs::path other = fifo == PrefsFile() ? DataFile() : PrefsFile();
    const std::string otherBytes = other == PrefsFile() ? kPrefs : kData;
    WriteBytes(other, otherBytes);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    ChildOutcome run = kavro::testing::RunInChild(
        [&](std::string& report) {
          StartProgram();
          if (PromptIsOpen()) {
            report += "prompt\n";
            EnterPassword("s3cret");
          }
          for (const std::string& text : dialogs.Texts()) report += "message: " + text + "\n";
          report += fw::HasQuit() ? "quit\n" : "running\n";
          return fw::ExitStatus();
        },
        std::chrono::seconds(20));

    ASSERT_TRUE(run.exited) << run.Describe();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.report, std::string(c.promptFirst ? "prompt\n" : "") + "message: Kavro cannot read the file \"" +
                              fifo.string() + "\": Not a regular file.\r\r" +
                              "Kavro will quit now and leave the file as it is.\nquit\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(ReadBytes(other), otherBytes);
    EXPECT_EQ(FilesBesideTheLock(PreferencesDir()), 2);
  }
}

// Were the file taken for absent, the run would welcome a first run, open an
// empty list with the default password, and its save at close would fail or
// replace the store. As nobody, for whom permission bits count.
TEST_F(StoreSpecialFileTest, AStoreFileThatCannotBeExaminedEndsTheRunWithoutWritingEither) {
  const fs::path locked = HomeDir() / "locked";
  struct Case {
    const char* what;
    fs::path file;     // the store file that cannot be examined
    bool promptFirst;  // the data file is read only once the password is given
    std::function<void()> lockOut;
  };
  const Case cases[] = {
      {"the Preferences folder without search permission", PrefsFile(), false,
       [&] { WriteBytes(DataFile(), kData); }},
      {"the data file reached through a folder without search permission", DataFile(), true,
       [&] {
         fs::create_directories(locked);
         WriteBytes(locked / "Kavro2.data", kData);
         fs::create_symlink(locked / "Kavro2.data", DataFile());
         ::chmod(locked.c_str(), 0600);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(PreferencesDir());
    fs::create_directories(PreferencesDir());
    WriteBytes(PrefsFile(), kPrefs);
    c.lockOut();
    if (c.file == PrefsFile()) ::chmod(PreferencesDir().c_str(), 0600);

    kavro::testing::RunAsNobody({PreferencesDir().parent_path(), PreferencesDir(), HomeDir(), RuntimeDir()}, [&] {
      App& app = StartProgram();
      ASSERT_EQ(PromptIsOpen(), c.promptFirst);
      if (c.promptFirst) EnterPassword("s3cret");
      EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Kavro cannot read the file \"" + c.file.string() +
                                                          "\": Permission denied.\r\r" +
                                                          "Kavro will quit now and leave the file as it is."});
      EXPECT_TRUE(app.storeUnreadable);
      EXPECT_TRUE(fw::HasQuit());
      EXPECT_EQ(fw::ExitStatus(), 1);
    });

    ::chmod(PreferencesDir().c_str(), 0700);
    ::chmod(locked.c_str(), 0700);
    EXPECT_EQ(ReadBytes(PrefsFile()), kPrefs);
    EXPECT_EQ(ReadBytes(DataFile()), kData);
    EXPECT_EQ(FilesBesideTheLock(PreferencesDir()), 2);
  }
}

}  // namespace
