#pragma once

#include "Platform/Scene/Object.h"

#include <QPointer>
#include <QQuickItem>

namespace scene {

/// The item behind an Object.
struct Node {
    QPointer<QQuickItem> item;

    static Object wrap(QQuickItem* item);

    /// Throws SceneError if the object is empty.
    static QQuickItem& itemOf(const Object& object);

    /// Both throw SceneError if the template has not given the item such a property.
    static QVariant read(const Object& object, const char* property);
    static void write(const Object& object, const char* property, const QVariant& value);
};

} // namespace scene
