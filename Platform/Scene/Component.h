#pragma once

#include "Platform/Scene/Controls.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scene {

/// A script attached to an object. It lives exactly as long as that object.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The name under which templates ask for it.
    const std::string& name() const { return name_; }

    /// Its own object, seen as a control if it is one: `object<Label>()`.
    template <class Kind = Object>
    Kind object() const
    {
        return as<Kind>(object_);
    }

    bool isAlive() const { return static_cast<bool>(object_); }

    /// Runs the routine up to its first wait. It never resumes once this component is destroyed.
    void startRoutine(Routine routine);

    /// The same, but the routine runs to its end even then. The component's memory is kept for it;
    /// its objects may be gone after any wait.
    void startLastingRoutine(Routine routine);

protected:
    /// Takes the fields that the template sets.
    virtual void bind(Fields&) {}

    /// Runs after the handler that created the object has returned, and before the object is first drawn.
    virtual void start() {}

    /// Runs once a frame.
    virtual void update() {}

private:
    friend class World;
    std::string name_;
    Object object_;
};

/// Lets templates attach the component with `Script { name: … }`.
void registerScript(const std::string& name, std::function<std::shared_ptr<Component>()> make);

template <class T>
void registerScript(const std::string& name)
{
    registerScript(name, [] { return std::make_shared<T>(); });
}

/// The components on the object and under it, started or not, in the order of their templates.
std::vector<Component*> componentsIn(const Object& object);

/// The first of them that is a T. Throws SceneError if none is.
template <class T>
T& componentIn(const Object& object)
{
    for (Component* component : componentsIn(object))
        if (auto* found = dynamic_cast<T*>(component))
            return *found;
    throw SceneError("the object has no such component");
}

/// Starts the components that are waiting to, without waiting for the frame loop to come round.
/// For the platform's services between two handlers, not for scripts.
void startNewComponents();

} // namespace scene
