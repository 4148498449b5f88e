#pragma once

#include "Platform/Scene/Object.h"

#include <string>

namespace scene {

/// A description of an object and its components, from which any number of copies can be made.
class Template {
public:
    /// Throws SceneError if there is no template of that name.
    static Template load(std::string name);

    const std::string& name() const { return name_; }

    /// Makes a copy as the last child of `parent`. Its components have their fields at once, and start after
    /// the running handler has returned. Throws SceneError if the template is faulty.
    Object create(const Object& parent) const;

private:
    std::string name_;
};

} // namespace scene
