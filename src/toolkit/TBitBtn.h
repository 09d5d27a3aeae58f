// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a glyph left of its caption. The glyph is a strip of two 16 x 16 images: the left one
// shows while the button is enabled, the right one while it is disabled. The strip's bottom-left pixel names
// its transparent colour. Glyph and caption are left-aligned: the glyph `margin` pixels from the left edge,
// the caption `spacing` pixels right of the glyph; a negative margin centres the two together. "&" in the
// caption underlines the next character and makes Alt with that character press the button. Space and Return
// press the focused button.
#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

class TBitBtn : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QPixmap glyph() const { return strip_; }
    void setGlyph(const QPixmap& strip);
    // The strip and, where there is one, its drawing at twice the density, for screens of 1.5 and more.
    void setGlyph(const QIcon& strips);
    int margin() const { return margin_; }
    void setMargin(int margin);
    int spacing() const { return spacing_; }
    void setSpacing(int spacing);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap strip_;
    QPixmap enabledImage_;
    QPixmap disabledImage_;
    QPixmap fineEnabled_; // twice the density, or none
    QPixmap fineDisabled_;
    int margin_ = 5;
    int spacing_ = 4;
};
