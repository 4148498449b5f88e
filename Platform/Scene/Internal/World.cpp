/*
 * Owns the window, the compiled templates, the components and the running routines. A script
 * element is first only declared; attachDeclaredScripts later makes its component and binds its
 * fields, and startNewComponents starts it, at the latest before the window next draws. Destroyed
 * items are hidden and listed at once, which makes their handles test false, and freeDestroyed
 * deletes them later.
 */
#include "Platform/Scene/Internal/World.h"

#include "Platform/Scene/Guard.h"
#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/ScriptElement.h"

#include <algorithm>

namespace scene {
namespace {

World* theWorld = nullptr;

Fields::Values valuesOf(const QVariantMap& fields)
{
    // A value that is an item becomes an Object; any other becomes a string, which a component can
    // claim as a template's name.
    Fields::Values values;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        if (auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>()))
            values[name.toStdString()] = Node::wrap(item);
        else
            values[name.toStdString()] = value.toString().toStdString();
    }
    return values;
}

} // namespace

World::World(QString templateFolder)
    : templateFolder_(std::move(templateFolder)), window_([this] { startNewComponents(); })
{
    theWorld = this;
    engine_.addImportPath(QStringLiteral(":/"));
}

World::~World()
{
    // Scripts go first, while the objects that they hold can still be asked whether they are alive.
    scheduler_.clear();
    components_.clear();
    qDeleteAll(window_.contentItem()->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
    // The software renderer frees the textures of pictures only in a frame, so it gets a last, unseen one.
    window_.releaseResources();
    window_.grabWindow();
    theWorld = nullptr;
}

World& World::get()
{
    if (!theWorld)
        throw SceneError("there is no stage");
    return *theWorld;
}

QString World::templateFile(const std::string& name) const
{
    return templateFolder_ + '/' + QString::fromStdString(name) + ".qml";
}

QQmlComponent& World::compiled(const std::string& name)
{
    const QString file = templateFile(name);
    // A path that starts with a colon lies in Qt's resources and needs the qrc scheme as a URL:
    // ":/ui/Shop.qml" becomes "qrc:/ui/Shop.qml".
    const QUrl url = file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
    return compiled_.try_emplace(name, &engine_, url).first->second;
}

void World::registerScript(const std::string& name, std::function<std::shared_ptr<Component>()> make)
{
    scripts_[name] = std::move(make);
}

void World::declare(ScriptElement& element)
{
    declared_.emplace_back(&element);
}

void World::attachDeclaredScripts()
{
    // The list is emptied first, so a script that fails is not tried again at the next call.
    for (const QPointer<ScriptElement>& element : std::exchange(declared_, {})) {
        try {
            if (element)
                attach(*element);
        } catch (const SceneError& error) {
            throw SceneError("script " + element->name.toStdString() + ": " + error.what());
        }
    }
}

void World::attach(const ScriptElement& element)
{
    const auto script = scripts_.find(element.name.toStdString());
    if (script == scripts_.end())
        throw SceneError("there is no such script");

    Attached attached{script->second(), valuesOf(element.fields)};
    attached.component->name_ = script->first;
    // The object is set before bind, so that bind can already use it.
    attached.component->object_ = Node::wrap(qobject_cast<QQuickItem*>(element.parent()));
    // Fields gets a copy, because claiming takes values out and attached.fields has to stay whole.
    Fields fields(attached.fields);
    attached.component->bind(fields);
    fields.expectAllBound();
    // Reached only when every field fits, so a component that failed to bind is never started.
    components_.push_back(std::move(attached));
}

void World::startNewComponents()
{
    // A template may declare scripts later than its creation, from a Repeater or a Loader.
    if (!declared_.empty())
        guarded("a template", [this] { attachDeclaredScripts(); });

    while (started_ < components_.size()) {
        // The index moves on before start() runs, so a nested call doesn't start the component
        // twice. Components attached meanwhile are reached by this same loop, and a deque keeps
        // the reference valid as it grows.
        Component& component = *components_[started_++].component;
        if (component.isAlive())
            guarded("the start of " + component.name(), [&] { component.start(); });
    }
}

void World::updateComponents()
{
    for (std::size_t i = 0; i < started_; ++i) {
        Component& component = *components_[i].component;
        if (component.isAlive())
            guarded(component.name(), [&] { component.update(); });
    }
}

void World::destroy(QQuickItem& item)
{
    item.setVisible(false);
    destroyed_.emplace_back(&item);
}

bool World::isDestroyed(const QQuickItem& item) const
{
    return std::any_of(destroyed_.begin(), destroyed_.end(), [&](const QPointer<QQuickItem>& destroyed) {
        return destroyed && (destroyed == &item || destroyed->isAncestorOf(&item));
    });
}

void World::freeDestroyed()
{
    if (destroyed_.empty())
        return;
    // Components still waiting are started first. After that all those left in the list have
    // started, so started_ can simply be its new size.
    startNewComponents();
    std::erase_if(components_, [](const Attached& attached) { return !attached.component->isAlive(); });
    started_ = components_.size();
    // An item already freed along with an outer one reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QQuickItem>& item : std::exchange(destroyed_, {}))
        delete item.data();
}

} // namespace scene
