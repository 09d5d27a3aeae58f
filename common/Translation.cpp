// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The translations are resources of this static library. Where Qt compiles them into the library itself (as
// Qt 6.8 does, where 6.4 made them objects of their own) nothing would keep the linker from leaving them out;
// naming their initializer here keeps them, and registering them twice is harmless.
static bool registerTranslations() {
    Q_INIT_RESOURCE(pirkolo_language_translations);
    return true;
}

namespace {

[[maybe_unused]] const bool translationsRegistered = registerTranslations();

const QString FilePrefix = QStringLiteral("pirkolo_");
const QString FileSuffix = QStringLiteral(".qm");
const QString TranslatorName = QStringLiteral("pirkolo-translation");
const QString QtTranslatorName = QStringLiteral("qt-translation");

QTranslator* installedTranslator(const QCoreApplication& app, const QString& name = TranslatorName) {
    return app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
}

void removeTranslator(const QCoreApplication& app, const QString& name) {
    if (QTranslator* before = installedTranslator(app, name)) {
        QCoreApplication::removeTranslator(before);
        delete before;
    }
}

// Qt's own texts in the language (the viewer's context menu, the message box's buttons) come from Qt's
// catalogue qtbase_<language>.qm, which the system installs beside Qt (Debian: qt6-translations-l10n). It
// also tells Qt the language's writing direction: a catalogue that maps QT_LAYOUT_DIRECTION to RTL turns
// every window right to left as it is installed. Without the catalogue Qt's texts stay English and the
// windows left to right.
void installQtTranslation(QCoreApplication& app, const QString& language) {
    removeTranslator(app, QtTranslatorName);
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QtTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

QString chooseLanguage(const QStringList& playerLanguages, const QStringList& offered) {
    const auto fits = [&](const QString& name) { return name == SourceLanguage || offered.contains(name); };
    for (const QString& wanted : playerLanguages) {
        // Qt names a language "en-GB"; translation files name it "en_GB", as the locales do.
        const QString name = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name.isEmpty())
            continue;
        if (fits(name))
            return name;
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (fits(language))
            return language;
    }
    return SourceLanguage;
}

QStringList offeredLanguages(const QString& directory) {
    QStringList languages;
    const QStringList files =
        QDir(directory).entryList({FilePrefix + QLatin1Char('*') + FileSuffix}, QDir::Files);
    for (const QString& file : files)
        languages.append(file.mid(FilePrefix.size(), file.size() - FilePrefix.size() - FileSuffix.size()));
    return languages;
}

namespace {

// The game's own translation, without Qt's catalogue.
QString installGameTranslation(QCoreApplication& app, const QStringList& playerLanguages,
                               const QString& directory) {
    removeTranslator(app, TranslatorName);
    const QString language = chooseLanguage(playerLanguages, offeredLanguages(directory));
    if (language == SourceLanguage)
        return language;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(TranslatorName);
    translator->setProperty("language", language);
    // A damaged or unreadable file does not load: the texts then stay German, never empty.
    if (!translator->load(FilePrefix + language + FileSuffix, directory) || translator->isEmpty() ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return SourceLanguage;
    }
    return language;
}

} // namespace

QString installTranslation(QCoreApplication& app, const QString& directory) {
    return installTranslation(app, QLocale::system().uiLanguages(), directory);
}

QString installTranslation(QCoreApplication& app, const QStringList& playerLanguages,
                           const QString& directory) {
    const QString language = installGameTranslation(app, playerLanguages, directory);
    installQtTranslation(app, language);
    return language;
}

QString spokenLanguage(const QCoreApplication& app) {
    const QTranslator* translator = installedTranslator(app);
    return translator != nullptr ? translator->property("language").toString() : SourceLanguage;
}
