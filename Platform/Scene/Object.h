#pragma once

#include "Platform/Core/Vector3.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace scene {

struct SceneError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A weak handle to a thing on the screen. It tests false once the thing is destroyed;
/// used while empty, it throws SceneError.
class Object {
public:
    explicit operator bool() const;

    Object parent() const;

    /// The first object of that name under this one, at any depth. Throws SceneError if there is none.
    Object child(std::string_view name) const;

    /// True if `other` is this object or lies under it.
    bool contains(const Object& other) const;

    /// At 0 an object takes no taps and no keys.
    void setScale(float scale) const;

    /// How panels come and go: scaled to one or to zero.
    void setShown(bool shown) const { setScale(shown ? 1 : 0); }

    void setActive(bool active) const;

    /// Sets the template's `angles`: degrees about x, y and z.
    void setRotation(core::Vector3 degrees) const;

    /// Moves it among its siblings; past their end it becomes the last, which is drawn in front.
    void setSiblingIndex(int index) const;

    /// Binds it to the camera: from now on it takes up the camera's whole view.
    void showThrough(const Object& camera) const;

    /// It and all under it count as gone at once and are freed when the frame ends,
    /// so a handler may destroy its own screen and go on.
    void destroy() const;

private:
    friend struct Node;
    std::shared_ptr<const struct Node> node_;
};

/// The same object seen as a kind of control: `as<Label>(tile.child("Price"))`.
template <class Kind>
Kind as(const Object& object)
{
    Kind view;
    static_cast<Object&>(view) = object;
    return view;
}

/// The object that holds the whole scene.
Object root();

/// Throws SceneError if no object has the tag.
Object findByTag(std::string_view tag);

} // namespace scene
