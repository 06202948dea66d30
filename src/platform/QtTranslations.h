// Qt's own texts (the display's context menu, the standard buttons) in the desktop's language,
// from Debian's translations of Qt, as the desktop's own edit boxes speak it; the program's
// own texts are Russian whatever the language.
#pragma once

class QLocale;

namespace qt_translations {

// Puts the translations for locale's languages in force in place of any installed before;
// where none exists (English, C), Qt's English texts stay.
void Install(const QLocale& locale);

} // namespace qt_translations
