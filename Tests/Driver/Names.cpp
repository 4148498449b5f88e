/*
 * Finds the scene items that a textual name stands for. matchesOf takes the name apart, gathers
 * the live components of that script, narrows them by index and lets itemOf follow the field and
 * the child to an item. itemNamed builds on it and picks one.
 */
#include "Tests/Driver/Names.h"

#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/World.h"

#include <QRegularExpression>

namespace driver {
namespace {

using Attached = scene::World::Attached;

QQuickItem* itemOf(const Attached& attached, const std::string& field, const std::string& child)
try {
    // A missing field, a field that holds something other than an object and a missing child all
    // throw, and the catch turns them into no match.
    const scene::Object object =
        field.empty() ? attached.component->object() : std::get<scene::Object>(attached.fields.at(field));
    return &scene::Node::itemOf(child.empty() ? object : object.child(child));
} catch (const std::exception&) {
    return nullptr; // no such field or child
}

} // namespace

QList<QQuickItem*> matchesOf(const QString& name)
{
    // At most nine digits, so that std::stoi below cannot overflow an int.
    static const QRegularExpression shape(
        R"(^(?<script>\w+)(\[(?<index>\d{1,9})\])?(\.(?<field>\w+))?(/(?<child>\w+))?$)");
    const QRegularExpressionMatch parts = shape.match(name);
    if (!parts.hasMatch())
        throw std::invalid_argument("\"" + name.toStdString() + "\" is not a name");
    const auto part = [&](const char* which) { return parts.captured(which).toStdString(); };
    const std::string script = part("script");

    QList<const Attached*> instances;
    for (const Attached& attached : scene::World::get().components())
        if (attached.component->name() == script && attached.component->isAlive())
            instances.push_back(&attached);
    // The index counts live instances before field and child are looked up; beyond the end, mid
    // gives an empty list.
    if (!part("index").empty())
        instances = instances.mid(std::stoi(part("index")), 1);

    QList<QQuickItem*> items;
    for (const Attached* instance : instances)
        if (QQuickItem* item = itemOf(*instance, part("field"), part("child")))
            items.push_back(item);
    return items;
}

QQuickItem& itemNamed(const QString& name)
{
    const QList<QQuickItem*> matches = matchesOf(name);
    if (matches.isEmpty())
        throw std::invalid_argument("there is no " + name.toStdString());
    return *matches.last();
}

bool isShown(const QQuickItem& item)
{
    return item.isVisible() && item.scale() != 0 && (!item.parentItem() || isShown(*item.parentItem()));
}

} // namespace driver
