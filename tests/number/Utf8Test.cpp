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
                    EncodingCase{0x110000, "\xF4\x8F\xBF\xBF"},
                    // A surrogate is no character: the replacement character stands for it.
                    EncodingCase{0xD800, "\xEF\xBF\xBD"}, EncodingCase{0xDFFF, "\xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return CodeName(info.param.code); });

// Every encoding the encoder writes for a character decodes back to that character, and a text
// counts it as one.
TEST(Utf8Decoding, ReadsBackEveryLengthBoundary)
{
    for (const char32_t code : {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF}) {
        const utf8::Encoded encoded(code);
        const std::string text = std::string(encoded.View()) + "x";
        const utf8::Decoded decoded = utf8::DecodeFirst(text);
        EXPECT_EQ(decoded.code, code) << CodeName(code);
        EXPECT_EQ(decoded.size, encoded.View().size()) << CodeName(code);
        EXPECT_EQ(utf8::CharacterCount(text), 2u) << CodeName(code);
    }
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    std::size_t characters; // as shown: each byte of the broken sequence one replacement character
};

void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.name;
}

class Utf8Malformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(Utf8Malformed, DecodesToNothing)
{
    EXPECT_EQ(utf8::DecodeFirst(GetParam().bytes).size, 0u);
    EXPECT_EQ(utf8::CharacterCount(GetParam().bytes), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Malformed,
                         testing::Values(MalformedCase{"Empty", "", 0},
                                         MalformedCase{"StrayContinuation", "\x80", 1},
                                         // An 8-bit locale's no-break space.
                                         MalformedCase{"Latin1NoBreakSpace", "\xA0", 1},
                                         MalformedCase{"CutSequence", "\xE2\x80", 2},
                                         MalformedCase{"ContinuationMissing",
                                                       "\xD0"
                                                       "A",
                                                       2},
                                         MalformedCase{"OverlongTwoBytes", "\xC0\xAF", 2},
                                         MalformedCase{"OverlongThreeBytes", "\xE0\x9F\xBF", 3},
                                         MalformedCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 4},
                                         MalformedCase{"Surrogate", "\xED\xA0\x80", 3},
                                         MalformedCase{"BeyondLastPlane", "\xF4\x90\x80\x80", 4},
                                         MalformedCase{"LeadBeyondLastPlane", "\xF5\x80\x80\x80", 4}),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
