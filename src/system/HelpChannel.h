// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local channel between the game and its help viewer. A request names the help file (a bare name, looked
// up without regard to case in the given directory) and the page's context number; it travels as one line of
// JSON over a local socket that only the same user can reach.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>
#include <sys/un.h>

struct HelpRequest {
    QString dir;  // where the game runs: the help file is looked up here
    QString file; // the help-file name as the game set it
    int context = 0;
    QRect gameFrame{}; // where the game's window stands on the screen, frame included; empty where not told
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Which end asks for the channel: the viewer makes the private directory where there has to be one, the game
// only looks.
enum class HelpChannelSide { Game, Viewer };

// The socket of the running viewer. It lives in the user's runtime directory where that is a directory of
// this user's own that nobody else may enter; otherwise in a private directory of ours in the temporary
// directory. Where something other than a socket stands at the socket's name, the next name is used, so
// that game and viewer still meet. Empty where no private place can be found: then there is no channel.
QString helpChannelPath(HelpChannelSide side = HelpChannelSide::Game);

inline constexpr int MaxHelpRequestBytes = 8192;
QByteArray encodeHelpRequest(const HelpRequest& request);
// The request in one line, or nothing where the line is not a well-formed request. The game's frame is
// optional (older games do not send it) and only a hint: one that is not four sensible integers is left out.
std::optional<HelpRequest> decodeHelpRequest(const QByteArray& line);

// Hands the request to the viewer listening at path; false where none listens, where the listener runs as
// another user, or where it does not take the request within a fraction of a second.
bool sendHelpRequest(const QString& path, const HelpRequest& request);

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(int socketDescriptor);

// The address of the local socket at path; nothing where the path is empty or too long for one.
std::optional<sockaddr_un> channelAddress(const QString& path);
