// A second start on the same data folder calls the running program through
// a local socket named after the folder; the running program comes to the
// front and answers, and the second one ends without a window.
#include <QLocalServer>
#include <QLocalSocket>

#include "toolkit/qt/qt_toolkit.h"

namespace velquist {

namespace {

constexpr char kAnswer = '1';

}  // namespace

void QtToolkit::ListenForSecondStart(const std::string& key) {
  const QString name = QString::fromStdString(key);
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // Only the holder of the folder's lock calls this, so a socket file left
  // under the name is a crashed program's and may go.
  QLocalServer::removeServer(name);
  if (!server->listen(name)) return;  // then a second start says it in words
  QLocalServer* s = server.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [this, s] {
    while (QLocalSocket* peer = s->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer,
                       &QObject::deleteLater);
      RaiseNewestWindow();
      peer->write(&kAnswer, 1);
      peer->flush();
    }
  });
  second_start_server_ = std::move(server);
}

bool QtToolkit::BringRunningCopyForward(const std::string& key) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(key));
  if (!socket.waitForConnected(2000)) return false;
  // The running program may be busy for a moment (a long load); it answers
  // once its loop runs again.
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(5000)) return false;
  char answer = 0;
  return socket.read(&answer, 1) == 1 && answer == kAnswer;
}

}  // namespace velquist
