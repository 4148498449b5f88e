#pragma once

#include "Platform/Scene/Object.h"

#include <functional>
#include <string>

namespace scene {

class Component;

// Each of these views an Object as a kind of control. A handler runs only while its owner is alive.

struct Color {
    float red, green, blue, opacity;
};

class Label : public Object {
public:
    std::string text() const;

    /// Always shown as plain text, never as markup.
    void setText(std::string_view text) const;
};

class Control : public Object {
public:
    void setInteractable(bool interactable) const;
};

class Button : public Control {
public:
    void onClick(Component* owner, std::function<void()> handler) const;
    void setImageColor(Color color) const;
};

class InputField : public Control {
public:
    std::string text() const;
    void setText(std::string_view text) const;

    /// Rewrites a number that is being typed: the caret keeps as many digits to its right as it had.
    void setTextKeepingCaret(std::string_view text) const;

    /// Raised by typing and by setting a different text.
    void onValueChanged(Component* owner, std::function<void()> handler) const;
};

class Dropdown : public Object {
public:
    /// Empty if the list has no options.
    std::string selectedText() const;
};

class Animation : public Object {
public:
    void setPlaying(bool playing) const;
};

/// A drawing that its template chooses by name.
class Picture : public Object {
public:
    void show(std::string_view name) const;
};

} // namespace scene
