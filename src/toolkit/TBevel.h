// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

// A lowered etched line along the control's top edge: a shadow row above a highlight row.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
