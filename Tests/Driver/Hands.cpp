/*
 * Plays a hand on the game's window by building Qt mouse and key events and sending them
 * synchronously, so the window has handled one before the next is made.
 */
#include "Tests/Driver/Hands.h"

#include "Platform/Scene/Internal/World.h"

#include <QCoreApplication>

namespace driver {
namespace {

void send(QInputEvent&& event)
{
    static quint64 milliseconds = 0; // no hand does two things at one instant
    event.setTimestamp(++milliseconds);
    QCoreApplication::sendEvent(&scene::World::get().window(), &event);
}

} // namespace

void draw()
{
    // Straight to the window, past the driver's filter that keeps it from drawing by itself.
    QEvent request(QEvent::UpdateRequest);
    // QObject::event is public, and being virtual it still reaches the window's own handler.
    static_cast<QObject&>(scene::World::get().window()).event(&request);
}

QPointF centreOf(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width(), item.height()) / 2);
}

void tap(QPointF point)
{
    const QPointF onScreen = scene::World::get().window().mapToGlobal(point);
    send(QMouseEvent(QEvent::MouseButtonPress, point, onScreen, Qt::LeftButton, Qt::LeftButton, {}));
    // The buttons argument is what is held after the event, so nothing at the release.
    send(QMouseEvent(QEvent::MouseButtonRelease, point, onScreen, Qt::LeftButton, Qt::NoButton, {}));
}

void tap(const QQuickItem& item)
{
    tap(centreOf(item));
}

void press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

void type(const QString& text)
{
    // Whole code points, so that a character outside the 16-bit range is one key press and not two
    // halves.
    for (const char32_t character : text.toStdU32String())
        press(character == ' ' ? Qt::Key_Space : Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

} // namespace driver
