// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TStatusBar.h"

#include <QShortcut>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), panel_(new QLabel(this)), announcer_(this) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(1);
    panel_->setTextFormat(Qt::PlainText);
    panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel_->setIndent(1);
    // A report cut short by the next key can be heard again at any time; no pause holds the key back, as it
    // changes nothing of the game.
    new QShortcut(QKeySequence(RepeatKey), this, this, &TStatusBar::repeat, Qt::WindowShortcut);
}

namespace {

// A line's reading order follows its first letter: in a window written right to left, a text that starts
// with the Latin "Pirkolo" or a figure would still be laid out left to right, its "!" at the wrong end. A
// right-to-left mark before it makes it read the window's way.
const QChar RightToLeftMark(0x200F);

} // namespace

QString TStatusBar::panelText() const {
    const QString shown = panel_->text();
    return shown.startsWith(RightToLeftMark) ? shown.mid(1) : shown;
}

void TStatusBar::setPanelText(const QString& text) {
    panel_->setText(layoutDirection() == Qt::RightToLeft ? RightToLeftMark + text : text);
    spoken_ = (speech_ ? speech_(text) : text).trimmed();
    announce(spoken_);
}

void TStatusBar::setPanelText(const QString& text, const QString& spoken) {
    panel_->setText(text);
    spoken_ = spoken.trimmed();
    announce(spoken_);
}

void TStatusBar::say(const QString& text) {
    announce(text.trimmed());
}

void TStatusBar::sayIn(const QWidget* control, const QString& text) {
    if (control == nullptr)
        return;
    if (auto* bar = control->window()->findChild<TStatusBar*>())
        bar->say(text);
}

void TStatusBar::repeat() {
    const QString about = description();
    say(about.isEmpty() ? spoken_ : spoken_ + QStringLiteral(" – ") + about);
}

void TStatusBar::announce(const QString& text) {
    announcer_.announce(text);
}

void TStatusBar::resizeEvent(QResizeEvent*) {
    // The panel sits two pixels below the bar's top edge, the rest of the bar's height below that.
    panel_->setGeometry(0, 2, width(), height() - 2);
}
