#pragma once

#include <string>
#include <string_view>

// Every text in this project is UTF-8.
namespace core {

/// By the rules of the system's culture.
std::string upperCase(std::string_view text);

std::string without(std::string text, char unwanted);

/// The longest run of whole characters at the start of `text` that fits in `maxBytes`.
std::string_view wholeCharacters(std::string_view text, std::size_t maxBytes);

/// The bytes as valid UTF-8: whatever is not becomes the replacement character.
std::string repairedUtf8(std::string_view bytes);

/// The local date and time now, in a `strftime` pattern.
std::string localTimeText(const char* pattern);

} // namespace core
