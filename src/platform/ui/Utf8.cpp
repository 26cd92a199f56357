/*
 * Decodes and encodes UTF-8 one code point at a time, and measures strings through that decoder.
 * Malformed input yields U+FFFD and advances by one byte, so a scan still ends and can pick up
 * again at the next readable byte.
 */
#include "platform/ui/Utf8.h"

namespace engine::utf8 {

// Needs pos < s.size(). For E2 82 AC, cp grows from 0x2 to 0x82 to 0x20AC, and pos moves by 3.
char32_t next(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp, min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + static_cast<size_t>(extra) >= s.size()) {  // cut short
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0 (below the min of 0x80), surrogates and values
    // past U+10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

void append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the substitute is written as three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t utf16Length(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size();) n += utf16Units(next(s, pos));
    return n;
}

// Walks from the front, so a malformed tail is split just as next() splits it. An empty string
// gives 0.
size_t lastCodePointStart(std::string_view s) {
    size_t start = 0;
    for (size_t pos = 0; pos < s.size();) {
        start = pos;
        next(s, pos);
    }
    return start;
}

}  // namespace engine::utf8
