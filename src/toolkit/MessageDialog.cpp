// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MessageDialog.h"

#include "toolkit/TopLevelWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

void ShowInformation(QWidget* owner, const QString& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageDialog", "Information"),
                    text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ReturnActivation(active);
}
