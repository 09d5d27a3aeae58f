// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TBitBtn.h"

#include "toolkit/Drawings.h"
#include "toolkit/InputHold.h"
#include "toolkit/TStatusBar.h"

#include <QAccessible>
#include <QBitmap>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

QPixmap withTransparentColour(const QImage& image, QColor transparent) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    return pixmap;
}

// The two halves of a strip, each with the colour of the strip's bottom-left pixel transparent.
std::pair<QPixmap, QPixmap> splitStrip(const QImage& image) {
    if (image.isNull())
        return {};
    const QColor transparent = image.pixelColor(0, image.height() - 1);
    const int half = image.width() / 2;
    QPixmap enabled = withTransparentColour(image.copy(0, 0, half, image.height()), transparent);
    QPixmap disabled = withTransparentColour(image.copy(half, 0, half, image.height()), transparent);
    enabled.setDevicePixelRatio(image.devicePixelRatio());
    disabled.setDevicePixelRatio(image.devicePixelRatio());
    return {enabled, disabled};
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void TBitBtn::setGlyph(const QPixmap& strip) {
    strip_ = strip;
    std::tie(enabledImage_, disabledImage_) = splitStrip(strip.toImage());
    glyphName_.clear();
    fineEnabled_ = fineDisabled_ = QPixmap();
    fineGlyphRead_ = true;
    update();
}

void TBitBtn::setGlyph(const QString& name) {
    setGlyph(QPixmap::fromImage(readPicture(name)));
    glyphName_ = name;
    fineGlyphRead_ = false;
}

void TBitBtn::setMargin(int margin) {
    margin_ = margin;
    update();
}

void TBitBtn::setSpacing(int spacing) {
    spacing_ = spacing;
    update();
}

QSize TBitBtn::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {margin_ + enabledImage_.width() + spacing_ + textWidth + margin_, 25};
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    p.drawPrimitive(QStyle::PE_PanelButtonCommand, option);

    // A pressed button shows its face one pixel down and to the right.
    const int shift = isDown() ? 1 : 0;
    const qreal scale = devicePixelRatioF();
    if (wantsFineDrawing(scale) && !fineGlyphRead_) {
        std::tie(fineEnabled_, fineDisabled_) = splitStrip(readFineDrawing(glyphName_, strip_.size()));
        fineGlyphRead_ = true;
    }
    const QPixmap& image = isEnabled() ? nearestDrawing(enabledImage_, fineEnabled_, scale)
                                       : nearestDrawing(disabledImage_, fineDisabled_, scale);
    const int glyphTop = (height() - enabledImage_.height()) / 2;
    const int glyphWidth = enabledImage_.width(); // the layout is the plain drawing's, at every density
    const int contentWidth =
        glyphWidth + spacing_ + fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
    const int glyphLeft = margin_ >= 0 ? margin_ : (width() - contentWidth) / 2;
    // Right to left the face is mirrored: the glyph at the right, the caption left of it, aligned right to
    // end beside the glyph, so a caption that fits is whole. The pressed face still moves one
    // pixel down and to the right, as the light falls the same way.
    const auto onFace = [&](const QRect& leftToRight) {
        return QStyle::visualRect(layoutDirection(), rect(), leftToRight).translated(shift, shift);
    };
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(onFace({glyphLeft, glyphTop, glyphWidth, enabledImage_.height()}).topLeft(), image);

    const int textLeft = glyphLeft + glyphWidth + spacing_;
    const QRect textRect = onFace({textLeft, 0, width() - textLeft - shift, height()});
    const int flags =
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textRect, flags, text());
    } else {
        // Disabled captions are engraved: a highlight copy one pixel down-right under a shadow copy.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(textRect, flags, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QString TBitBtn::caption() const {
    QString caption;
    const QString raw = text();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('&') && ++i >= raw.size())
            break;
        caption += raw[i];
    }
    return caption;
}

void TBitBtn::setChoice(Choice chosen) {
    chosen_ = std::move(chosen);
    toldChosen_ = isChosen();
}

void TBitBtn::tellChoicesOfWindow() {
    // A click's handler is what changes a choice: once it has returned, every button of the window that
    // shows one tells screen readers where it changed.
    for (TBitBtn* button : window()->findChildren<TBitBtn*>())
        button->tellChoice();
}

void TBitBtn::tellChoice() {
    if (!showsChoice() || isChosen() == toldChosen_)
        return;
    toldChosen_ = isChosen();
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TBitBtn::watchWindowKeys() {
    // A key of a disabled button reaches no button: it passes up from the focused control to the window
    // unanswered, where this button hears it.
    QWidget* const top = window();
    if (top == watchedWindow_ || top == this)
        return;
    if (watchedWindow_ != nullptr)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    top->installEventFilter(this);
}

bool TBitBtn::isOwnKey(const QKeyEvent* event) const {
    const QKeySequence own = QKeySequence::mnemonic(text());
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return !own.isEmpty() && event->key() != 0 && own[0] == QKeyCombination(modifiers, Qt::Key(event->key()));
}

bool TBitBtn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::KeyPress && !isEnabled() && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && isOwnKey(key))
            //: Said to a screen reader for the Alt key of a button that cannot be pressed now
            TStatusBar::sayIn(this, tr("%1: nicht verfügbar").arg(caption()));
    }
    return false;
}

bool TBitBtn::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchWindowKeys();
    if (event->type() == QEvent::Show && !choicesFollowClicks_) {
        // Connected once the window is built, after the handlers: it runs when they have returned.
        choicesFollowClicks_ = true;
        connect(this, &QAbstractButton::clicked, this, &TBitBtn::tellChoicesOfWindow);
    }
    // Alt with the underlined character clicks as input of its own, posted once the key's delivery has
    // returned: a handler's pause holds it back and a dialog keeps it away, as they do with a click. Qt's
    // buttons click 100 ms later from a timer, which nothing holds back: typed quickly, a limit's key and
    // New Game's key ran New Game in the middle of the limit's pause.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        QCoreApplication::postEvent(this, new QEvent(DeferredInputEvent()));
        return true;
    }
    if (event->type() == DeferredInputEvent()) {
        click(); // nothing where the button has been disabled meanwhile
        return true;
    }
    return QAbstractButton::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key is one press.
    if (!event->isAutoRepeat())
        click();
}
