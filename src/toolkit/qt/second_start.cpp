// A second start on the same data folder calls the running program through
// a local socket named after the folder; the running program comes to the
// front and answers, and the second one ends without a window.
//
// Plain Unix sockets and one QSocketNotifier: Qt's own local sockets live in
// Qt Network, which brings a dozen libraries (Kerberos, proxies) into every
// start for the sake of one byte.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "toolkit/qt/qt_toolkit.h"

namespace velquist {

namespace {

constexpr char kAnswer = '1';

// In the temporary folder, where Qt's local sockets have always been.
bool SocketAddress(const std::string& key, sockaddr_un& address) {
  const QByteArray path =
      QFile::encodeName(QDir::tempPath() + u'/' + QString::fromStdString(key));
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(),
              static_cast<size_t>(path.size()));
  return true;
}

// Waits for `events` on `fd` until `deadline`; false when time ran out.
bool WaitFor(int fd, short events,
             std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r > 0) return true;
    if (r < 0 && errno != EINTR) return false;
  }
}

class SecondStartListener : public QObject {
 public:
  SecondStartListener(int fd, std::string path, std::function<void()> raise)
      : fd_(fd),
        path_(std::move(path)),
        notifier_(fd, QSocketNotifier::Read),
        raise_(std::move(raise)) {
    connect(&notifier_, &QSocketNotifier::activated, this,
            [this] { AnswerCallers(); });
  }
  ~SecondStartListener() override {
    ::close(fd_);
    ::unlink(path_.c_str());
  }

 private:
  void AnswerCallers() {
    for (;;) {
      const int peer =
          ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (peer < 0) return;
      raise_();
      // One byte into an empty socket buffer never blocks.
      [[maybe_unused]] const ssize_t n = ::write(peer, &kAnswer, 1);
      ::close(peer);
    }
  }

  int fd_;
  std::string path_;
  QSocketNotifier notifier_;
  std::function<void()> raise_;
};

}  // namespace

void QtToolkit::ListenForSecondStart(const std::string& key) {
  sockaddr_un address;
  if (!SocketAddress(key, address)) return;
  const int fd =
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // Only the holder of the folder's lock calls this, so a socket file left
  // under the name is a crashed program's and may go.
  ::unlink(address.sun_path);
  // Made without rights for anyone else from the start: another user's
  // program never reaches ours.
  const mode_t old_mask = ::umask(0077);
  const bool bound =
      ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old_mask);
  if (!bound || ::listen(fd, 8) != 0) {
    ::close(fd);  // then a second start says it in words
    return;
  }
  second_start_server_ = std::make_unique<SecondStartListener>(
      fd, address.sun_path, [this] { RaiseNewestWindow(); });
}

bool QtToolkit::BringRunningCopyForward(const std::string& key) {
  sockaddr_un address;
  if (!SocketAddress(key, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto start = std::chrono::steady_clock::now();
  bool answered = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) ==
      0) {
    // The running program may be busy for a moment (a long load); it
    // answers once its loop runs again.
    char answer = 0;
    answered = WaitFor(fd, POLLIN, start + std::chrono::seconds(7)) &&
               ::read(fd, &answer, 1) == 1 && answer == kAnswer;
  }
  ::close(fd);
  return answered;
}

}  // namespace velquist
