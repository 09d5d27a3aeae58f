// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>
#include <array>

// Tells a screen reader a text wherever the focus is, with nothing on the screen: screen readers speak a
// notification when it appears, so every text appears anew as a notification inside the owner, drawn as
// nothing and taking no input.
class Announcer {
public:
    explicit Announcer(QWidget* owner);
    void announce(const QString& text);

    // The object name of the notifications, by which the accessibility knows them.
    static inline const QString NotificationName = QStringLiteral("announcement");

private:
    // Children of the owner taken in turn, the one shown named by the text last told. A screen reader that
    // falls behind takes a second appearance of the same object for a repeat of the first and skips the
    // first: in turn, texts told in quick succession come from different objects.
    std::array<QWidget*, 8> notifications_{};
    size_t next_ = 0;
};
