/*
 * Turns a named template into live objects: loading only checks that its file exists, while
 * creation builds the item, places it under its parent and then attaches the scripts it declares.
 */
#include "Platform/Scene/Template.h"

#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/World.h"

#include <QFile>

namespace scene {
namespace {

void hideWhatHasNoScale(QQuickItem& item)
{
    if (item.scale() == 0)
        item.setVisible(false);
    for (QQuickItem* child : item.childItems())
        hideWhatHasNoScale(*child);
}

} // namespace

Template Template::load(std::string name)
{
    if (!QFile::exists(World::get().templateFile(name)))
        throw SceneError("there is no template named " + name);
    Template loaded;
    loaded.name_ = std::move(name);
    return loaded;
}

Object Template::create(const Object& parent) const
{
    World& world = World::get();
    QQuickItem& holder = Node::itemOf(parent);

    QQmlComponent& recipe = world.compiled(name_);
    auto* item = qobject_cast<QQuickItem*>(recipe.beginCreate(recipe.engine()->rootContext()));
    if (!item)
        throw SceneError("template " + name_ + ": " + recipe.errorString().toStdString());
    // Both parents are set before completeCreate(), so completion handlers already find the item
    // in place. The first parent governs ownership, the second the visual tree.
    item->setParent(&holder);
    item->setParentItem(&holder);
    recipe.completeCreate();
    hideWhatHasNoScale(*item);

    try {
        world.attachDeclaredScripts();
    } catch (const SceneError& error) {
        // A failed attachment must not leave a half-scripted copy in the scene.
        world.destroy(*item);
        throw SceneError("template " + name_ + ": " + error.what());
    }
    return Node::wrap(item);
}

} // namespace scene
