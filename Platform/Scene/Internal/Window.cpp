#include "Platform/Scene/Internal/Window.h"

#include <QGuiApplication>
#include <QQuickItem>

namespace scene {

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        beforeDrawing_();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        leaveFieldUnlessAt(static_cast<QPointerEvent*>(event)->points().first().position());
        break;
    case QEvent::InputMethod:
        dropHiddenFocus();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease)
            releasedAt_[key->key()] = key->timestamp();
        dropHiddenFocus();
        if (focusedField())
            break;
        if (event->type() == QEvent::KeyPress && !isRepeat(*key))
            keysDown_.insert(key->key());
        if (key->key() == Qt::Key_Space)
            return true; // or it would press a button
        break;
    }
    default:
        break;
    }
    return QQuickWindow::event(event);
}

// X11 reports a repeat as a release and a press at one instant. Qt marks them only if both have arrived by
// the time it looks at the first.
bool Window::isRepeat(const QKeyEvent& press) const
{
    const auto release = releasedAt_.find(press.key());
    return press.isAutoRepeat() || (release != releasedAt_.end() && release->second == press.timestamp());
}

QQuickItem* Window::focusedField() const
{
    QQuickItem* item = activeFocusItem();
    return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

// Qt Quick leaves the focus with an item that has been hidden.
void Window::dropHiddenFocus()
{
    if (QQuickItem* item = activeFocusItem(); item && !item->isVisible())
        item->setFocus(false);
}

// As on a phone, a tap elsewhere ends the typing. The word that an input method still holds goes in first.
void Window::leaveFieldUnlessAt(QPointF point)
{
    QQuickItem* field = focusedField();
    if (field && !field->contains(field->mapFromScene(point))) {
        QGuiApplication::inputMethod()->commit();
        field->setFocus(false);
    }
}

} // namespace scene
