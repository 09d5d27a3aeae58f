// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local channel between the game and its help viewer: a local socket that only the same user can reach,
// one request a connection.
#include "HelpRequest.h"

#include <QString>

// Which end asks for the channel: the viewer makes the private directory where there has to be one, the game
// only looks.
enum class HelpChannelSide { Game, Viewer };

// The socket of the viewer on this display (one viewer a display: two sessions of one user share the runtime
// directory). It lives in the user's runtime directory where that is a directory of this user's own that
// nobody else may enter and its name fits a socket's address; otherwise in a private directory of ours in
// the temporary directory. Where something other than a socket stands at the socket's name, the next name is
// used, so that game and viewer still meet. Empty where no private place can be found: then there is no
// channel, and the first call says so on standard error.
QString helpChannelPath(HelpChannelSide side = HelpChannelSide::Game);

enum class HelpDelivery {
    Delivered,
    NoViewer, // nobody listens there: a viewer may be started
    Busy // a viewer is there but takes nothing now (stopped, or busy with a page); another would not help
};
// Hands the request to the viewer listening at path, waiting at most waitMs for a full queue (0: never).
HelpDelivery deliverHelpRequest(const QString& path, const HelpRequest& request, int waitMs);
// The same with a fraction of a second's patience; true where the viewer took it.
bool sendHelpRequest(const QString& path, const HelpRequest& request);
