// Qt's own texts follow the desktop's language through Debian's translations of Qt, from
// start-up on; the program's own texts stay Russian.
#include "CalculatorFixture.h"

#include "Application.h"
#include "QtTranslations.h"
#include "Unit1.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// The display's context menu: its first entry and its last, without their shortcut keys.
QStringList ContextMenuEnds()
{
    const std::unique_ptr<QMenu> menu(Form1->Edit1->createStandardContextMenu());
    const QList<QAction*> entries = menu->actions();
    const auto name = [](const QAction* entry) { return entry->text().section(u'\t', 0, 0); };
    return {name(entries.first()), name(entries.last())};
}

const QStringList kEnglish{"&Undo", "Select All"};
const QStringList kRussian{"&Отменить действие", "Выделить всё"};

} // namespace

class QtTextsTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void contextMenuInTheLanguage_data();
    void contextMenuInTheLanguage();
    void desktopsLanguageFromStartUp();
};

void QtTextsTest::contextMenuInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ends");
    QTest::newRow("Russian") << "ru_RU" << kRussian;
    QTest::newRow("German") << "de_DE" << QStringList{"&Rückgängig", "Alles auswählen"};
    QTest::newRow("English") << "en_GB" << kEnglish;
    QTest::newRow("C") << "C" << kEnglish;
}

void QtTextsTest::contextMenuInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, ends);
    const auto restore = qScopeGuard([] { qt_translations::Install(QLocale::system()); });
    qt_translations::Install(QLocale::system()); // a translation in force before is replaced
    qt_translations::Install(QLocale(language));
    QCOMPARE(ContextMenuEnds(), ends);
    QCOMPARE(Form1->N2->text(), QStringLiteral("Выход"));
    QCOMPARE(Form1->BitBtn1->text(), QStringLiteral(">>"));
}

void QtTextsTest::desktopsLanguageFromStartUp()
{
    // Run under LANGUAGE=ru as well as under the C locale.
    const bool russian = QLocale::system().uiLanguages().first().startsWith(QStringLiteral("ru"));
    QCOMPARE(ContextMenuEnds(), russian ? kRussian : kEnglish);
}

VEXORIN_TEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
