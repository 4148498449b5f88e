/*
 * Small text helpers: Qt maps case and replaces bad bytes, and the rest work byte by byte.
 */
#include "Platform/Core/Text.h"

#include <QLocale>
#include <QString>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace core {

std::string upperCase(std::string_view text)
{
    return QLocale::system().toUpper(QString::fromUtf8(text)).toStdString();
}

std::string without(std::string text, char unwanted)
{
    std::erase(text, unwanted);
    return text;
}

std::string_view wholeCharacters(std::string_view text, std::size_t maxBytes)
{
    // Past this test text[maxBytes] exists, so the loop below may read it.
    if (text.size() <= maxBytes)
        return text;
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t end = maxBytes;
    // Steps back to the first byte of the character that was cut: "é" has two bytes, so with a
    // limit of 1 the result is empty.
    while (end > 0 && continuesACharacter(text[end]))
        --end;
    return text.substr(0, end);
}

std::string repairedUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes).toStdString();
}

std::string localTimeText(const char* pattern)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    text << std::put_time(&local, pattern);
    return text.str();
}

} // namespace core
