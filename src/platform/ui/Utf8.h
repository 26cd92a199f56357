#pragma once
// UTF-8 helpers for text entry: code points, and lengths in UTF-16 code units (a character outside
// the Basic Multilingual Plane counts two). Broken sequences read as U+FFFD, one byte at a time.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and moves `pos` past it.
char32_t next(std::string_view s, size_t& pos);
void append(std::string& out, char32_t cp);
inline size_t utf16Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }
size_t utf16Length(std::string_view s);
// Byte offset where the last code point begins (0 for an empty text).
size_t lastCodePointStart(std::string_view s);

}  // namespace engine::utf8
