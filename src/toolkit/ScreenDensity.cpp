// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ScreenDensity.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

// What Qt multiplies into the density besides the font DPI: a user's factor of all screens, factors of each
// screen, and the switches that make it take the screen's own dots per inch.
constexpr const char* OtherScaleVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                               "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

QByteArray boundDpi() {
    return QByteArray::number(qRound(96 * MaxScreenDensity));
}

// Whether the environment is the one this program starts again with: the bound as the font DPI, and nothing
// else to multiply it by. Where the density is still beyond the bound then, Qt takes it from elsewhere, and
// starting again would change nothing.
bool boundedAlready() {
    if (qgetenv("QT_FONT_DPI") != boundDpi())
        return false;
    for (const char* name : OtherScaleVariables)
        if (qEnvironmentVariableIsSet(name))
            return false;
    return true;
}

// The program by its own path, so that the new process bears its name (by /proc/self/exe it would be "exe").
std::string ownProgram() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !std::filesystem::exists(executable, error)) // replaced by an update while it ran
        return "/proc/self/exe";
    return executable.string();
}

} // namespace

void keepScreenDensityInBounds(char** argv) {
    const qreal density = qGuiApp->devicePixelRatio();
    if (density <= MaxScreenDensity || boundedAlready())
        return;
    // Qt takes the density once, as it starts; the one way to set it is the variables it reads then. The
    // bound is made the whole density: every factor that would multiply it goes.
    std::fprintf(stderr,
                 "pirkolo: the screen's density, %.0f times the usual, is beyond any screen's; the game "
                 "starts again at %.0f times.\n",
                 double(density), double(MaxScreenDensity));
    for (const char* name : OtherScaleVariables)
        qunsetenv(name);
    qputenv("QT_FONT_DPI", boundDpi());
    const std::string program = ownProgram();
    ::execv(program.c_str(), argv);
    std::perror("pirkolo: cannot start again"); // and goes on as it is
}
