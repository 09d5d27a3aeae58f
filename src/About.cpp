// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "toolkit/AutoSize.h"

#include "system/Clock.h"
#include "system/Sound.h"

#include <algorithm>

namespace {
// The longest file name the sound call takes.
constexpr int MaxSoundFileName = 255;
} // namespace

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : TDialogForm(parent) {
    setupUi(this);
    // A dialog border: a close button in the title bar, no minimise or maximise, a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(441, 311);
    setDefaultButton(OKButton);
    OKButton->setFocus();
    // The icon's click shows a date in the title; by keys, Tab reaches the icon and Space or Return clicks
    // it.
    ProgramIcon->setPressableByKeys(true);
    //: The information dialog's icon, as a screen reader names it
    ProgramIcon->setAccessibleName(tr("Programmsymbol"));
    //: What pressing the information dialog's icon does, as a screen reader describes it
    ProgramIcon->setAccessibleDescription(tr("zeigt in der Titelzeile das Datum der letzten Änderung"));
}

void TAboutBox::OKButtonClick() {
    SpieleSound(QStringLiteral("hotclik"), 0);
    Close();
}

void TAboutBox::ImageClick() {
    SpieleSound(QStringLiteral("camera1"), 780);
    // A translation writes the date as its readers do.
    setTitle(ProductName->text() + tr(" - letzte Änderung am 13.11.1998."),
             //: The title with the date of the last change, as a screen reader says it when the icon is
             //: pressed; %1 is the program's name. The date in words, as a voice reads "13.11.1998" as a row
             //: of figures. Spoken, never shown: the title shows " - letzte Änderung am 13.11.1998."
             tr("%1: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.")
                 .arg(ProductName->text()));
}

void AboutInit() {
    AboutBox->ProductName->setText(QStringLiteral("Pirkolo"));
    AboutBox->Copyright->setText(TAboutBox::tr("Ein Spiel der Mäusewerkstatt"));
    AboutBox->Comments->setText(TAboutBox::tr("Kellerweg 1 - 99999 Käsedorf"));
    for (QLabel* label : {AboutBox->ProductName, AboutBox->Copyright, AboutBox->Comments})
        AutoSize(label); // the labels are sized to their text
    // Screen readers pass over a one-word label in a dialog: the line below the name carries the name too.
    // A screen reader reads the lines in one run: each is a sentence of its own.
    const auto satz = [](const QString& zeile) {
        //: A line of the information dialog as a screen reader reads it, as a sentence of its own: %1 is the
        //: line as shown. Spoken, never shown
        return TAboutBox::tr("%1.").arg(zeile);
    };
    AboutBox->Label2->setAccessibleName(
        satz(AboutBox->ProductName->text() + QLatin1Char(' ') + AboutBox->Label2->text()));
    for (QLabel* label : {AboutBox->Copyright, AboutBox->Comments})
        label->setAccessibleName(satz(label->text()));
}

void Warten(int32_t ms) {
    Clock& c = gameClock();
    const uint32_t start = c.ticks();
    for (;;) {
        // Modulo 2^32 and then signed, so a wait across the tick count's wrap-around lasts its normal length.
        const auto elapsed = static_cast<int32_t>(c.ticks() - start);
        if (elapsed >= ms)
            return;
        const int64_t remaining = int64_t(ms) - std::max<int64_t>(elapsed, 0);
        c.handleEventsFor(int32_t(std::min<int64_t>(remaining, ms)));
    }
}

void SpieleSound(const QString& cue, int32_t ms) {
    const QString fileName = (cue + QStringLiteral(".wav")).left(MaxSoundFileName);
    sound().play(fileName);
    Warten(ms);
}
