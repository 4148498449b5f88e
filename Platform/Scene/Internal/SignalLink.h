#pragma once

#include <QObject>

#include <functional>

namespace scene {

/// Lets a signal that is known only by name call a function.
class SignalLink : public QObject {
    Q_OBJECT

public:
    explicit SignalLink(std::function<void()> action) : action_(std::move(action)) {}

    Q_SLOT void run() { action_(); }

private:
    std::function<void()> action_;
};

} // namespace scene
