// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpRequest.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// The order x, y, width, height is the order decodeFrame reads the four numbers back in, by index.
QJsonValue encodeFrame(const QRect& frame) {
    return QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()};
}

// Four integers, a position and a size on some screen; anything else counts as not told.
QRect decodeFrame(const QJsonValue& value) {
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        // A value that is not a number comes back as -1e9, which the range check below turns away,
        // so the whole frame counts as not told.
        const double n = numbers[i].toDouble(-1e9);
        // The bound of 100000 keeps the int conversion in range, and the floor test turns away
        // fractions: [0, 0, 640.5, 480] gives an empty frame.
        if (!(n >= -100000 && n <= 100000) || n != std::floor(n))
            return {};
        v[i] = int(n);
    }
    // A zero or negative size gives an empty QRect, which encodeHelpRequest's isValid test leaves
    // out of the line.
    return v[2] > 0 && v[3] > 0 ? QRect(v[0], v[1], v[2], v[3]) : QRect();
}

} // namespace

HelpRequest helpRequestIn(const QByteArray& dir, const QString& file, int context, const QRect& gameFrame) {
    HelpRequest request{QFile::decodeName(dir), file, context, gameFrame};
    // The bytes are kept only where decoding and encoding them again does not give the same bytes
    // back; otherwise dirBytes stays empty and is not sent.
    if (QFile::encodeName(request.dir) != dir)
        request.dirBytes = dir;
    return request;
}

QByteArray directoryOf(const HelpRequest& request) {
    return request.dirBytes.isEmpty() ? QFile::encodeName(request.dir) : request.dirBytes;
}

QByteArray encodeHelpRequest(const HelpRequest& request) {
    QJsonObject json{{QStringLiteral("dir"), request.dir},
                     {QStringLiteral("file"), request.file},
                     {QStringLiteral("context"), request.context}};
    if (request.gameFrame.isValid())
        json.insert(QStringLiteral("frame"), encodeFrame(request.gameFrame));
    if (!request.language.isEmpty())
        json.insert(QStringLiteral("language"), request.language);
    if (!request.dirBytes.isEmpty())
        json.insert(QStringLiteral("dirBytes"), QString::fromLatin1(request.dirBytes.toBase64()));
    // Compact JSON has no line breaks, so the newline alone ends the request; decodeHelpRequest
    // trims it off again.
    return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<HelpRequest> decodeHelpRequest(const QByteArray& line) {
    // The length is checked before parsing, so an overlong line is turned away without being
    // parsed.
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
    // The context must be a whole number from 0 to the int maximum, so int(number) below is exact;
    // NaN fails the first comparison.
    if (!(number >= 0 && number <= 2147483647.0) || number != std::floor(number) ||
        file.toString().isEmpty() || !QDir::isAbsolutePath(dir.toString()))
        return std::nullopt;
    // A language is a short name of letters, digits and "_" ("en", "pt_BR"); anything else names none.
    QString language = json.value(QStringLiteral("language")).toString();
    // A language that does not fit is only cleared; the request itself still counts.
    if (language.size() > 16 || !std::all_of(language.begin(), language.end(), [](QChar c) {
            return c.isDigit() || c == QLatin1Char('_') || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z') ||
                   (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z');
        }))
        language.clear();
    HelpRequest request{dir.toString(), file.toString(), int(number),
                        decodeFrame(json.value(QStringLiteral("frame"))), language};
    // The directory's own bytes, where the game had to send them; a value that is not such a path is no
    // request of a game.
    const QJsonValue bytes = json.value(QStringLiteral("dirBytes"));
    // A missing dirBytes is fine, but one that is present must be a string of strict base64 that
    // decodes to an absolute path without NUL, or the whole request is turned away.
    if (!bytes.isUndefined()) {
        const auto decoded = QByteArray::fromBase64Encoding(bytes.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes.isString() || !decoded || !decoded.decoded.startsWith('/') ||
            decoded.decoded.contains('\0'))
            return std::nullopt;
        request.dirBytes = decoded.decoded;
    }
    return request;
}
