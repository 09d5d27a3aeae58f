// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TBevel.h"

#include <QPainter>
#include <algorithm>

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal scale = devicePixelRatioF();
    if (scale != 1.0) {
        // In the screen's own pixels, so that both rows are equally wide on a scaled screen.
        const int line = std::max(1, int(scale));
        const int length = qRound(width() * scale);
        p.scale(1 / scale, 1 / scale);
        p.fillRect(0, 0, length, line, palette().color(QPalette::Dark));
        p.fillRect(0, line, length, line, palette().color(QPalette::Light));
        return;
    }
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width() - 1, 1);
}
