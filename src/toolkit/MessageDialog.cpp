// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MessageDialog.h"

#include "toolkit/TopLevelWindows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

void ShowInformation(QWidget* owner, const QString& text) {
    ShowInformation(owner, text, text);
}

void ShowInformation(QWidget* owner, const QString& text, const QString& spoken) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageDialog", "Information"),
                    text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // A label's accessible name is what a screen reader reads of it; the label shows its text.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && spoken != text)
        label->setAccessibleName(spoken.trimmed());
    box.exec();
    ReturnActivation(active);
}
