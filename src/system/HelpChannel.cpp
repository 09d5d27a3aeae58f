/*
 * Finds the help viewer's socket path, turns a request into one compact JSON line and back, and
 * sends that line over a local socket. The encoder writes only dir, file and context, and the
 * decoder reads back only those three. sendHelpRequest connects, writes one encoded line and
 * disconnects without waiting for a reply.
 */
#include "system/HelpChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <cmath>
#include <unistd.h>

QString helpChannelPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime + QStringLiteral("/pirkolo-hilfe.socket");
    // Outside a usable runtime directory the socket goes in the shared temporary directory, so the
    // user id in its name keeps the sockets of different users apart.
    return QDir::tempPath() + QStringLiteral("/pirkolo-hilfe-%1.socket").arg(getuid());
}

QByteArray encodeHelpRequest(const HelpRequest& request) {
    const QJsonObject json{{QStringLiteral("dir"), request.dir},
                           {QStringLiteral("file"), request.file},
                           {QStringLiteral("context"), request.context}};
    // The newline ends the request line.
    return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<HelpRequest> decodeHelpRequest(const QByteArray& line) {
    // The size is checked before parsing, so an oversized line is refused without being parsed.
    if (line.size() > MaxHelpRequestBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject json = doc.object();
    const QJsonValue dir = json.value(QStringLiteral("dir"));
    const QJsonValue file = json.value(QStringLiteral("file"));
    const QJsonValue context = json.value(QStringLiteral("context"));
    if (!dir.isString() || !file.isString() || !context.isDouble())
        return std::nullopt;
    const double number = context.toDouble();
    // The number must be a whole value that fits an int, e.g. 3.0 gives 3, while 2.5, -1 and
    // 2147483648 are refused; the file must be non-empty and dir absolute.
    if (!(number >= 0 && number <= 2147483647.0) || number != std::floor(number) ||
        file.toString().isEmpty() || !QDir::isAbsolutePath(dir.toString()))
        return std::nullopt;
    return HelpRequest{dir.toString(), file.toString(), int(number)};
}

bool sendHelpRequest(const QString& path, const HelpRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(path);
    // A local socket connects at once or not at all; the short waits only cover a busy machine.
    if (!socket.waitForConnected(500))
        return false;
    socket.write(encodeHelpRequest(request));
    // A timeout while writing gives false, which is what the caller sees.
    const bool sent = socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return sent;
}
