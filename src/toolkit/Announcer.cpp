// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Announcer.h"

Announcer::Announcer(QWidget* owner) {
    for (QWidget*& notification : notifications_) {
        notification = new QWidget(owner);
        notification->setObjectName(NotificationName);
        notification->setGeometry(0, 0, 0, 0);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->hide();
    }
}

void Announcer::announce(const QString& text) {
    // The same text told twice appears twice, and only the newest stays shown.
    for (QWidget* shown : notifications_)
        shown->hide();
    QWidget* next = notifications_[next_];
    next_ = (next_ + 1) % notifications_.size();
    next->setAccessibleName(text);
    next->show();
}
