#include "NumberFormat.h"
#include "FormatFixedWide.h"
#include "FormatGeneral.h"
#include "ParseFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct LocaleCase {
    const char* source;  // the system's locale source
    const char* charset; // its encoding here; the locale is built as <source>.<charset>
    char32_t decimal;
    char32_t thousands;
};

// The case's name in test listings: "ru_RU_CP1251".
std::string CaseName(const LocaleCase& c)
{
    std::string name = std::string(c.source) + "_" + c.charset;
    std::erase(name, '-');
    return name;
}

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << CaseName(c);
}

// Real locales, compiled from the system's locale sources into a private directory so that
// nothing on the machine changes; skipped where localedef or the sources are missing.
class EnvironmentSeparators : public testing::TestWithParam<LocaleCase> {
protected:
    static void SetUpTestSuite()
    {
        directory_ = std::filesystem::temp_directory_path() / ("vexorin-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(directory_);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(directory_); }

    // The locale's name once built, or nothing.
    static std::optional<std::string> Build(const LocaleCase& c)
    {
        const std::string name = std::string(c.source) + "." + c.charset;
        const auto target = directory_ / name;
        if (std::filesystem::exists(target)) {
            return name;
        }
        // In this program's byte order: under an emulator localedef is the build machine's.
        const char* order = std::endian::native == std::endian::big ? "--big-endian" : "--little-endian";
        const std::string command = "localedef " + std::string(order) + " -i " + std::string(c.source) + " -f " +
                                    c.charset + " '" + target.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !std::filesystem::exists(target)) {
            return std::nullopt;
        }
        return name;
    }

    static inline std::filesystem::path directory_;
};

TEST_P(EnvironmentSeparators, AreTheLocalesOwnOnes)
{
    const LocaleCase& c = GetParam();
    const std::optional<std::string> locale = Build(c);
    if (!locale) {
        GTEST_SKIP() << "localedef, the locale source " << c.source << " or the charset " << c.charset
                     << " is not available";
    }
    const ScopedVariable path("LOCPATH", directory_.string());
    const ScopedVariable all("LC_ALL", *locale);
    const Separators separators = number_format::ReadFromEnvironment();
    EXPECT_EQ(separators.decimal, c.decimal);
    EXPECT_EQ(separators.thousands, c.thousands);
}

INSTANTIATE_TEST_SUITE_P(Locales, EnvironmentSeparators,
                         testing::Values(LocaleCase{"ru_RU", "UTF-8", U',', U'\u202F'},
                                         LocaleCase{"de_DE", "UTF-8", U',', U'.'},
                                         LocaleCase{"en_US", "UTF-8", U'.', U','},
                                         // An 8-bit locale: its no-break space, the byte 0xA0, is not
                                         // UTF-8, so the comma stands for it.
                                         LocaleCase{"ru_RU", "CP1251", U',', U','}),
                         [](const testing::TestParamInfo<LocaleCase>& info) { return CaseName(info.param); });

// C and POSIX have no thousands separator: the memory figure then has its digits ungrouped,
// not grouped by a comma.
class LocaleWithoutThousandsSeparator : public testing::TestWithParam<const char*> {};

TEST_P(LocaleWithoutThousandsSeparator, GroupsWithNothing)
{
    const ScopedVariable all("LC_ALL", GetParam());
    const Separators separators = number_format::ReadFromEnvironment();
    EXPECT_EQ(separators.decimal, U'.');
    EXPECT_EQ(separators.thousands, U'\0');
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleWithoutThousandsSeparator, testing::Values("C", "POSIX"));

// The conversions without a separator argument follow the settings in force, which change
// only when they are read again from the source.
TEST(SettingsInForce, AreTheOnesTheConversionsUse)
{
    number_format::SetSource([] { return Separators{U',', U'\u202F'}; });
    number_format::ReadSettings();
    EXPECT_EQ(ParseFloat("12,5"), 12.5);
    EXPECT_EQ(FormatGeneral(-2.5), "-2,5");
    EXPECT_EQ(FormatFixedWide(1), std::string(34, ' ') + "1,000000000000000");

    number_format::SetSource([] { return Separators{U'.', U','}; });
    EXPECT_EQ(FormatGeneral(-2.5), "-2,5") << "a new source takes effect only when read";
    number_format::ReadSettings();
    EXPECT_EQ(FormatGeneral(-2.5), "-2.5");
    EXPECT_THROW(ParseFloat("12,5"), EConvertError);

    number_format::SetSource({});
    number_format::ReadSettings();
}

} // namespace
