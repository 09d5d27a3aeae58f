// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own pictures: each a PNG among its resources, some with a second drawing for screens of twice
// the density beside it ("name@2x.png" beside "name.png").
#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

// One of the program's own PNG pictures, as a 32-bit image (with alpha where the file has
// transparency); null where there is no such picture or it cannot be read. Taken from the running
// PictureReader where it has read the picture, decoded here otherwise.
QImage readPicture(const QString& name);

// Reads the plain drawings of all the program's pictures on a thread of its own while the program connects to
// the window system, which leaves the second processor idle: the windows, built next, find their pictures
// decoded. There is at most one; readPicture() takes from it while it lives.
class PictureReader {
public:
    PictureReader();
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // The picture read for this name, waiting for it where it is still being read; none for a name not read
    // or taken before. The reader keeps no copy, so that a picture's pixels are held once, by its control.
    std::optional<QImage> take(const QString& name);

private:
    struct Reading {
        QByteArray file; // the PNG file
        std::promise<QImage> picture;
    };
    std::vector<Reading> readings_;                   // the reading thread's
    std::map<QString, std::future<QImage>> pictures_; // the window thread's
    std::thread reader_;
};

// Whether a screen of this scale is drawn from the finer drawing: from 1.5 on.
inline bool wantsFineDrawing(qreal scale) {
    return scale >= 1.5;
}

// The picture's drawing for screens of twice the density, or none where it has no drawing of exactly twice
// the plain one's size. Read only where a screen asks for it: at 1x the finer drawings, four times the
// pixels, would cost start-up time and memory for nothing.
QImage readFineDrawing(const QString& plainName, QSize plainSize);

// The drawing nearest the screen's scale: the plain one below 1.5, the finer one from there on.
inline const QPixmap& nearestDrawing(const QPixmap& plain, const QPixmap& fine, qreal scale) {
    return wantsFineDrawing(scale) && !fine.isNull() ? fine : plain;
}
