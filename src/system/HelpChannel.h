#pragma once
// The local channel between the game and its help viewer. A request names the help file (a bare name, looked
// up without regard to case in the given directory) and the page's context number; it travels as one line of
// JSON over a local socket that only the same user can reach.
#include <QByteArray>
#include <QString>
#include <optional>

struct HelpRequest {
    QString dir;  // where the game runs: the help file is looked up here
    QString file; // the help-file name as the game set it
    int context = 0;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// The socket of the running viewer, in the user's private runtime directory where there is one.
QString helpChannelPath();

inline constexpr int MaxHelpRequestBytes = 8192;
QByteArray encodeHelpRequest(const HelpRequest& request);
// The request in one line, or nothing where the line is not a well-formed request.
std::optional<HelpRequest> decodeHelpRequest(const QByteArray& line);

// Hands the request to the viewer listening at path; false where none listens.
bool sendHelpRequest(const QString& path, const HelpRequest& request);
