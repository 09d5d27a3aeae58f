#pragma once
// Sound cues and paced waits, used by both windows.
#include <QString>
#include <cstdint>

// Waits ms milliseconds while the windows go on handling their events: they repaint, and the player's input
// runs its handlers nested in the caller. Zero or less returns at once without handling anything.
void Warten(int32_t ms);

// Starts the cue's sound file, <cue>.wav in the working directory, and then waits ms milliseconds.
void SpieleSound(const QString& cue, int32_t ms);
