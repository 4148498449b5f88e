#pragma once

#include <QQuickWindow>

#include <functional>
#include <map>
#include <set>

namespace scene {

/// The game's window. It decides which keys belong to a text field and which to the game.
class Window : public QQuickWindow {
public:
    explicit Window(std::function<void()> beforeDrawing) : beforeDrawing_(std::move(beforeDrawing)) {}

    /// Since the last frame ended.
    bool keyWentDown(Qt::Key key) const { return keysDown_.contains(key); }
    void forgetKeys() { keysDown_.clear(); }

protected:
    bool event(QEvent* event) override;

private:
    bool isRepeat(const QKeyEvent& press) const;
    QQuickItem* focusedField() const;
    void dropHiddenFocus();
    void leaveFieldUnlessAt(QPointF point);

    std::function<void()> beforeDrawing_;
    std::set<int> keysDown_;
    std::map<int, quint64> releasedAt_; ///< by key
};

} // namespace scene
