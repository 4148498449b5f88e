/*
 * Writes flat records as JSON text and reads them back with Qt's parser. Reading tries the whole
 * text first. If that is no object, the members that match a pattern are parsed one by one,
 * through the same function and so under the same type rules.
 */
#include "Platform/Core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {
namespace {

std::string jsonOf(const std::string& text)
{
    // QJsonDocument holds only arrays and objects, so the text is escaped inside an array and the
    // two brackets are cut off.
    const QJsonDocument wrapped(QJsonArray{QString::fromStdString(text)});
    return wrapped.toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

std::string jsonOf(float number)
{
    if (!std::isfinite(number))
        throw std::range_error("JSON has no infinite numbers");
    // Nine digits are enough to tell any two floats apart, so 0.1f is written as 0.100000001 and
    // reads back the same.
    return QByteArray::number(number, 'g', std::numeric_limits<float>::max_digits10).toStdString();
}

} // namespace

// Put together by hand because QJsonObject would sort the members.
std::string JsonRecord::write(std::initializer_list<std::pair<std::string, Value>> members)
{
    std::string json;
    for (const auto& [name, value] : members) {
        json += json.empty() ? "" : ",";
        json += jsonOf(name) + ':' + std::visit([](const auto& held) { return jsonOf(held); }, value);
    }
    return '{' + json + '}';
}

JsonRecord::JsonRecord(std::string_view json)
{
    wellFormed_ = takeMembersOf(json);
    if (wellFormed_)
        return;

    // A number counts only if its end is in sight: "12" may be all that is left of "1234".
    static const QRegularExpression wholeMember(
        R"("\w++"\s*+:\s*+("(?:[^"\\]++|\\.)*+"|[-+.\deE]++(?=\s*+[,}])))");
    // From {"a":1,"b":12 only a is taken, since no comma or brace follows the 12.
    for (const QRegularExpressionMatch& member : wholeMember.globalMatch(QString::fromUtf8(json)))
        takeMembersOf('{' + member.captured().toStdString() + '}');
}

bool JsonRecord::takeMembersOf(std::string_view json)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json.data(), std::ssize(json)));
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const std::string name = member.key().toStdString();
        const auto number = static_cast<float>(member->toDouble());
        if (member->isString())
            members_[name] = member->toString().toStdString();
        else if (member->isDouble() && std::isfinite(number))
            members_[name] = number;
    }
    // Broken text gives an empty object, so the loop above has added nothing.
    return document.isObject();
}

} // namespace core
