#pragma once

#include "Platform/Scene/Object.h"
#include "Platform/Scene/Template.h"

#include <map>
#include <string>
#include <variant>

namespace scene {

/// What a template gives one of its components: objects, and other templates by name.
class Fields {
public:
    using Values = std::map<std::string, std::variant<Object, std::string>>;

    explicit Fields(Values values) : unclaimed_(std::move(values)) {}

    /// Both throw SceneError if the template has not set the field, or has set it to the wrong kind.
    void bind(const std::string& name, Object& field);
    void bind(const std::string& name, Template& field);

    /// Leaves the field empty if the template has not set it.
    template <class T>
    void bindOptional(const std::string& name, T& field)
    {
        if (unclaimed_.contains(name))
            bind(name, field);
    }

    /// Throws SceneError if the template has set a field that the component does not have.
    void expectAllBound() const;

private:
    template <class T>
    T claim(const std::string& name);

    Values unclaimed_;
};

} // namespace scene
