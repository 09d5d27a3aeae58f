// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a glyph left of its caption. The glyph is a strip of two 16 x 16 images: the left one
// shows while the button is enabled, the right one while it is disabled. The strip's bottom-left pixel names
// its transparent colour. Glyph and caption are left-aligned: the glyph `margin` pixels from the left edge,
// the caption `spacing` pixels right of the glyph; a negative margin centres the two together. "&" in the
// caption underlines the next character and makes Alt with that character press the button. Space and Return
// press the focused button.
//
// A button can show a choice: screen readers see it checked while its choice is the chosen one (the look
// stays the same). A screen reader is told when the button's Alt key is pressed while it is disabled.
#include <QAbstractButton>
#include <QPixmap>
#include <functional>

class TBitBtn : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyphName WRITE setGlyph)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QPixmap glyph() const { return strip_; }
    QString glyphName() const { return glyphName_; }
    void setGlyph(const QPixmap& strip);
    // One of the program's strips by its resource name and, where there is one, its drawing at twice the
    // density, for screens of 1.5 and more, read the first time such a screen shows the button.
    void setGlyph(const QString& name);
    int margin() const { return margin_; }
    void setMargin(int margin);
    int spacing() const { return spacing_; }
    void setSpacing(int spacing);

    QSize sizeHint() const override;

    // The caption as it is read: without the "&" that marks the Alt key.
    QString caption() const;

    // Whether the button's choice is the chosen one, asked each time.
    using Choice = std::function<bool()>;
    void setChoice(Choice chosen);
    bool showsChoice() const { return bool(chosen_); }
    bool isChosen() const { return chosen_ && chosen_(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Return presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void watchWindowKeys();
    bool isOwnKey(const QKeyEvent* event) const;
    void tellChoicesOfWindow();
    void tellChoice();

    QPixmap strip_;
    QPixmap enabledImage_;
    QPixmap disabledImage_;
    QString glyphName_;
    QPixmap fineEnabled_; // twice the density, or none
    QPixmap fineDisabled_;
    bool fineGlyphRead_ = true;
    int margin_ = 5;
    int spacing_ = 4;
    Choice chosen_;
    bool toldChosen_ = false; // the choice as screen readers were last told
    bool choicesFollowClicks_ = false;
    QWidget* watchedWindow_ = nullptr;
};
