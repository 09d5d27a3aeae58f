// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

// A status bar with a single lowered panel of left-aligned text, reaching across the whole bar. Every text
// set is also announced: a notification inside the bar appears anew with the text, and screen readers speak a
// notification when it appears, wherever the focus is.
class TStatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    QString panelText() const;
    void setPanelText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void announce(const QString& text);

    QLabel* panel_; // child; its text is what screen readers see
    // Children drawn as nothing, taken in turn, the one shown named by the text last set. A screen reader
    // that falls behind takes a second appearance of the same object for a repeat of the first and skips the
    // first: in turn, texts set in quick succession come from different objects.
    std::array<QWidget*, 8> announcements_{};
    size_t nextAnnouncement_ = 0;
};
