#include "Fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace fonts {

namespace {

const char* const kWineFontFolder = "/usr/share/wine/fonts/";

struct FontFile {
    const char* name;
    bool bitmapsOnly; // fixed-size strikes without outlines
};

// Only the files the layouts use: each registration parses a font file at start-up.
const FontFile kWineFontFiles[] = {
    {"tahoma.ttf", false}, {"tahomabd.ttf", false}, {"ms_sans_serif.ttf", true}};

struct StandIns {
    const char* face;
    QStringList candidates; // the free faces with similar metrics, the nearest first
};

// The installed face that draws each missing one, keyed by the missing face's name in lower case.
QHash<QString, QString> standInOf;

void UseStandIn(QWidget& widget)
{
    QFont font = widget.font();
    // Only a face the control names itself: one it inherits follows its parent's.
    if ((font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved)) == 0) {
        return;
    }
    const auto standIn = standInOf.constFind(font.family().toLower());
    if (standIn != standInOf.constEnd()) {
        font.setFamilies({*standIn});
        widget.setFont(font);
    }
}

class MissingFacesWatch : public QObject {
public:
    MissingFacesWatch() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
            UseStandIn(*static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void RegisterLayoutFonts()
{
    // Bitmaps cannot follow a display scaled by other than one: their glyphs would keep their size on
    // scaled spacing. There the face's stand-in below takes its place.
    const bool scaled = qApp->devicePixelRatio() != 1.0;
    for (const FontFile& file : kWineFontFiles) {
        const QString path = QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(file.name);
        if (!(scaled && file.bitmapsOnly) && QFile::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
    // Where a face is missing, the nearest free one with similar metrics stands in: the controls
    // ask for it by its own name (WatchForMissingFaces), so Qt finds it at once, where a font substitution
    // would cost two fallback searches through fontconfig for every face and size the layouts use.
    const StandIns standIns[] = {
        {"MS Sans Serif", {"Tahoma", "Liberation Sans", "DejaVu Sans"}},
        // An outline face: the bitmaps of MS Sans Serif start at 13 pixels, too big for its small sizes.
        {"Microsoft Sans Serif", {"Tahoma", "Liberation Sans", "DejaVu Sans"}},
        {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
        {"Lucida Sans Unicode", {"DejaVu Sans", "Liberation Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    };
    // (Not hasFamily: it asks fontconfig for the aliases of every face it does not find.)
    const QStringList installed = QFontDatabase::families();
    const auto installedName = [&installed](const QString& face) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&face](const QString& family) {
            return family.compare(face, Qt::CaseInsensitive) == 0;
        });
        return found != installed.end() ? *found : QString();
    };
    standInOf.clear();
    for (const StandIns& entry : standIns) {
        const QString face = QString::fromLatin1(entry.face);
        if (!installedName(face).isEmpty()) {
            continue;
        }
        for (const QString& candidate : entry.candidates) {
            const QString standIn = installedName(candidate);
            if (!standIn.isEmpty()) {
                standInOf.insert(face.toLower(), standIn);
                break;
            }
        }
    }
}

std::unique_ptr<QObject> WatchForMissingFaces()
{
    return std::make_unique<MissingFacesWatch>();
}

} // namespace fonts
