// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A request for a help page, as the game sends it to the help viewer. It names the help file (a bare name,
// looked up without regard to case in the given directory) and the page's context number, and travels as one
// line of JSON.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>

struct HelpRequest {
    QString dir;  // where the game runs: the help file is looked up here
    QString file; // the help-file name as the game set it
    int context = 0;
    QRect gameFrame{};  // where the game's window stands on the screen, frame included; empty where not told
    QString language{}; // the language the game speaks, for the viewer to speak it too; empty where not told
    // The directory as the file system names it, where its name is not UTF-8 and dir (the text, for people to
    // read) lost bytes; empty otherwise.
    QByteArray dirBytes{};
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// The request for a directory named by the file system's bytes.
HelpRequest helpRequestIn(const QByteArray& dir, const QString& file, int context, const QRect& gameFrame);
// The directory the request names, as the file system's bytes.
QByteArray directoryOf(const HelpRequest& request);

inline constexpr int MaxHelpRequestBytes = 8192;
QByteArray encodeHelpRequest(const HelpRequest& request);
// The request in one line, or nothing where the line is not a well-formed request. The game's frame is
// optional (older games do not send it) and only a hint: one that is not four sensible integers is left out.
std::optional<HelpRequest> decodeHelpRequest(const QByteArray& line);
