// A second start finds the running program through its local socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "toolkit/qt/qt_toolkit.h"

namespace velquist {
namespace {

std::string TestKey(const char* what) {
  return "velquist-test-" + std::to_string(::getpid()) + "-" + what;
}

// Calls from another thread, the way a second process would, while this
// thread runs the listener's loop (after `busy_ms` without it, as when the
// running program is in the middle of a long load).
bool CallWhileLooping(QtToolkit& caller, const std::string& key, int busy_ms) {
  auto call = std::async(std::launch::async,
                         [&] { return caller.BringRunningCopyForward(key); });
  std::this_thread::sleep_for(std::chrono::milliseconds(busy_ms));
  QElapsedTimer clock;
  clock.start();
  while (call.wait_for(std::chrono::milliseconds(5)) !=
             std::future_status::ready &&
         clock.elapsed() < 10000)
    QCoreApplication::processEvents();
  return call.get();
}

TEST(QtSecondStartTest, TheRunningCopyAnswersEvenWhenBusyForAMoment) {
  const std::string key = TestKey("answer");
  QtToolkit running, second;
  running.ListenForSecondStart(key);
  EXPECT_TRUE(CallWhileLooping(second, key, 0));
  EXPECT_TRUE(CallWhileLooping(second, key, 700));
}

TEST(QtSecondStartTest, NoListenerOrAStaleSocketFileIsNoAnswer) {
  const std::string key = TestKey("stale");
  QtToolkit second;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(second.BringRunningCopyForward(key));
  // A crashed program's socket file: nobody listens on it.
  const QByteArray path =
      QFile::encodeName(QDir::tempPath() + u'/' + QString::fromStdString(key));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(),
              static_cast<size_t>(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
            0);
  ::close(fd);
  EXPECT_FALSE(second.BringRunningCopyForward(key));
  EXPECT_LT(clock.elapsed(), 1000);  // refused at once, no wait
  // The next holder of the folder takes the name over.
  {
    QtToolkit running;
    running.ListenForSecondStart(key);
    EXPECT_TRUE(CallWhileLooping(second, key, 0));
  }
  // and gives it back when it ends.
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(path)));
}

}  // namespace
}  // namespace velquist
