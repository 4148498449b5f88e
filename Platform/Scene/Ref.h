#pragma once

#include "Platform/Scene/Object.h"

#include <memory>

namespace scene {

/// A weak reference to a component. It tests false once the component is gone;
/// used while empty, it throws SceneError.
template <class T>
class Ref {
public:
    Ref() = default;

    /// Implicit, so that a component registers itself with `instance = this`.
    Ref(T* component) : component_(std::shared_ptr<T>(component->shared_from_this(), component)) {}

    explicit operator bool() const
    {
        const auto component = component_.lock();
        return component && component->isAlive();
    }

    /// Good until the frame ends.
    T* operator->() const
    {
        if (!*this)
            throw SceneError("the component is gone or has not started");
        return component_.lock().get();
    }

    T& operator*() const { return *operator->(); }

private:
    std::weak_ptr<T> component_;
};

} // namespace scene
