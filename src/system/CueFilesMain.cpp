// SPDX-License-Identifier: GPL-3.0-or-later
// pirkolo-cuefiles: reads the game's cue files for its sound thread, on the channel that is its standard
// input, and ends when the game closes it.
#include "system/CueFiles.h"

#include <unistd.h>

int main() {
    return serveCueFiles(STDIN_FILENO);
}
