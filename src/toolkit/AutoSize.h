// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// Sizes a label to its text whenever it is shown, as the old desktop's self-sizing labels are sized. The text
// is measured only then: measuring reads its font, which a start-up need not do for a dialog not yet open.
void AutoSize(QLabel* label);
