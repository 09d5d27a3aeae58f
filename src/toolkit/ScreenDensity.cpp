// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ScreenDensity.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <unistd.h>

void keepScreenDensityInBounds(char** argv) {
    const qreal density = qGuiApp->devicePixelRatio();
    if (density <= MaxScreenDensity)
        return;
    // Qt takes the density once, as it starts; the one way to set it is the variable it reads then. Where it
    // is set to the bound already, the rest is the user's own scale factor, and is left as it is.
    const QByteArray bound = QByteArray::number(qRound(96 * MaxScreenDensity));
    if (qgetenv("QT_FONT_DPI") == bound)
        return;
    std::fprintf(stderr,
                 "pirkolo: the screen's density, %.0f times the usual, is beyond any screen's; the game "
                 "starts again at %.0f times.\n",
                 double(density), double(MaxScreenDensity));
    qputenv("QT_FONT_DPI", bound);
    ::execv("/proc/self/exe", argv);
    std::perror("pirkolo: cannot start again"); // and goes on as it is
}
