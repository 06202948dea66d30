// UTF-8, the encoding of every text the number core takes and returns: the one encoder and
// decoder of the program.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// One code point in UTF-8: at most four bytes, held without allocation so that the
// conversions can compare and write a separator cheaply. What is not a Unicode scalar value
// is never written: a surrogate becomes U+FFFD, anything beyond the last plane is clipped into it.
class Encoded {
public:
    explicit Encoded(char32_t code);
    std::string_view View() const { return {bytes_, size_}; }

private:
    char bytes_[4];
    std::size_t size_;
};

// The code point at the start of a text and the bytes it takes; size 0 where the text does not
// start with a well-formed sequence (a stray or missing continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF) or is empty.
struct Decoded {
    char32_t code = 0;
    std::size_t size = 0;
};
Decoded DecodeFirst(std::string_view text);

// How many characters a text shows: its code points, each byte of a malformed sequence one
// replacement character.
std::size_t CharacterCount(std::string_view text);

} // namespace utf8
