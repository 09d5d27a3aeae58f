// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TPanel.h"

#include <QPainter>
#include <algorithm>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    auto bevel = [&p](QRect box, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    if (devicePixelRatioF() != 1.0) {
        drawEvenBevels(p, shadow, light);
        return;
    }
    bevel(r, shadow, light);                        // lowered outer
    bevel(r.adjusted(1, 1, -1, -1), light, shadow); // raised inner
}

void TPanel::drawEvenBevels(QPainter& p, QColor shadow, QColor light) {
    // On a scaled screen a line one pixel wide falls on one or two of the screen's pixels depending on where
    // it lies: drawn in the screen's own pixels, every side of the frame gets the same width.
    const qreal scale = devicePixelRatioF();
    const int line = std::max(1, int(scale));
    p.save();
    p.scale(1 / scale, 1 / scale);
    const QRect r(0, 0, qRound(width() * scale), qRound(height() * scale));
    const auto bevel = [&p, line](QRect box, QColor topLeft, QColor bottomRight) {
        p.fillRect(box.left(), box.top(), box.width(), line, topLeft);
        p.fillRect(box.left(), box.top(), line, box.height(), topLeft);
        p.fillRect(box.left(), box.bottom() + 1 - line, box.width(), line, bottomRight);
        p.fillRect(box.right() + 1 - line, box.top(), line, box.height(), bottomRight);
    };
    bevel(r, shadow, light);
    bevel(r.adjusted(line, line, -line, -line), light, shadow);
    p.restore();
}
