#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Internal/Scheduler.h"
#include "Platform/Scene/Internal/Window.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <deque>
#include <map>

namespace scene {

class ScriptElement;

/// Everything behind the scene's handles: the window, the components and their lifetimes.
/// There is one at a time, owned by the Stage.
class World {
public:
    struct Attached {
        std::shared_ptr<Component> component;
        Fields::Values fields; ///< as the template set them; the test driver finds controls by these
    };

    explicit World(QString templateFolder);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& get();

    Window& window() { return window_; }
    Scheduler& scheduler() { return scheduler_; }

    QString templateFile(const std::string& name) const;
    QQmlComponent& compiled(const std::string& name);

    void registerScript(const std::string& name, std::function<std::shared_ptr<Component>()> make);
    void declare(ScriptElement& element);

    /// Makes the component of each declared element and binds its fields. Throws SceneError.
    void attachDeclaredScripts();
    void startNewComponents();
    void updateComponents();

    /// In the order in which they start.
    const std::deque<Attached>& components() const { return components_; }

    void destroy(QQuickItem& item);
    bool isDestroyed(const QQuickItem& item) const;
    void freeDestroyed();

private:
    void attach(const ScriptElement& element);

    QString templateFolder_;
    QQmlEngine engine_;
    std::map<std::string, QQmlComponent> compiled_;
    Window window_;
    Scheduler scheduler_;
    std::map<std::string, std::function<std::shared_ptr<Component>()>> scripts_;
    std::vector<QPointer<ScriptElement>> declared_;
    std::deque<Attached> components_;
    std::size_t started_ = 0; // the components before this index have started
    std::vector<QPointer<QQuickItem>> destroyed_;
};

} // namespace scene
