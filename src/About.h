// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information dialog, and the sound cues and paced waits that both windows use.
#include "toolkit/TDialogForm.h"
#include "ui_AboutBox.h"

#include <QString>
#include <cstdint>

class TAboutBox : public TDialogForm, public Ui::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

public slots:
    void OKButtonClick();
    void ImageClick();
};

extern TAboutBox* AboutBox;

// Fills in the product name and the maker's lines; once, at program start.
void AboutInit();

// Waits ms milliseconds while the windows go on handling their events: they repaint, and the player's input
// runs its handlers nested in the caller. Zero or less returns at once without handling anything.
void Warten(int32_t ms);

// Starts the cue's sound file, <cue>.wav in the working directory, and then waits ms milliseconds.
void SpieleSound(const QString& cue, int32_t ms);
