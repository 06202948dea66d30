/*
 * Builds a JSON string literal byte by byte. ASCII is escaped where JSON requires it. A byte of
 * 0x80 or above starts a UTF-8 sequence, which is copied whole or replaced.
 */
#include "Json.h"

#include "Utf8.h"

#include <cstdio>

namespace json {

std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = utf8::DecodeFirst(text.substr(i)).size;
            // A length of 0 marks a byte that starts no valid sequence. Only that one byte is
            // replaced and skipped, and decoding resumes at the next.
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += static_cast<char>(byte);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

} // namespace json
