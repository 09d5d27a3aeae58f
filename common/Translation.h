// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language both programs speak. Their texts are written in German; a translation of them into another
// language is a file pirkolo_<language>.qm, which the build makes from translations/pirkolo_<language>.ts and
// embeds among the resources of both programs.
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the texts are written in, which the programs speak where no translation fits.
inline const QString SourceLanguage = QStringLiteral("de");

// Where the build puts the translations among the resources.
inline const QString TranslationDirectory = QStringLiteral(":/translations");

// The first of the player's languages (best first, as QLocale::uiLanguages() gives them: "en-GB", "de", ...)
// that a translation is offered for, or that is the source language. Each is tried as it is written, then by
// its language alone ("en" for "en-GB"). The source language where none fits.
QString chooseLanguage(const QStringList& playerLanguages, const QStringList& offered);

// The languages of the translations in a directory, read from their file names pirkolo_<language>.qm.
QStringList offeredLanguages(const QString& directory);

// Installs into the application the translation for the player's languages (QLocale::system(), which on Linux
// reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) and returns its language. Where none fits, or where its
// file cannot be loaded, nothing is installed, the texts stay as written and the source language is returned.
// A translation installed before is taken out first. Qt's own catalogue of the language returned comes with
// it, where the system has one (German too): Qt's texts then speak that language, and a language written
// right to left lays the windows out right to left.
QString installTranslation(QCoreApplication& app, const QString& directory = TranslationDirectory);
QString installTranslation(QCoreApplication& app, const QStringList& playerLanguages,
                           const QString& directory);

// The language the application speaks: that of the translation installed, or the source language.
QString spokenLanguage(const QCoreApplication& app);
