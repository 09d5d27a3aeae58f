// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QWidget>

class QPainter;

// A white panel framed by a one-pixel lowered bevel around a one-pixel raised one.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawEvenBevels(QPainter& p, QColor shadow, QColor light);
};
