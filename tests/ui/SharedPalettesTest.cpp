// Keys of equal colours paint with one palette object: the style's cache of drawn faces is
// keyed by that object, so they share one drawn face instead of drawing their own.
#include "SharedPalettes.h"

#include <QApplication>
#include <QTest>

class SharedPalettesTest : public QObject {
    Q_OBJECT
private slots:
    void equalColoursShareOneObject();
    void onlyTheRecentOnesAreKept();
};

namespace {

QPalette WithCaption(const char* colour)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, QColor(colour));
    return palette;
}

} // namespace

void SharedPalettesTest::equalColoursShareOneObject()
{
    const QPalette navy = WithCaption("#000080");
    QPalette navyAgain = WithCaption("#000080");
    QVERIFY(navyAgain.cacheKey() != navy.cacheKey()); // two objects, as two keys' palettes are

    const QPalette shared = shared_palettes::EqualTo(navy);
    QCOMPARE(shared_palettes::EqualTo(navyAgain).cacheKey(), shared.cacheKey());
    QCOMPARE(shared_palettes::EqualTo(navyAgain), navyAgain);
    QVERIFY(shared_palettes::EqualTo(WithCaption("#000000")).cacheKey() != shared.cacheKey());

    // The state a key is painted in stays its own.
    navyAgain.setCurrentColorGroup(QPalette::Disabled);
    QCOMPARE(shared_palettes::EqualTo(navyAgain).currentColorGroup(), QPalette::Disabled);
    QCOMPARE(shared_palettes::EqualTo(navy).currentColorGroup(), QPalette::Active);
}

// Each theme the desktop switches to brings new colours: the shared ones must not pile up.
void SharedPalettesTest::onlyTheRecentOnesAreKept()
{
    // More than the bound of 32, whatever the others have left: the first is forgotten, the
    // latest still shared.
    QList<QPalette> asked;
    for (int shade = 0; shade <= 32; ++shade) {
        asked << WithCaption(qPrintable(QColor(shade, 1, 2).name()));
        shared_palettes::EqualTo(asked.last());
    }
    const QPalette firstAgain = WithCaption(qPrintable(QColor(0, 1, 2).name()));
    const QPalette latestAgain = WithCaption(qPrintable(QColor(32, 1, 2).name()));
    QCOMPARE(shared_palettes::EqualTo(latestAgain).cacheKey(), asked.last().cacheKey());
    QCOMPARE(shared_palettes::EqualTo(firstAgain).cacheKey(), firstAgain.cacheKey());
}

QTEST_MAIN(SharedPalettesTest)
#include "SharedPalettesTest.moc"
