// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Drawings.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QResource>

#include <atomic>
#include <png.h>

namespace {

// The reader that runs at program start, if any.
std::atomic<PictureReader*> runningReader{nullptr};

// Decodes a PNG held in memory with libpng. Qt's own reader cannot be used before the application object
// exists (its plugin lookup asks for the program's path), and would load every image-format plugin to ask
// whether it knows the file first. The pixels come out as Qt's reader gives them, 8-bit sRGB.
QImage decodePng(const QByteArray& data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return {};
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Qt's 32-bit pixels are the number 0xAARRGGBB, whose bytes lie in memory in the machine's order.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage decoded(int(image.width), int(image.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (decoded.isNull() || !png_image_finish_read(&image, nullptr, decoded.bits(),
                                                   png_int_32(decoded.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return decoded;
}

// The picture's file as stored among the resources.
QByteArray pictureFile(const QString& name) {
    const QResource resource(name);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QImage decodePicture(const QString& name) {
    return decodePng(pictureFile(name));
}

} // namespace

PictureReader::PictureReader() {
    // No name filter: a filter is a wildcard, compiled to a regular expression, and so half a megabyte of
    // PCRE's code and memory.
    QDirIterator pictures(QStringLiteral(":/pictures"), QDir::Files);
    while (pictures.hasNext()) {
        const QString name = pictures.next();
        if (!name.endsWith(QStringLiteral(".png")) || name.endsWith(QStringLiteral("@2x.png")))
            continue; // the finer drawings are read where a screen of that density needs them
        Reading& reading = readings_.emplace_back(Reading{pictureFile(name), {}});
        pictures_[name] = reading.picture.get_future();
    }
    // The thread touches nothing of Qt's but the images it fills: the thread that first uses Qt's own thread
    // machinery becomes Qt's main thread, and that must be this one, which creates the application.
    reader_ = std::thread([this] {
        for (Reading& reading : readings_)
            reading.picture.set_value(decodePng(reading.file));
    });
    runningReader = this;
}

PictureReader::~PictureReader() {
    runningReader = nullptr;
    reader_.join();
}

std::optional<QImage> PictureReader::take(const QString& name) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end())
        return std::nullopt;
    QImage picture = found->second.get();
    pictures_.erase(found);
    return picture;
}

QImage readPicture(const QString& name) {
    if (PictureReader* reader = runningReader.load())
        if (std::optional<QImage> read = reader->take(name))
            return *read;
    return decodePicture(name);
}

QImage readFineDrawing(const QString& plainName, QSize plainSize) {
    const QFileInfo plain(plainName);
    const QString fineName =
        plain.path() + QLatin1Char('/') + plain.completeBaseName() + QStringLiteral("@2x.") + plain.suffix();
    QImage fine = decodePicture(fineName);
    if (fine.size() != plainSize * 2)
        return {};
    fine.setDevicePixelRatio(2.0);
    return fine;
}
