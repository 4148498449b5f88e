#pragma once

#include "Platform/Scene/Stage.h"

#include <QAnimationDriver>
#include <QJsonObject>

namespace driver {

/// Plays a stage by text commands, on a clock that moves only when told. docs/architecture.md lists them.
class Driver : QAnimationDriver {
public:
    explicit Driver(scene::Stage& stage);

    /// The members of the answer besides "ok". Throws std::exception with what is wrong.
    QJsonObject run(const QString& line);

private:
    // Animations follow game time too, and the window draws only when asked to.
    qint64 elapsed() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void pass(scene::Duration span);

    QJsonObject get(const QString& name);
    void advanceBy(const QString& seconds);
    void tapOn(const QString& name);
    void typeInto(const QString& name, const QString& text);
    void choose(const QString& name, const QString& index);

    scene::Stage& stage_;
    scene::Duration now_{};
    scene::Duration animatingSince_{};
};

} // namespace driver
