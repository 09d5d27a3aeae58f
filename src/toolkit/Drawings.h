// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn for more than one screen density: the plain drawing and one for screens of twice the
// density.
#include <QIcon>
#include <QPixmap>

// The icon's drawing at twice the density for pictures of this size, or none where it has only the plain one.
inline QPixmap doubleDensityDrawing(const QIcon& drawings, QSize size) {
    const QPixmap fine = drawings.pixmap(size, 2.0);
    return fine.size() == size * 2 && fine.devicePixelRatio() == 2.0 ? fine : QPixmap();
}

// The drawing nearest the screen's scale: the plain one below 1.5, the finer one from there on.
inline const QPixmap& nearestDrawing(const QPixmap& plain, const QPixmap& fine, qreal scale) {
    return scale >= 1.5 && !fine.isNull() ? fine : plain;
}
