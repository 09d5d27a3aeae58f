// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace {

// The user's bus of a systemd (or elogind) session, which libdbus finds without being told.
bool userBusIsThere() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

} // namespace

void useNoSessionBusUnlessThereIsOne() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || userBusIsThere())
        return;
    // An address of no transport libdbus knows: connecting fails at once ("Unknown address type"), and an
    // address that is set is never autolaunched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
