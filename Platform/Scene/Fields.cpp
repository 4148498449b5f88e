/*
 * Hands a template's values to a component by name and takes each one out as it is claimed, so
 * that whatever remains at the end is a field the component doesn't have.
 */
#include "Platform/Scene/Fields.h"

namespace scene {

template <class T>
T Fields::claim(const std::string& name)
{
    const auto entry = unclaimed_.extract(name);
    if (!entry || !std::holds_alternative<T>(entry.mapped()))
        throw SceneError("the field " + name + " is missing or of the wrong kind");
    return std::get<T>(entry.mapped());
}

void Fields::bind(const std::string& name, Object& field)
{
    field = claim<Object>(name);
}

void Fields::bind(const std::string& name, Template& field)
{
    field = Template::load(claim<std::string>(name));
}

void Fields::expectAllBound() const
{
    if (!unclaimed_.empty())
        throw SceneError("there is no field " + unclaimed_.begin()->first);
}

} // namespace scene
