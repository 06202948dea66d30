/*
 * Encodes one code point into at most four UTF-8 bytes and decodes the first sequence of a text,
 * reporting size 0 for anything malformed; CharacterCount walks a text with that decoder, stepping
 * one byte past each rejected sequence.
 */
#include "Utf8.h"

namespace utf8 {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

Encoded::Encoded(char32_t code)
{
    // The value is made a scalar value before encoding: 0xD800 is written as EF BF BD (U+FFFD),
    // 0x110000 as F4 8F BF BF (U+10FFFF).
    if (IsSurrogate(code)) {
        code = kReplacement;
    } else if (code > kLastCodePoint) {
        code = kLastCodePoint;
    }
    if (code < 0x80) {
        bytes_[0] = static_cast<char>(code);
        size_ = 1;
    } else if (code < 0x800) {
        bytes_[0] = static_cast<char>(0xC0 | (code >> 6));
        bytes_[1] = static_cast<char>(0x80 | (code & 0x3F));
        size_ = 2;
    } else if (code < 0x10000) {
        bytes_[0] = static_cast<char>(0xE0 | (code >> 12));
        bytes_[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes_[2] = static_cast<char>(0x80 | (code & 0x3F));
        size_ = 3;
    } else {
        bytes_[0] = static_cast<char>(0xF0 | (code >> 18));
        bytes_[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes_[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes_[3] = static_cast<char>(0x80 | (code & 0x3F));
        size_ = 4;
    }
}

Decoded DecodeFirst(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t size = 0;
    char32_t code = 0;
    char32_t smallest = 0; // below it, the sequence is an overlong form
    // Leads 0xC0 and 0xC1 are excluded because they only start overlong two-byte forms, and leads
    // above 0xF4 only start values beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    // A truncated sequence is rejected before the loop, so it never reads past the text.
    if (text.size() < size) {
        return {};
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    // For example, E0 80 80 decodes to 0 and fails as overlong; ED A0 80 decodes to 0xD800 and
    // fails as a surrogate.
    if (code < smallest || code > kLastCodePoint || IsSurrogate(code)) {
        return {};
    }
    return {code, size};
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t size = DecodeFirst(text).size;
        // Stepping one byte on a rejected sequence guarantees progress and counts each of its
        // bytes as one character.
        text.remove_prefix(size == 0 ? 1 : size);
        ++count;
    }
    return count;
}

} // namespace utf8
