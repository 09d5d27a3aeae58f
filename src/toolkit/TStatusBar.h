// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/Announcer.h"

#include <QLabel>
#include <QWidget>
#include <functional>

// A status bar with a single lowered panel of left-aligned text, reaching across the whole bar. Every text
// set is also announced: a notification inside the bar appears anew with the text, and screen readers speak a
// notification when it appears, wherever the focus is. F5 says the last text again, anywhere in the window.
class TStatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    QString panelText() const;
    void setPanelText(const QString& text);
    // Shows a text and tells a screen reader its spoken form, worded for a voice, in its place.
    void setPanelText(const QString& text, const QString& spoken);

    // What a screen reader is told for a text shown: the text itself, unless the speech says more.
    using Speech = std::function<QString(const QString& shown)>;
    void setSpeech(Speech speech) { speech_ = std::move(speech); }
    // What a screen reader reads as the bar's description, asked each time: the state of things behind it.
    using Describer = std::function<QString()>;
    void setDescriber(Describer describer) { describer_ = std::move(describer); }
    QString description() const { return describer_ ? describer_() : QString(); }

    // Tells a screen reader something that has no text on the screen; the panel stays as it is.
    void say(const QString& text);
    // The same through the status bar of the window that control is in, where it has one.
    static void sayIn(const QWidget* control, const QString& text);
    // Says the last text again, with the bar's description.
    void repeat();

    static constexpr int RepeatKey = Qt::Key_F5;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void announce(const QString& text);

    QLabel* panel_; // child; its text is what screen readers see
    Announcer announcer_;
    QString spoken_; // what was told for the text shown
    Speech speech_;
    Describer describer_;
};
