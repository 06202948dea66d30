#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace qt_translations {

namespace {

QPointer<QTranslator> g_installed;

} // namespace

void Install(const QLocale& locale)
{
    delete g_installed; // uninstalls itself
    // One file, opened by memory mapping: cheap enough for the start-up.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        g_installed = translator;
    } else {
        delete translator;
    }
}

} // namespace qt_translations
