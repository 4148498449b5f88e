/*
 * Hands a component's routines to the scheduler, registers scripts and finds components by object,
 * all through the one World, whose get() throws if there is none.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Internal/World.h"

namespace scene {

void Component::startRoutine(Routine routine)
{
    World::get().scheduler().start(std::move(routine), "a routine of " + name_,
                                   [owner = Ref<Component>(this)] { return static_cast<bool>(owner); });
}

void Component::startLastingRoutine(Routine routine)
{
    // The lambda's shared_ptr keeps the component in memory until the scheduler drops the task.
    World::get().scheduler().start(std::move(routine), "a routine of " + name_,
                                   [kept = shared_from_this()] { return true; });
}

void registerScript(const std::string& name, std::function<std::shared_ptr<Component>()> make)
{
    World::get().registerScript(name, std::move(make));
}

std::vector<Component*> componentsIn(const Object& object)
{
    std::vector<Component*> found;
    // isAlive comes first, since contains throws for an object that is gone.
    for (const World::Attached& attached : World::get().components())
        if (attached.component->isAlive() && object.contains(attached.component->object()))
            found.push_back(attached.component.get());
    return found;
}

void startNewComponents()
{
    World::get().startNewComponents();
}

} // namespace scene
