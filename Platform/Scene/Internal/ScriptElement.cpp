#include "Platform/Scene/Internal/ScriptElement.h"

#include "Platform/Scene/Internal/World.h"

namespace scene {

// Only noted here: its properties come later, and nothing may be thrown through the QML engine.
ScriptElement::ScriptElement(QObject* parent) : QObject(parent)
{
    World::get().declare(*this);
}

} // namespace scene
