// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local channel between the game and its help viewer: a local socket that only the same user can reach,
// one request a connection.
#include "HelpRequest.h"

#include <QString>

// Which end asks for the channel: the viewer makes the private directory where there has to be one, the game
// only looks.
enum class HelpChannelSide { Game, Viewer };

// The socket of the running viewer. It lives in the user's runtime directory where that is a directory of
// this user's own that nobody else may enter; otherwise in a private directory of ours in the temporary
// directory. Where something other than a socket stands at the socket's name, the next name is used, so
// that game and viewer still meet. Empty where no private place can be found: then there is no channel.
QString helpChannelPath(HelpChannelSide side = HelpChannelSide::Game);

// Hands the request to the viewer listening at path; false where none listens, where the listener runs as
// another user, or where it does not take the request within a fraction of a second.
bool sendHelpRequest(const QString& path, const HelpRequest& request);
