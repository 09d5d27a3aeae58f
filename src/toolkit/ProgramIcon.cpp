// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ProgramIcon.h"

#include "toolkit/Drawings.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <vector>

namespace {

// The window's icon: MAINICON and the desktop's sizes, and the finer MAINICON on screens of a higher density.
// Each size is read from the program's pictures when the window system asks for it, as it does once for each
// window it creates; none is kept, since the window system keeps its own copy (the seven sizes are 360 KiB).
class ProgramIconEngine final : public QIconEngine {
public:
    ProgramIconEngine() {
        const QString mainIcon = QStringLiteral(":/pictures/mainicon.png");
        drawings_.push_back({mainIcon, QSize(32, 32), false});
        if (qApp->devicePixelRatio() > 1.0)
            drawings_.push_back({mainIcon, QSize(64, 64), true});
        for (int size : {16, 22, 24, 48, 64, 128, 256})
            drawings_.push_back(
                {QStringLiteral(":/pictures/icon%1.png").arg(size), QSize(size, size), false});
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Drawing& d : drawings_)
            sizes.push_back(d.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return nearest(size).size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Drawing& d = nearest(size);
        QImage image = d.fine ? readFineDrawing(d.name, d.size / 2) : readPicture(d.name);
        image.setDevicePixelRatio(1.0); // the window system takes it pixel for pixel
        // Made smaller where a smaller size is asked for, never larger: a drawing is not improved by that.
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    struct Drawing {
        QString name;
        QSize size;
        bool fine; // the @2x drawing of name
    };

    // The drawing of exactly this size where there is one, else the smallest larger one, else the largest.
    const Drawing& nearest(QSize size) const {
        const Drawing* best = &drawings_.front();
        for (const Drawing& d : drawings_) {
            if (d.size == size)
                return d;
            const bool fits = d.size.width() >= size.width();
            const bool bestFits = best->size.width() >= size.width();
            if ((fits && (!bestFits || d.size.width() < best->size.width())) ||
                (!fits && !bestFits && d.size.width() > best->size.width()))
                best = &d;
        }
        return *best;
    }

    std::vector<Drawing> drawings_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}
