// The second start on Linux: a local socket beside the instance lock.
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/instance_lock_name.h"
#include "platform/lock_file_instance.h"
#include "platform/second_start.h"

namespace kelo::platform {
namespace {

constexpr char kCall[] = "front\n";
constexpr char kAnswer[] = "done\n";

// The socket beside the lock, when the lock's folder is the user's own and
// closed to others; else empty.
QString SocketPath(const QString& lockPath) {
    if (lockPath.isEmpty()) return {};
    const QFileInfo lock(lockPath);
    if (!IsPrivateFolder(lock.absolutePath())) return {};
    return lock.dir().filePath(
        QString::fromStdString(InstanceSocketName(lock.fileName().toStdString())));
}

// Only a process of the same user may call (the folder already keeps others
// out; the socket's peer is checked as well).
bool PeerIsThisUser(const QLocalSocket& socket) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                   &size) != 0) {
        return false;
    }
    return peer.uid == getuid();
#else
    (void)socket;
    return true;
#endif
}

}  // namespace

class SecondStartListener::Channel {
  public:
    Channel(const QString& lockPath, std::function<void()> onCall) : onCall_(std::move(onCall)) {
        const QString path = SocketPath(lockPath);
        if (path.isEmpty()) return;
        // This instance holds the lock: a socket left there is a crashed one's.
        QLocalServer::removeServer(path);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_.listen(path)) return;
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Accept(); });
    }

    [[nodiscard]] bool Listening() const { return server_.isListening(); }

  private:
    void Accept() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            if (!PeerIsThisUser(*socket)) {
                socket->abort();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    // A caller that sends no line within reason is dropped.
                    if (socket->bytesAvailable() > 64) socket->abort();
                    return;
                }
                if (socket->readLine(64) == kCall) {
                    onCall_();
                    socket->write(kAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    }

    std::function<void()> onCall_;
    QLocalServer server_;
};

SecondStartListener::SecondStartListener(const QString& lockPath, std::function<void()> onCall)
    : channel_(std::make_unique<Channel>(lockPath, std::move(onCall))) {}

SecondStartListener::~SecondStartListener() = default;

bool SecondStartListener::Listening() const {
    return channel_->Listening();
}

bool CallRunningKelo(const QString& lockPath, std::chrono::milliseconds bound) {
    const QString path = SocketPath(lockPath);
    if (path.isEmpty()) return false;
    const QDeadlineTimer deadline(bound);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    socket.write(kCall);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
        answer += socket.read(64 - answer.size());
    }
    return answer == kAnswer;
}

}  // namespace kelo::platform
