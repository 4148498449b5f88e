#pragma once

#include <QObject>

#include <functional>

namespace scene {

/// Lets a signal that is known only by name call a function.
class SignalLink : public QObject {
    Q_OBJECT

public:
    SignalLink(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

    Q_SLOT void run() { action_(); }

private:
    std::function<void()> action_;
};

} // namespace scene
