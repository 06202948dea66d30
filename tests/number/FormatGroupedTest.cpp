/*
 * Checks that FormatGrouped rounds an extended value to a whole number and writes it with the
 * given separator between groups of three digits.
 */
#include "FormatGrouped.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct GroupedCase {
    const char* name;
    Extended value;
    char32_t separator;
    std::string text;
};

void PrintTo(const GroupedCase& c, std::ostream* out)
{
    *out << c.name;
}

class FormatGroupedCases : public testing::TestWithParam<GroupedCase> {};

TEST_P(FormatGroupedCases, RoundsAndGroupsByThrees)
{
    // Worked cases: 1536/1024 = 1.5 rounds up to 2 and 1535/1024 down to 1. 4294967295/1024 lies
    // just under 4194304 and rounds up to it. 511/1024 rounds to zero, which writes an empty text,
    // and a zero separator character writes the digits ungrouped.
    EXPECT_EQ(FormatGrouped(GetParam().value, GetParam().separator), GetParam().text);
}

// Kilobyte figures of the About window: bytes / 1024, exact in extended precision.
INSTANTIATE_TEST_SUITE_P(
    Kilobytes, FormatGroupedCases,
    testing::Values(GroupedCase{"HalfGigabyteComma", 536870912.0 / 1024, U',', "524,288"},
                    GroupedCase{"HalfGigabyteNarrowSpace", 536870912.0 / 1024, U'\u202F', "524\u202F288"},
                    GroupedCase{"HalfRoundsUp", 1536.0 / 1024, U',', "2"},
                    GroupedCase{"BelowHalfRoundsDown", 1535.0 / 1024, U',', "1"},
                    GroupedCase{"LargestThirtyTwoBitTotal", 4294967295.0 / 1024, U',', "4,194,304"},
                    GroupedCase{"BelowHalfAKilobyteWritesNothing", 511.0 / 1024, U',', ""},
                    GroupedCase{"SixtyFourGigabytes", 68719476736.0 / 1024, U'.', "67.108.864"},
                    GroupedCase{"NoSeparatorCharacter", 1234567, U'\0', "1234567"},
                    GroupedCase{"ThreeDigitsNeedNoSeparator", 999, U',', "999"}),
    [](const testing::TestParamInfo<GroupedCase>& info) { return std::string(info.param.name); });

} // namespace
