#pragma once

#include <QQuickItem>

// Mouse and key events, sent to the window as a player's would be.
namespace driver {

/// Lays out and draws what has changed, as the window would before a player could see it.
void draw();

QPointF centreOf(const QQuickItem& item);

/// Presses and releases at that point of the window, whatever lies there.
void tap(QPointF point);
/// The same at the item's centre.
void tap(const QQuickItem& item);

void press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

/// Key by key, into whatever has the focus.
void type(const QString& text);

} // namespace driver
