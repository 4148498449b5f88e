/*
 * Turns calls on a control into reads and writes of its item's properties by name, and the item's
 * signals into guarded calls of a script's handler. The views add no state of their own, so two
 * views of one object act on the same item. A property or signal that the item lacks raises
 * SceneError.
 */
#include "Platform/Scene/Controls.h"

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Guard.h"
#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/SignalLink.h"

#include <QColor>

#include <algorithm>

namespace scene {
namespace {

void listen(const Object& control, const char* signal, Ref<Component> owner, std::function<void()> handler)
{
    QQuickItem& item = Node::itemOf(control);
    // The owner is tested at each signal, as the control may outlive it.
    auto link = std::make_unique<SignalLink>([owner = std::move(owner), handler = std::move(handler)] {
        if (owner)
            guarded("a handler of " + owner->name(), handler);
    });
    if (!QObject::connect(&item, signal, link.get(), SLOT(run())))
        throw SceneError("the object is not the kind of control that its script expects");
    // From here the control owns the link and frees it with itself; a throw before this leaves
    // that to the unique_ptr.
    link.release()->setParent(&item);
}

std::string textOf(const Object& object, const char* property)
{
    return Node::read(object, property).toString().toStdString();
}

} // namespace

std::string Label::text() const
{
    return textOf(*this, "text");
}

void Label::setText(std::string_view text) const
{
    // The format goes first, so that the new text is not read as markup.
    Node::write(*this, "textFormat", static_cast<int>(Qt::PlainText));
    Node::write(*this, "text", QString::fromUtf8(text));
}

void Control::setInteractable(bool interactable) const
{
    // Or a field would take the keys back when it opens again, even under a pop-up.
    if (!interactable)
        Node::itemOf(*this).setFocus(false);
    Node::write(*this, "enabled", interactable);
}

void Button::onClick(Component* owner, std::function<void()> handler) const
{
    listen(*this, SIGNAL(clicked()), owner, std::move(handler));
}

void Button::setImageColor(Color color) const
{
    Node::write(*this, "imageColor", QColor::fromRgbF(color.red, color.green, color.blue, color.opacity));
}

std::string InputField::text() const
{
    return textOf(*this, "text");
}

void InputField::setText(std::string_view text) const
{
    Node::write(*this, "text", QString::fromUtf8(text));
}

// Walks back from the end of the new text until it has passed as many digits as stood behind the
// caret. With "12345" and the caret at 2, three digits are behind it; in "12,345" the walk stops
// at 3, and the step over the comma gives 2.
void InputField::setTextKeepingCaret(std::string_view text) const
{
    const QString before = Node::read(*this, "text").toString();
    const QString after = QString::fromUtf8(text);
    // Writing the text raises textChanged. If a handler of that signal calls this again with the
    // same result, the inner call ends here.
    if (after == before)
        return;

    const QString behindCaret = before.mid(Node::read(*this, "cursorPosition").toInt());
    auto digits = std::count_if(behindCaret.begin(), behindCaret.end(), [](QChar c) { return c.isDigit(); });
    qsizetype caret = after.size();
    while (digits > 0 && caret > 0)
        digits -= after[--caret].isDigit() ? 1 : 0;
    // Left of a separator, so that the next backspace takes a digit.
    if (caret > 1 && !after[caret - 1].isDigit())
        --caret;

    Node::write(*this, "text", after);
    Node::write(*this, "cursorPosition", static_cast<int>(caret));
}

void InputField::onValueChanged(Component* owner, std::function<void()> handler) const
{
    listen(*this, SIGNAL(textChanged()), owner, std::move(handler));
}

std::string Dropdown::selectedText() const
{
    return textOf(*this, "currentText");
}

void Animation::setPlaying(bool playing) const
{
    Node::write(*this, "playing", playing);
}

void Picture::show(std::string_view name) const
{
    Node::write(*this, "picture", QString::fromUtf8(name));
}

} // namespace scene
