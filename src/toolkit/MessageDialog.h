// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

// The standard information message: the information symbol, the title "Information" and one "OK" button,
// shown modally over owner. Returns when the player has closed it.
void ShowInformation(QWidget* owner, const QString& text);
// The same, and a screen reader reads the spoken form of the text, worded for a voice, in its place.
void ShowInformation(QWidget* owner, const QString& text, const QString& spoken);
