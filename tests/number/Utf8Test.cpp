#include "Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct EncodingCase {
    char32_t code;
    std::string bytes;
};

// The code point as it names the case in test listings: "U1F600".
std::string CodeName(char32_t code)
{
    char name[16];
    std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(code));
    return name;
}

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << CodeName(c.code);
}

class Utf8Encoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(Utf8Encoding, WritesTheShortestSequence)
{
    EXPECT_EQ(utf8::Encoded(GetParam().code).View(), GetParam().bytes);
}

// Both sides of every length boundary, where a wrong comparison or shift shows first.
INSTANTIATE_TEST_SUITE_P(
    LengthBoundaries, Utf8Encoding,
    testing::Values(EncodingCase{U'\0', std::string(1, '\0')}, EncodingCase{0x7F, "\x7F"},
                    EncodingCase{0x80, "\xC2\x80"}, EncodingCase{0x7FF, "\xDF\xBF"},
                    EncodingCase{0x800, "\xE0\xA0\x80"}, EncodingCase{0x066B, "\xD9\xAB"},
                    EncodingCase{0x202F, "\xE2\x80\xAF"}, EncodingCase{0xFFFF, "\xEF\xBF\xBF"},
                    EncodingCase{0x10000, "\xF0\x90\x80\x80"}, EncodingCase{0x1F600, "\xF0\x9F\x98\x80"},
                    EncodingCase{0x10FFFF, "\xF4\x8F\xBF\xBF"},
                    // Beyond the last plane: clipped into it, never a broken sequence.
                    EncodingCase{0x110000, "\xF4\x8F\xBF\xBF"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return CodeName(info.param.code); });

} // namespace
