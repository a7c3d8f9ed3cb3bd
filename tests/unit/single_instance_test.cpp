#include "core/single_instance.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "app/startup.h"
#include "fixture.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using State = DataDirLock::State;

size_t EntriesIn(const fs::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(DataDirLockTest, OneHolderPerFolderAndNoneAfterItEnds) {
  testing::TempDir dir;
  {
    const DataDirLock first(dir.str());
    EXPECT_EQ(first.state(), State::kHeld);
    EXPECT_EQ(DataDirLock(dir.str()).state(), State::kHeldByOther);
  }
  EXPECT_EQ(DataDirLock(dir.str()).state(), State::kHeld);
  EXPECT_EQ(DataDirLock(dir.str() + "/missing").state(), State::kUnavailable);
}

#ifndef _WIN32
// A holder killed with SIGKILL leaves its lock file behind but not its lock.
TEST(DataDirLockTest, AKilledHolderNeverKeepsTheNextStartOut) {
  testing::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const DataDirLock lock(dir.str());
    const char held = lock.state() == State::kHeld ? '1' : '0';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char held = 0;
  const bool told = ::read(ready[0], &held, 1) == 1;
  const State while_held = DataDirLock(dir.str()).state();
  // Killed before any check can end the test, so it never outlives it.
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ASSERT_TRUE(told);
  EXPECT_EQ(held, '1');
  EXPECT_EQ(while_held, State::kHeldByOther);
  EXPECT_TRUE(fs::exists(dir.path() / kLockFileName));
  EXPECT_EQ(DataDirLock(dir.str()).state(), State::kHeld);
  ::close(ready[0]);
  ::close(ready[1]);
}
#endif

TEST(DataDirLockTest, KeysDifferPerFolderAndFitASocketName) {
  EXPECT_EQ(InstanceKey("/a/b"), InstanceKey("/a/b"));
  EXPECT_NE(InstanceKey("/a/b"), InstanceKey("/a/c"));
  std::string deep(4000, 'x');
  EXPECT_LT(InstanceKey(deep).size(), 64u);
}

// Where the toolkit cannot call the running program, a second start says so
// in one message and ends; it reads and writes nothing in the folder.
TEST(SecondStartTest, ToldOnceAndNothingTouched) {
  testing::TempDir dir;
  testing::MakeCaseFiles(dir.path());
  testing::WriteFile(dir.path() / "OP.ini", "x");
  const size_t before = EntriesIn(dir.path());
  MemoryToolkit tk;
  Program p(tk, dir.str());
  EXPECT_FALSE(TakeDataDir(p, State::kHeldByOther));
  ASSERT_EQ(tk.messages.size(), 1u);
  EXPECT_NE(tk.messages[0].text.find(Gbk("Velquist已经在运行了")),
            std::string::npos);
  EXPECT_EQ(EntriesIn(dir.path()), before);
  tk.messages.clear();
  EXPECT_TRUE(TakeDataDir(p, State::kHeld));
  EXPECT_TRUE(TakeDataDir(p, State::kUnavailable));
  EXPECT_TRUE(tk.messages.empty());
}

}  // namespace
}  // namespace velquist
