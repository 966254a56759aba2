// One run per store: each run writes its own list at close, so two runs on
// the same files would undo each other's changes. A start while another run
// holds the store says so and ends, touching nothing, whatever the two runs'
// environments; a run that died (a crash, a kill) leaves no lock that would
// keep the next one out, and neither does any file that another user or an
// older version put in the lock's place; a store that cannot be locked is
// not worked on.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "framework/fw_application.h"
#include "support/child_process.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using kavro::testing::BackgroundChild;
using kavro::testing::ChildOutcome;

const std::string kPrefs = "30\t40\t700\t500\r250\rname\tno\tyes\rczNjcmV0\r";  // master password s3cret
const std::string kData = "Bank\tYWxpY2U=\tczNjcmV0\thttps://bank.example\t\r";

constexpr uid_t kNobody = 65534;

// The runtime folder a start sees: a folder of its own, or none at all.
void UseRuntimeDir(const std::optional<fs::path>& folder) {
  if (!folder) {
    qunsetenv("XDG_RUNTIME_DIR");
    return;
  }
  fs::create_directories(*folder);
  fs::permissions(*folder, fs::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder->string()));
}

class OneRunPerStoreTest : public kavro::testing::ProgramTest {
 protected:
  void WriteStore() {
    WriteBytes(PrefsFile(), kPrefs);
    WriteBytes(DataFile(), kData);
  }

  // The whole start as the process runs it, from Main to its exit status,
  // in a child; before runs there first. A run that goes on to its event
  // loop notes it and quits.
  ChildOutcome SecondStart(const std::function<void()>& before = {}) {
    return kavro::testing::RunInChild(
        [&](std::string& report) {
          if (before) before();
          QTimer::singleShot(0, [&] {
            if (fw::HasQuit()) return;  // delivered on the way out, not by a running loop
            report += PromptIsOpen() ? "event loop, prompt open\n" : "event loop\n";
            fw::Quit();
          });
          const int status = RunMain();
          for (const auto& m : dialogs.messages)
            report += "message (buttons " + std::to_string(m.buttons) + "): " + m.text + "\n";
          return status;
        },
        std::chrono::seconds(20));
  }

  // What runs leave beside the store files, here and in the runtime folder.
  std::vector<fs::path> LeftBehind() const {
    std::vector<fs::path> left;
    for (const fs::path& folder : {PreferencesDir(), RuntimeDir()}) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path() != PrefsFile() && entry.path() != DataFile() && !entry.is_directory())
          left.push_back(entry.path());
      }
    }
    return left;
  }

  // A first run, killed as a crash would end it: what it left behind.
  std::vector<fs::path> KilledRunsLeftovers() {
    BackgroundChild first([&] { StartProgram(); });
    EXPECT_TRUE(first.Ready());
    first.Kill();
    return LeftBehind();
  }

  void ExpectStoreUntouched() {
    EXPECT_EQ(ReadBytes(PrefsFile()), kPrefs);
    EXPECT_EQ(ReadBytes(DataFile()), kData);
    // Whatever the lock keeps beside the store holds nothing and is the
    // user's alone.
    for (const fs::path& file : LeftBehind()) {
      SCOPED_TRACE(file);
      EXPECT_EQ(ReadBytes(file), "");
      EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
};

TEST_F(OneRunPerStoreTest, ASecondStartSaysKavroIsRunningAndEndsWithoutTouchingTheFiles) {
  WriteStore();
  // The first run, unlocked: its close would save whatever the list holds.
  BackgroundChild first([&] {
    StartProgram();
    Unlock("s3cret");
  });
  ASSERT_TRUE(first.Ready());

  ChildOutcome second = SecondStart();

  ASSERT_TRUE(second.exited) << second.Describe();
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.report, "message (buttons 0): Kavro is already running.\n");
  ExpectStoreUntouched();
}

TEST_F(OneRunPerStoreTest, ARunThatWasKilledDoesNotKeepTheNextOneOut) {
  WriteStore();
  // What the killed run left behind.
  ASSERT_FALSE(KilledRunsLeftovers().empty());

  ChildOutcome next = SecondStart();

  ASSERT_TRUE(next.exited) << next.Describe();
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.report, "event loop, prompt open\n");
  ExpectStoreUntouched();
}

TEST_F(OneRunPerStoreTest, ARunThatEndedLetsTheNextOneIn) {
  WriteStore();
  ASSERT_TRUE(SecondStart().exited);
  ChildOutcome next = SecondStart();
  ASSERT_TRUE(next.exited) << next.Describe();
  EXPECT_EQ(next.report, "event loop, prompt open\n");
  // A lock ends with its run: none is left for the next to clear.
  EXPECT_TRUE(fs::is_empty(RuntimeDir()));
}

TEST_F(OneRunPerStoreTest, RunsInDifferentEnvironmentsShareOneLock) {
  // A desktop session, su, sudo -u, ssh or a launcher that clears the
  // environment: the runtime folder differs, or there is none.
  const fs::path desktop = RuntimeDir() / "desktop";
  const fs::path ssh = RuntimeDir() / "ssh";
  struct Case {
    const char* what;
    std::optional<fs::path> first, second;
  } cases[] = {
      {"two runtime folders", desktop, ssh},
      {"the second without one", desktop, std::nullopt},
      {"the first without one", std::nullopt, ssh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStore();
    BackgroundChild first([&] {
      UseRuntimeDir(c.first);
      StartProgram();
      Unlock("s3cret");
    });
    ASSERT_TRUE(first.Ready());

    ChildOutcome second = SecondStart([&] { UseRuntimeDir(c.second); });

    ASSERT_TRUE(second.exited) << second.Describe();
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.report, "message (buttons 0): Kavro is already running.\n");
    ExpectStoreUntouched();
  }
}

// Left by a crash and then rewritten, by an older version or by hand: no
// content is a sign that a run holds the store.
TEST_F(OneRunPerStoreTest, ALeftoverLockWithAnyContentKeepsNobodyOut) {
  WriteStore();
  const std::vector<fs::path> left = KilledRunsLeftovers();
  ASSERT_FALSE(left.empty());
  for (const std::string& content :
       std::vector<std::string>{"", "x", "1\nkavro2\nlocalhost\n", std::string(100000, '\xff')}) {
    SCOPED_TRACE("content of " + std::to_string(content.size()) + " bytes");
    for (const fs::path& file : left) WriteBytes(file, content);

    ChildOutcome next = SecondStart();

    ASSERT_TRUE(next.exited) << next.Describe();
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.report, "event loop, prompt open\n");
  }
}

// Another user's file in the lock's place, held locked by that user for as
// long as they like: the owner of the store still gets in.
TEST_F(OneRunPerStoreTest, ALockFileOfAnotherUserKeepsNobodyOut) {
  WriteStore();
  const std::vector<fs::path> left = KilledRunsLeftovers();
  ASSERT_FALSE(left.empty());
  for (const fs::path& file : left) {
    WriteBytes(file, "x");
    ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0) << file;
    ASSERT_EQ(chmod(file.c_str(), 0600), 0) << file;
  }
  // Opened before the child becomes that user: the test's folders are root's.
  BackgroundChild planter([&] {
    std::vector<int> fds;
    for (const fs::path& file : left) fds.push_back(open(file.c_str(), O_RDONLY));
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return;
    for (int fd : fds) flock(fd, LOCK_EX | LOCK_NB);
  });
  ASSERT_TRUE(planter.Ready());

  ChildOutcome next = SecondStart();

  ASSERT_TRUE(next.exited) << next.Describe();
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.report, "event loop, prompt open\n");
}

// A symbolic link in the lock's place, to a file elsewhere: the start neither
// follows it nor is kept out by it, and the file it names stays as it was.
TEST_F(OneRunPerStoreTest, ALinkInTheLocksPlaceIsNotFollowed) {
  WriteStore();
  const std::vector<fs::path> left = KilledRunsLeftovers();
  ASSERT_FALSE(left.empty());
  const fs::path elsewhere = HomeDir() / "someone else's file";
  WriteBytes(elsewhere, "kept");
  for (const fs::path& file : left) {
    fs::remove(file);
    fs::create_symlink(elsewhere, file);
  }

  ChildOutcome next = SecondStart();

  ASSERT_TRUE(next.exited) << next.Describe();
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.report, "event loop, prompt open\n");
  EXPECT_EQ(ReadBytes(elsewhere), "kept");
}

// Without a lock a second start could not be kept out: no run goes on
// unguarded. Where the folder itself is not one, the store's own file is what
// the user is told of.
TEST_F(OneRunPerStoreTest, AStoreThatCannotBeLockedIsNotWorkedOn) {
  const fs::path lock = PreferencesDir() / "Kavro2.lock";
  const std::string cannotLock = "message (buttons 0): Kavro cannot lock the file \"" + lock.string() +
                                 "\": Is a directory.\r\rKavro will quit now, so that no other Kavro works on the "
                                 "same entries at the same time.\n";
  const std::string cannotRead = "message (buttons 0): Kavro cannot read the file \"" +
                                 (PreferencesDir() / "Kavro2.prefs").string() +
                                 "\": Not a directory.\r\rKavro will quit now and leave the file as it is.\n";
  struct Case {
    const char* what;
    std::function<void()> block;
    const std::string& report;
  };
  const Case cases[] = {
      {"a folder in the lock's place", [&] { fs::create_directories(lock / "inside"); }, cannotLock},
      {"a file in the folder's place", [&] { WriteBytes(PreferencesDir(), "a file where the folder should be"); },
       cannotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(PreferencesDir());
    c.block();
    const auto before = fs::status(PreferencesDir()).type();

    ChildOutcome start = SecondStart();

    ASSERT_TRUE(start.exited) << start.Describe();
    EXPECT_EQ(start.status, 1);
    EXPECT_EQ(start.report, c.report);
    EXPECT_EQ(fs::status(PreferencesDir()).type(), before);
    EXPECT_FALSE(fs::exists(PreferencesDir() / "Kavro2.prefs"));
  }
}

// A first start, before any save, under a umask that takes nothing away.
TEST_F(OneRunPerStoreTest, TheLockIsTheUsersAloneWhateverTheUmask) {
  fs::remove_all(PreferencesDir());

  ChildOutcome start = SecondStart([] { umask(0); });

  ASSERT_TRUE(start.exited) << start.Describe();
  EXPECT_EQ(start.status, 0);
  ASSERT_TRUE(fs::is_directory(PreferencesDir()));
  EXPECT_EQ(fs::status(PreferencesDir()).permissions() & fs::perms::all, fs::perms::owner_all);
  const std::vector<fs::path> left = LeftBehind();
  EXPECT_FALSE(left.empty());
  for (const fs::path& file : left) {
    SCOPED_TRACE(file);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
}

}  // namespace
