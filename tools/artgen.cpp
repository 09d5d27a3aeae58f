// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game into a directory: artgen OUTDIR
//
// The board, mouse and target tiles are set pixel by pixel, because the click geometry of the game rests on
// their exact sizes and colours. The landscape, field and marble are painted from a fixed-seed noise, so
// every run writes the same pixels.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Olive = qRgb(128, 128, 0);
constexpr QRgb Purple = qRgb(128, 0, 128);

// --- deterministic noise -------------------------------------------------------------------------------

uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, uint32_t seed) {
    return (hash(uint32_t(x), uint32_t(y), seed) & 0xffff) / 65535.0;
}

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, uint32_t seed) {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double fractal(double x, double y, uint32_t seed, int octaves = 4) {
    double sum = 0, amp = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
        total += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5;
    }
    return sum / total;
}

QRgb mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// --- board tiles -----------------------------------------------------------------------------------------

// One raised tile, 24 x 22: white highlight top and left, grey shadow bottom and right, silver face.
void drawTile(QImage& img, int left, int top) {
    for (int row = 0; row < 22; ++row) {
        for (int col = 0; col < 24; ++col) {
            QRgb c = Silver;
            if (row == 0) {
                c = White;
            } else if (row == 1) {
                c = col < 23 ? White : Grey;
            } else if (row <= 19) {
                c = col < 2 ? White : (col < 22 ? Silver : Grey);
            } else if (row == 20) {
                c = col < 2 ? White : Grey;
            } else {
                c = col < 1 ? White : Grey;
            }
            img.setPixel(left + col, top + row, c);
        }
    }
}

QImage board() {
    QImage img(249, 229, QImage::Format_RGB32);
    img.fill(Silver);
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            drawTile(img, 25 * col, 23 * row);
    return img;
}

QImage tile() {
    QImage img(24, 22, QImage::Format_RGB32);
    drawTile(img, 0, 0);
    return img;
}

// A side view of a mouse on the tile's face: head upper left, body slanting down to the right.
QImage mouse() {
    QImage img = tile();
    const QRgb o1 = qRgb(82, 82, 66), o2 = qRgb(115, 115, 90), o3 = qRgb(140, 140, 115);
    const QRgb o4 = qRgb(173, 173, 140), o5 = qRgb(206, 206, 173);
    const QRgb brick = qRgb(148, 57, 24), lightBrick = qRgb(189, 115, 74);
    // The shape as a character map over the face (columns 2..21, rows 2..19).
    static const char* const art[] = {
        "                    ", //  2
        "     RR             ", //  3
        "    RrrR            ", //  4
        "    RrrRaa          ", //  5
        "   aaRRedddaa       ", //  6
        "  adedddcccddaa     ", //  7
        " adbKdcccccccdda    ", //  8
        "Radddcccccccccdda   ", //  9
        " aaccccccccccccbda  ", // 10
        "   aabcccccccccbbda ", // 11
        "     abbbcccccbbbba ", // 12
        "      aabbbbbbbbbaa ", // 13
        "       aaabbbbbaa  R", // 14
        "        R aaaaa R  R", // 15
        "       RR  R  RR  R ", // 16
        "            RRRRR   ", // 17
        "                    ", // 18
        "                    ", // 19
    };
    for (int r = 0; r < 18; ++r) {
        for (int c = 0; c < 20; ++c) {
            QRgb px = 0;
            switch (art[r][c]) {
            case 'a':
                px = o1;
                break;
            case 'b':
                px = o2;
                break;
            case 'c':
                px = o3;
                break;
            case 'd':
                px = o4;
                break;
            case 'e':
                px = o5;
                break;
            case 'R':
                px = brick;
                break;
            case 'r':
                px = lightBrick;
                break;
            case 'K':
                px = Black;
                break;
            default:
                continue;
            }
            img.setPixel(2 + c, 2 + r, px);
        }
    }
    return img;
}

QImage target() {
    QImage img = tile();
    for (int row = 2; row <= 19; ++row)
        for (int col = 2; col <= 21; ++col)
            img.setPixel(col, row, qRgb(255, 0, 0));
    return img;
}

// --- landscape pictures ------------------------------------------------------------------------------------

// The pictures below are drawn at a scale by sampling the same landscape on a finer grid: pixel (X, Y) of the
// drawing shows point (X, Y) / scale of the picture.
QImage landscape(int scale = 1) {
    QImage img(600 * scale, 120 * scale, QImage::Format_RGB32);
    const QRgb skyTop = qRgb(40, 110, 235), skyLow = qRgb(140, 195, 255);
    for (int Y = 0; Y < 120 * scale; ++Y)
        for (int X = 0; X < 600 * scale; ++X)
            img.setPixel(X, Y, mix(skyTop, skyLow, Y / double(scale) / 60.0));
    // Cumulus clouds in the top third: soft white where a thresholded noise is high.
    for (int Y = 0; Y < 50 * scale; ++Y) {
        for (int X = 0; X < 600 * scale; ++X) {
            const double x = X / double(scale), y = Y / double(scale);
            const double n = fractal(x / 38.0, y / 16.0, 7, 5) - 0.08 * std::abs(y - 18) / 18.0;
            if (n > 0.52) {
                const double t = std::min(1.0, (n - 0.52) * 9);
                const QRgb cloud = mix(qRgb(215, 225, 240), White, fractal(x / 9.0, y / 6.0, 9, 2) * 1.4);
                img.setPixel(X, Y, mix(img.pixel(X, Y), cloud, t));
            }
        }
    }
    // Three ranges of rolling hills, the nearer ones lower and darker.
    struct Range {
        double base, amp1, len1, amp2, len2, phase;
        QRgb crest, hollow;
    };
    const Range ranges[] = {
        {52, 9, 130, 4, 47, 0.3, qRgb(150, 205, 90), qRgb(85, 150, 55)},
        {70, 11, 170, 5, 61, 1.7, qRgb(120, 190, 70), qRgb(60, 130, 40)},
        {88, 10, 210, 4, 53, 4.1, qRgb(105, 180, 60), qRgb(45, 115, 35)},
    };
    for (const Range& r : ranges) {
        for (int X = 0; X < 600 * scale; ++X) {
            const double x = X / double(scale);
            const double wave = std::sin(x / r.len1 + r.phase);
            const double top = r.base - r.amp1 * wave - r.amp2 * std::sin(x / r.len2 + 2 * r.phase);
            for (int Y = std::max(0, int(top * scale)); Y < 120 * scale; ++Y) {
                const double y = Y / double(scale);
                const double depth = (y - top) / 22.0;
                const double shade = 0.25 + 0.45 * (1 - wave) / 2 + 0.5 * depth;
                const double grain = (fractal(x / 5.0, y / 3.0, 21, 3) - 0.5) * 0.35;
                img.setPixel(X, Y, mix(r.crest, r.hollow, shade + grain));
            }
        }
    }
    // Small yellow flowers in the lower left and lower right.
    for (int i = 0; i < 160; ++i) {
        const uint32_t h = hash(uint32_t(i), 3, 99);
        const bool left = i % 2 == 0;
        const int x = left ? int(h % 170) : 430 + int((h >> 8) % 170);
        const int y = 92 + int((h >> 16) % 27);
        const QRgb c = (h >> 24) % 3 == 0 ? qRgb(255, 255, 170) : qRgb(250, 220, 30);
        const auto flower = [&](int fx) {
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    img.setPixel(fx * scale + dx, y * scale + dy, c);
        };
        flower(x);
        if ((h >> 20) % 2)
            flower(std::min(x + 1, 599));
    }
    return img;
}

QImage field(int scale = 1) {
    QImage img(600 * scale, 150 * scale, QImage::Format_RGB32);
    const QRgb soil = qRgb(150, 80, 50), soilDark = qRgb(110, 55, 35);
    const QRgb leaf = qRgb(70, 160, 45), leafDark = qRgb(35, 105, 30), leafLight = qRgb(140, 210, 80);
    const QRgb grass = qRgb(110, 185, 65), grassDark = qRgb(70, 145, 45);
    for (int Y = 0; Y < 150 * scale; ++Y) {
        for (int X = 0; X < 600 * scale; ++X) {
            const double x = X / double(scale), y = Y / double(scale);
            // Rows run in from the left and bend upwards to the upper right: follow curves v = y + bend(x).
            const double bend = 0.00028 * x * x;
            const double v = y + bend;
            const double slope = 400 - x * 0.6 - y * 0.9; // the grass slope in the upper right
            QRgb c;
            if (slope < 0 || v < 6) {
                c = mix(grass, grassDark, fractal(x / 6.0, y / 4.0, 31, 3));
            } else {
                const double rowPitch = 14 + v * 0.06;
                const double phase = std::fmod(v, rowPitch) / rowPitch; // 0..1 across one row
                const double n = fractal(x / 3.0, v / 2.5, 41, 3);
                if (phase < 0.62 + (n - 0.5) * 0.3) {
                    const double lit = 1 - phase / 0.62;
                    c = mix(mix(leafDark, leaf, n * 1.3), leafLight, lit * n * 0.9);
                } else {
                    c = mix(soil, soilDark, fractal(x / 4.0, y / 2.0, 51, 2) + (phase - 0.8));
                }
            }
            img.setPixel(X, Y, c);
        }
    }
    // A weathered grey fence climbing to the top-right corner.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    auto fenceY = [](double x) { return 118 - (x - 470) * 0.95; };
    for (int rail = 0; rail < 2; ++rail) {
        p.setPen(QPen(QColor(rail ? 150 : 170, rail ? 150 : 168, rail ? 145 : 160), 3));
        p.drawLine(QPointF(470, fenceY(470) - 14 - rail * 12), QPointF(600, fenceY(600) - 14 - rail * 12));
    }
    for (int x = 476; x < 600; x += 22) {
        const double base = fenceY(x);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(125, 125, 118));
        p.drawRect(QRectF(x, base - 38, 5, 40));
        p.setBrush(QColor(185, 183, 175));
        p.drawRect(QRectF(x, base - 38, 2, 40));
    }
    return img;
}

QImage marble(int scale = 1) {
    QImage img(640 * scale, 480 * scale, QImage::Format_RGB32);
    const QRgb light = qRgb(232, 226, 214), dark = qRgb(178, 170, 158);
    for (int Y = 0; Y < 480 * scale; ++Y) {
        for (int X = 0; X < 640 * scale; ++X) {
            const double x = X / double(scale), y = Y / double(scale);
            const double turb = fractal(x / 60.0, y / 60.0, 61, 5);
            const double vein = std::abs(std::sin((x * 0.6 + y * 0.8) / 38.0 + turb * 7.0));
            double t = 0.15 + 0.35 * std::pow(1 - vein, 6) + (fractal(x / 8.0, y / 8.0, 71, 2) - 0.5) * 0.18;
            if ((hash(uint32_t(X / scale), uint32_t(Y / scale), 81) & 0x3ff) == 0)
                t += 0.5; // a few small specks
            img.setPixel(X, Y, mix(light, dark, t));
        }
    }
    return img;
}

// --- glyphs ------------------------------------------------------------------------------------------------

// The disabled twin: the symbol's outline and black lines as grey, each with a white copy below right of it,
// on the transparent colour, so the greyed glyph looks engraved like the greyed caption beside it. At a scale
// the lines and the offset are that many pixels wide.
QImage disabledTwin(const QImage& symbol, QRgb transparent, int scale = 1) {
    const int size = 16 * scale;
    QImage out(size, size, QImage::Format_RGB32);
    out.fill(transparent);
    auto inSymbol = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && symbol.pixel(x, y) != transparent;
    };
    auto isInk = [&](int x, int y) {
        if (!inSymbol(x, y))
            return false;
        bool edge = false;
        for (int d = 1; d <= scale; ++d)
            edge = edge || !inSymbol(x - d, y) || !inSymbol(x + d, y) || !inSymbol(x, y - d) ||
                   !inSymbol(x, y + d);
        const QRgb c = symbol.pixel(x, y);
        return edge || (qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64);
    };
    for (int y = 0; y < size - scale; ++y)
        for (int x = 0; x < size - scale; ++x)
            if (isInk(x, y))
                out.setPixel(x + scale, y + scale, White);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isInk(x, y))
                out.setPixel(x, y, Grey);
    out.setPixel(0, size - 1, transparent);
    return out;
}

// A glyph strip drawn at a scale: the same drawing, rasterised on a grid that many times finer, without
// smoothing, so the glyph keeps its few colours and gains finer curves.
QImage strip(QRgb transparent, int scale, const std::function<void(QPainter&)>& draw) {
    const int size = 16 * scale;
    QImage symbol(size, size, QImage::Format_RGB32);
    symbol.fill(transparent);
    {
        QPainter p(&symbol);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(scale, scale);
        draw(p);
    }
    symbol.setPixel(0, size - 1, transparent); // the bottom-left pixel names the transparent colour
    QImage out(2 * size, size, QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, symbol);
    p.drawImage(size, 0, disabledTwin(symbol, transparent, scale));
    return out;
}

void pen(QPainter& p, QColor c) {
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
}

void fill(QPainter& p, QColor line, QColor area) {
    p.setPen(QPen(line, 1));
    p.setBrush(area);
}

QImage lamp(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        fill(p, Qt::black, QColor(192, 192, 192));
        p.drawEllipse(1, 1, 13, 13);
        pen(p, Qt::white);
        p.drawArc(2, 2, 11, 11, 45 * 16, 180 * 16);
        fill(p, QColor(0, 100, 0), QColor(0, 200, 0));
        p.drawEllipse(4, 4, 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(128, 255, 128));
        p.drawRect(6, 5, 2, 2);
        p.setPen(Qt::white);
        p.drawPoint(6, 5);
    });
}

QImage bulb(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        pen(p, QColor(255, 255, 0));
        p.drawLine(7, 0, 7, 1);
        p.drawLine(1, 6, 2, 6);
        p.drawLine(12, 6, 13, 6);
        p.drawLine(2, 1, 3, 2);
        p.drawLine(12, 1, 11, 2);
        fill(p, QColor(128, 128, 0).darker(150), QColor(255, 255, 0));
        p.drawEllipse(4, 3, 6, 7);
        p.setPen(Qt::white);
        p.drawPoint(6, 5);
        p.drawPoint(5, 6);
        fill(p, Qt::black, Qt::black);
        p.drawRect(5, 11, 4, 3);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(5, 12, 9, 12);
    });
}

QImage book(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        fill(p, Qt::black, Qt::white);
        p.drawPolygon(QPolygon({QPoint(1, 9), QPoint(8, 4), QPoint(14, 7), QPoint(7, 13)}));
        pen(p, Qt::black);
        p.drawLine(3, 9, 8, 6);
        p.drawLine(5, 10, 10, 7);
        p.drawLine(7, 11, 11, 9);
        pen(p, QColor(0, 0, 255));
        p.drawLine(2, 11, 7, 14);
        p.drawLine(7, 14, 14, 9);
    });
}

QImage helpBook(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(3, 0, 9, 9);
        pen(p, QColor(255, 0, 0));
        p.drawLine(5, 2, 6, 1);
        p.drawLine(6, 1, 9, 1);
        p.drawLine(9, 1, 10, 2);
        p.drawLine(10, 3, 8, 5);
        p.drawLine(7, 5, 7, 6);
        p.drawLine(8, 2, 10, 2);
        p.drawPoint(7, 8);
        fill(p, Qt::black, Qt::white);
        p.drawPolygon(QPolygon(
            {QPoint(1, 11), QPoint(7, 10), QPoint(13, 11), QPoint(13, 14), QPoint(7, 13), QPoint(1, 14)}));
        pen(p, Qt::black);
        p.drawLine(7, 10, 7, 13);
    });
}

QImage document(int scale = 1) {
    return strip(Purple, scale, [](QPainter& p) {
        fill(p, Qt::black, QColor(255, 255, 0));
        p.drawRect(1, 5, 13, 9);
        fill(p, QColor(128, 128, 0), QColor(255, 255, 128));
        p.drawPolygon(QPolygon({QPoint(1, 14), QPoint(4, 8), QPoint(15, 8), QPoint(13, 14)}));
        fill(p, Qt::black, Qt::white);
        p.drawPolygon(QPolygon({QPoint(5, 0), QPoint(10, 0), QPoint(12, 2), QPoint(12, 11), QPoint(5, 11)}));
        pen(p, Qt::black);
        p.drawLine(10, 0, 10, 2);
        p.drawLine(10, 2, 12, 2);
        pen(p, QColor(0, 0, 128));
        for (int y = 4; y <= 9; y += 2)
            p.drawLine(6, y, 10, y);
    });
}

QImage door(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        fill(p, Qt::black, QColor(128, 0, 0));
        p.drawRect(3, 0, 9, 14);
        fill(p, Qt::black, QColor(128, 255, 255));
        p.drawRect(5, 2, 5, 4);
        p.setPen(QColor(255, 255, 0));
        p.drawPoint(10, 8);
        p.drawPoint(10, 9);
        pen(p, QColor(64, 0, 0));
        p.drawLine(5, 9, 5, 12);
        p.drawLine(9, 11, 9, 12);
    });
}

QImage disc(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        fill(p, Qt::black, QColor(192, 192, 192));
        p.drawEllipse(0, 0, 14, 14);
        const QColor rainbow[] = {QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 0),
                                  QColor(0, 255, 0)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(rainbow[i], 1));
            p.drawArc(2 + i, 2 + i, 10 - 2 * i, 10 - 2 * i, (30 + i * 10) * 16, 60 * 16);
            p.drawArc(2 + i, 2 + i, 10 - 2 * i, 10 - 2 * i, (210 + i * 10) * 16, 60 * 16);
        }
        fill(p, Qt::black, QColor(64, 64, 64));
        p.drawEllipse(5, 5, 4, 4);
    });
}

// --- application icon
// ----------------------------------------------------------------------------------------

QImage cogIcon(int scale = 1) {
    QImage img(32 * scale, 32 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(scale, scale);
    QPolygonF cog;
    const double cx = 15.5, cy = 15.5;
    for (int i = 0; i < 64; ++i) {
        const double a = i * 2 * M_PI / 64;
        const bool tooth = (i / 4) % 2 == 0;
        const double r = tooth ? 15.0 : 11.5;
        cog << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 160, 160));
    p.drawPolygon(cog);
    p.setPen(QPen(Qt::white, 1));
    p.drawArc(QRectF(6, 6, 19, 19), 60 * 16, 120 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QPointF(cx, cy), 7, 7);
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(QPointF(cx, cy), 5, 5);
    p.setPen(QPen(Qt::white, 1));
    p.drawArc(QRectF(cx - 5, cy - 5, 10, 10), 70 * 16, 110 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(64, 64, 64));
    p.drawEllipse(QPointF(cx, cy), 2, 2);
    return img;
}

// --- the information dialog
// ------------------------------------------------------------------------------------

// A grey filing cabinet with three drawers, each with a small dark handle, on a transparent ground.
QImage filingCabinet(int scale = 1) {
    QImage img(32 * scale, 32 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(scale, scale);
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(6, 1, 19, 29);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(25, 2, 25, 30);
    for (int drawer = 0; drawer < 3; ++drawer) {
        const int top = 3 + drawer * 9;
        p.setPen(Qt::white);
        p.drawLine(8, top, 23, top);
        p.drawLine(8, top, 8, top + 7);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(8, top + 7, 23, top + 7);
        p.drawLine(23, top, 23, top + 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawRect(13, top + 3, 6, 2);
    }
    return img;
}

// A grey monitor on a stand; its yellow screen shows a winking smiley.
QImage monitor(int scale = 1) {
    QImage img(200 * scale, 228 * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    // the stand
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(80, 178, 40, 22));
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(40, 198, 120, 22), 6, 6);
    // the case
    p.drawRoundedRect(QRectF(8, 8, 184, 172), 12, 12);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.drawLine(QPointF(20, 170), QPointF(180, 170));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(170, 170), 3, 3);
    // the screen
    p.setBrush(QColor(255, 255, 0));
    p.drawRoundedRect(QRectF(24, 22, 152, 132), 10, 10);
    // the smiley: an open eye, a winking one, a wide smile
    p.setPen(QPen(Qt::black, 4));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(72, 68), 7, 10);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(114, 60, 26, 16), 200 * 16, 140 * 16);
    p.drawArc(QRectF(58, 70, 84, 58), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(QPointF(58, 104), QPointF(62, 98));
    p.drawLine(QPointF(142, 104), QPointF(138, 98));
    return img;
}

// The OK button's glyph: a green check mark, with its grey twin.
QImage checkMark(int scale = 1) {
    return strip(Olive, scale, [](QPainter& p) {
        pen(p, QColor(0, 128, 0));
        const QPoint stroke[] = {{2, 8}, {5, 11}, {13, 3}};
        for (int w = 0; w < 3; ++w) {
            p.drawLine(stroke[0] + QPoint(0, w), stroke[1] + QPoint(0, w));
            p.drawLine(stroke[1] + QPoint(0, w), stroke[2] + QPoint(0, w));
        }
    });
}

// The part of a backdrop that its control shows, its top-left corner: the landscape, the field and the marble
// are drawn larger than the window has room for, and only what it shows is stored, so that starting the game
// reads no pixels that nobody sees. The part keeps the drawing's pixels exactly.
QImage shownPart(const QImage& drawing, QSize shown, int scale = 1) {
    return drawing.copy(0, 0, std::min(drawing.width(), shown.width() * scale),
                        std::min(drawing.height(), shown.height() * scale));
}

const QSize LandscapeShown(553, 121);
const QSize FieldShown(553, 105);
const QSize MarbleShown(553, 161);

bool save(const QImage& img, const QDir& dir, const char* name) {
    if (img.save(dir.filePath(QString::fromLatin1(name)), "PNG"))
        return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", name);
    return false;
}

// --- desktop icons ---------------------------------------------------------------------------------------

// The cog of the application icon, drawn anew for each size the desktop asks for: the outline, the hub
// rings and the highlights keep whole-pixel widths, so no size is a scaled copy of another. Up to 32 pixels
// each pixel is sampled once at its centre (hard edges, like the 32-pixel application icon); larger sizes
// are sampled 4 x 4 per pixel and shaded from the upper left.
struct CogStyle {
    int size;       // 22 and more
    double outline; // line width in pixels
    bool innerRing; // the silver inner ring of the hub; too small to show below 32 pixels
    bool highlights;
};

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a, ap = p - a;
    const double t = std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = ap - t * ab;
    return std::hypot(d.x(), d.y());
}

// Eight teeth, in the same phase as those of the application icon.
QPolygonF cogOutline(double tip, double root) {
    QPolygonF cog;
    const double step = 2 * M_PI / 8, tipHalf = 8.5 * M_PI / 180, rootHalf = 14.0 * M_PI / 180;
    const double phase = 8.4375 * M_PI / 180;
    auto at = [](double r, double a) { return QPointF(r * std::cos(a), r * std::sin(a)); };
    for (int i = 0; i < 8; ++i) {
        const double mid = phase + i * step;
        cog << at(root, mid - rootHalf) << at(tip, mid - tipHalf) << at(tip, mid + tipHalf)
            << at(root, mid + rootHalf) << at(root, mid + step / 2);
    }
    return cog;
}

// Signed distance from p to the cog's edge: negative inside.
double cogDistance(const QPolygonF& cog, QPointF p) {
    double d = 1e9;
    for (int i = 0; i < cog.size(); ++i)
        d = std::min(d, distanceToSegment(p, cog[i], cog[(i + 1) % cog.size()]));
    return cog.containsPoint(p, Qt::OddEvenFill) ? -d : d;
}

// The colour of one sample at p (pixels from the centre, y downwards); alpha 0 outside the cog.
QColor cogSample(const CogStyle& s, const QPolygonF& cog, QPointF p) {
    const double tip = s.size / 2.0 - 0.5, w = s.outline;
    const double edge = cogDistance(cog, p);
    if (edge > 0)
        return Qt::transparent;
    const double r = std::hypot(p.x(), p.y());
    const double angle = std::atan2(-p.y(), p.x()) * 180 / M_PI; // counter-clockwise from the right
    const bool upperLeft = angle > 60 && angle < 180;
    const double hub = 0.47 * tip, inner = 0.33 * tip, hole = std::max(1.0, 0.13 * tip);
    const double light = s.size > 32 ? -(p.x() + p.y()) / (std::sqrt(2.0) * tip) : 0.0;
    auto shade = [light](int grey) {
        const int g = std::clamp(int(std::lround(grey + 28 * light)), 0, 255);
        return QColor(g, g, g);
    };
    const double band = std::max(1.0, std::round(s.size / 32.0));
    if (-edge < (s.size > 32 ? w : 0.8 * w) || std::abs(r - hub) < w / 2 || r < hole + w / 2 ||
        (s.innerRing && std::abs(r - inner) < w / 2))
        return Qt::black;
    if (r < hole)
        return QColor(64, 64, 64);
    if (s.highlights && upperLeft) {
        const double arc = 0.62 * tip;
        if (std::abs(r - arc) < band / 2)
            return Qt::white;
        if (s.innerRing && std::abs(r - (inner - w / 2 - band / 2 - 0.5)) < band / 2)
            return Qt::white;
    }
    if (s.innerRing && r < inner)
        return shade(192);
    if (r < hub)
        return shade(128);
    return shade(160);
}

QImage cogIconSized(const CogStyle& s) {
    QImage img(s.size, s.size, QImage::Format_ARGB32);
    const double tip = s.size / 2.0 - 0.5;
    const QPolygonF cog = cogOutline(tip, 0.77 * tip);
    const int n = s.size > 32 ? 4 : 1;
    for (int y = 0; y < s.size; ++y) {
        for (int x = 0; x < s.size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const QPointF p(x + (i + 0.5) / n - s.size / 2.0, y + (j + 0.5) / n - s.size / 2.0);
                    const QColor c = cogSample(s, cog, p);
                    r += c.red() * c.alphaF();
                    g += c.green() * c.alphaF();
                    b += c.blue() * c.alphaF();
                    a += c.alphaF();
                }
            }
            if (a == 0) {
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            img.setPixel(x, y,
                         qRgba(int(std::lround(r / a)), int(std::lround(g / a)), int(std::lround(b / a)),
                               int(std::lround(255 * a / (n * n)))));
        }
    }
    return img;
}

// At 16 pixels a cog has too few pixels to be sampled from its shape: it is set pixel by pixel, with
// square teeth, a dark hub ring and a white highlight on the upper left.
QImage cogIcon16() {
    static const char* const rows[16] = {
        "......KKKK......", "..KK..KGGK..KK..", ".KGGKKKGGKKKGGK.", ".KGGGGGGGGGGGGK.",
        "..KGGGWWWWGGGK..", "..KGGWKKKKGGGK..", "KKKGWKDDDDKGGKKK", "KGGGWKDHHDKGGGGK",
        "KGGGGKDHHDKGGGGK", "KKKGGKDDDDKGGKKK", "..KGGGKKKKGGGK..", "..KGGGGGGGGGGK..",
        ".KGGGGGGGGGGGGK.", ".KGGKKKGGKKKGGK.", "..KK..KGGK..KK..", "......KKKK......"};
    QImage img(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QRgb c = qRgba(0, 0, 0, 0);
            switch (rows[y][x]) {
            case 'K':
                c = Black;
                break;
            case 'G':
                c = qRgb(160, 160, 160);
                break;
            case 'D':
                c = Grey;
                break;
            case 'H':
                c = qRgb(64, 64, 64);
                break;
            case 'W':
                c = White;
                break;
            default:
                break;
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// The icons the desktop shows in menus, task lists and software centres. At 32 pixels the desktop takes
// the application icon itself.
bool saveDesktopIcons(const QDir& dir) {
    const CogStyle styles[] = {{22, 1, false, true}, {24, 1, false, true},   {48, 1.5, true, true},
                               {64, 2, true, true},  {128, 3.5, true, true}, {256, 6, true, true}};
    bool ok = save(cogIcon16(), dir, "icon16.png");
    for (const CogStyle& s : styles)
        ok &= save(cogIconSized(s), dir, QStringLiteral("icon%1.png").arg(s.size).toLatin1().constData());
    return ok;
}

// The drawings for screens of twice the density, beside the others under the names Qt looks for there
// (name@2x.png). The board, mouse and target tiles are pixel art whose grid the game's geometry rests on: Qt
// doubles them exactly, and they have no finer drawing.
bool saveDoubleDensity(const QDir& dir) {
    bool ok = true;
    ok &= save(lamp(2), dir, "lampe@2x.png");
    ok &= save(bulb(2), dir, "gluehbirne@2x.png");
    ok &= save(book(2), dir, "buch@2x.png");
    ok &= save(helpBook(2), dir, "hilfe@2x.png");
    ok &= save(document(2), dir, "dokument@2x.png");
    ok &= save(door(2), dir, "tuer@2x.png");
    ok &= save(disc(2), dir, "cd@2x.png");
    ok &= save(checkMark(2), dir, "ok@2x.png");
    ok &= save(cogIcon(2), dir, "mainicon@2x.png");
    ok &= save(filingCabinet(2), dir, "aktenschrank@2x.png");
    ok &= save(monitor(2), dir, "monitor@2x.png");
    ok &= save(shownPart(landscape(2), LandscapeShown, 2), dir, "landschaft@2x.png");
    ok &= save(shownPart(field(2), FieldShown, 2), dir, "feld@2x.png");
    ok &= save(shownPart(marble(2), MarbleShown, 2), dir, "marmor@2x.png");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    bool ok = true;
    ok &= save(board(), dir, "board.png");
    ok &= save(mouse(), dir, "maus.png");
    ok &= save(target(), dir, "ziel.png");
    ok &= save(shownPart(landscape(), LandscapeShown), dir, "landschaft.png");
    ok &= save(shownPart(field(), FieldShown), dir, "feld.png");
    ok &= save(shownPart(marble(), MarbleShown), dir, "marmor.png");
    ok &= save(lamp(), dir, "lampe.png");
    ok &= save(bulb(), dir, "gluehbirne.png");
    ok &= save(book(), dir, "buch.png");
    ok &= save(helpBook(), dir, "hilfe.png");
    ok &= save(document(), dir, "dokument.png");
    ok &= save(door(), dir, "tuer.png");
    ok &= save(disc(), dir, "cd.png");
    ok &= save(cogIcon(), dir, "mainicon.png");
    ok &= save(filingCabinet(), dir, "aktenschrank.png");
    ok &= save(monitor(), dir, "monitor.png");
    ok &= save(checkMark(), dir, "ok.png");
    ok &= saveDesktopIcons(dir);
    ok &= saveDoubleDensity(dir);
    return ok ? 0 : 1;
}
