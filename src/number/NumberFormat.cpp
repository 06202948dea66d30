#include "NumberFormat.h"

#include "Utf8.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace number_format {

namespace {

Separators g_current;
Source g_source;

// The single code point of a UTF-8 text, or fallback when the text is not exactly one.
char32_t SingleCodePoint(std::string_view text, char32_t fallback)
{
    const utf8::Decoded first = utf8::DecodeFirst(text);
    return first.size != 0 && first.size == text.size() ? first.code : fallback;
}

} // namespace

Separators ReadFromEnvironment()
{
    Separators result;
    // A locale object of its own, read from the environment: whatever Qt has made of the
    // process-wide locale at start-up, this reading neither depends on it nor changes it.
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        return result;
    }
    result.decimal = SingleCodePoint(nl_langinfo_l(RADIXCHAR, locale), U'.');
    // A locale without a thousands separator (C, POSIX) groups nothing; the comma stands only
    // for a separator that is not one character.
    const std::string_view thousands = nl_langinfo_l(THOUSEP, locale);
    result.thousands = thousands.empty() ? U'\0' : SingleCodePoint(thousands, U',');
    freelocale(locale);
    return result;
}

void SetSource(Source source)
{
    g_source = std::move(source);
}

void ReadSettings()
{
    g_current = g_source ? g_source() : ReadFromEnvironment();
}

const Separators& Current()
{
    return g_current;
}

} // namespace number_format
