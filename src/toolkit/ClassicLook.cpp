// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ClassicLook.h"

#include <QFont>
#include <QPalette>
#include <QStyleFactory>

void ApplyClassicLook(QApplication& app) {
    // The Windows style is set only where this Qt build can make it; otherwise the current style
    // stays.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    // The windows were laid out for these fonts; Liberation Sans is the nearest face installed with the game.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Each request for these families falls back to Liberation Sans, so the default font below
    // resolves to it as well.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    // A pixel size, not a point size, so text keeps its pixel height whatever the screen's
    // density.
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Starts from the default palette and overrides these roles in every colour group; only the
    // three text roles get a separate disabled colour.
    QPalette palette;
    const QColor face(192, 192, 192);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled text takes the same grey as the Dark role, so greyed captions match the shading of
    // bevels.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    app.setPalette(palette);
}
