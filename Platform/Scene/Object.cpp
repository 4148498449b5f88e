/*
 * Implements the handles through which scripts reach Qt Quick items. Each Object shares a Node
 * with a QPointer to its item, and the operations go through Node::itemOf, which throws SceneError
 * once the handle tests false. Destroying only tells the World, whose list operator bool and the
 * search by name then consult.
 */
#include "Platform/Scene/Object.h"

#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/World.h"

#include <QQmlProperty>
#include <QVector3D>

namespace scene {
namespace {

constexpr const char* Deactivated = "deactivated";

// Qt Quick would still hand taps to an item of no size, so scale and activation both end in `visible`.
void refreshVisibility(QQuickItem& item)
{
    item.setVisible(item.scale() != 0 && !item.property(Deactivated).toBool());
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a shallower one. A destroyed child is skipped with everything under it.
QQuickItem* findNamed(const QQuickItem& parent, const QString& name)
{
    for (QQuickItem* child : parent.childItems()) {
        if (World::get().isDestroyed(*child))
            continue;
        if (QQuickItem* found = child->objectName() == name ? child : findNamed(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Object Node::wrap(QQuickItem* item)
{
    Object object;
    object.node_ = std::make_shared<Node>(Node{item});
    return object;
}

QQuickItem& Node::itemOf(const Object& object)
{
    if (!object)
        throw SceneError("the object is gone or was never set");
    return *object.node_->item;
}

QVariant Node::read(const Object& object, const char* property)
{
    QVariant value = itemOf(object).property(property);
    if (!value.isValid())
        throw SceneError(std::string("the object has no property ") + property);
    return value;
}

void Node::write(const Object& object, const char* property, const QVariant& value)
{
    // Through QQmlProperty, so that a binding which gave the first value does not come back over ours.
    if (!QQmlProperty::write(&itemOf(object), QString::fromLatin1(property), value))
        throw SceneError(std::string("the object has no writable property ") + property);
}

Object::operator bool() const
{
    // Empty means never set, already deleted by Qt, or destroyed and still waiting to be freed.
    return node_ && node_->item && !World::get().isDestroyed(*node_->item);
}

Object Object::parent() const
{
    // The topmost item has no parent and gives an empty Object, not an exception.
    return Node::wrap(Node::itemOf(*this).parentItem());
}

Object Object::child(std::string_view name) const
{
    QQuickItem* found = findNamed(Node::itemOf(*this), QString::fromUtf8(name));
    if (!found)
        throw SceneError("there is no object named " + std::string(name));
    return Node::wrap(found);
}

bool Object::contains(const Object& other) const
{
    const QQuickItem& outer = Node::itemOf(*this);
    const QQuickItem& inner = Node::itemOf(other);
    return &outer == &inner || outer.isAncestorOf(&inner);
}

void Object::setScale(float scale) const
{
    QQuickItem& item = Node::itemOf(*this);
    item.setScale(scale);
    refreshVisibility(item);
}

void Object::setActive(bool active) const
{
    QQuickItem& item = Node::itemOf(*this);
    // Kept apart from the scale, so that setScale(1) doesn't bring back an object that was
    // deactivated.
    item.setProperty(Deactivated, !active);
    refreshVisibility(item);
}

void Object::setRotation(core::Vector3 degrees) const
{
    Node::write(*this, "angles", QVector3D(degrees.x, degrees.y, degrees.z));
}

void Object::setSiblingIndex(int index) const
{
    QQuickItem& item = Node::itemOf(*this);
    QList<QQuickItem*> others = item.parentItem()->childItems();
    // Without the item itself, the index counts its final place. Moving A to 2 among A, B, C, D
    // leaves B, C, D and puts A before D, which gives B, C, A, D.
    others.removeOne(&item);
    if (index < others.size())
        item.stackBefore(others[index]);
    else if (!others.empty())
        item.stackAfter(others.last());
}

void Object::showThrough(const Object& camera) const
{
    // Qt Quick anchors an item only to its parent or a sibling, so the camera has to be one of
    // these.
    Node::write(*this, "anchors.fill", QVariant::fromValue(&Node::itemOf(camera)));
}

void Object::destroy() const
{
    World::get().destroy(Node::itemOf(*this));
}

Object root()
{
    return Node::wrap(World::get().window().contentItem());
}

Object findByTag(std::string_view tag)
{
    // A tag is looked up as an object name, so the first match in depth-first order wins.
    return root().child(tag);
}

} // namespace scene
