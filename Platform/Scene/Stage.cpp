#include "Platform/Scene/Stage.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Guard.h"
#include "Platform/Scene/Internal/Node.h"
#include "Platform/Scene/Internal/World.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QTimer>

#include <thread>

namespace scene {
namespace {

constexpr std::chrono::milliseconds FrameInterval(16);

void logToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        core::log(message.toStdString());
    else
        core::logError("Qt: " + message.toStdString());
}

} // namespace

Stage::Stage(Setup setup) : setup_(std::move(setup))
{
    qInstallMessageHandler(logToolkitMessage);
    // It needs no GPU and a third of the memory, and tests see the pixels that players see.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    world_ = std::make_unique<World>(QString::fromStdString(setup_.templateFolder));
    Window& window = world_->window();
    window.setTitle(QString::fromStdString(setup_.title));
    window.setIcon(QIcon(QString::fromStdString(setup_.icon)));
    window.setMinimumSize({setup_.minimumSize.width, setup_.minimumSize.height});
    window.resize(setup_.size.width, setup_.size.height);
}

Stage::~Stage() = default;

void Stage::open(const std::string& firstScene)
{
    // Qt's lists of fonts and picture formats are slow to make, and this thread would otherwise make them
    // only after it has waited for the templates to load.
    const std::jthread warmUp([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });

    Window& window = world_->window();
    Node::itemOf(root()).setSize(window.size()); // or the scene would be laid out twice
    Template::load(firstScene).create(root());
    world_->startNewComponents();
    window.show();
}

void Stage::runFrame(Duration elapsed)
{
    const auto startNew = [this] { world_->startNewComponents(); };
    startNew();
    guarded("the beginning of a frame", setup_.beginFrame);
    startNew();
    world_->scheduler().advance(std::min(elapsed, LongestFrame), startNew);
    world_->updateComponents();
    startNew();
    guarded("the end of a frame", setup_.endFrame);
    world_->freeDestroyed();
    world_->window().forgetKeys();
}

void Stage::runUntilClosed()
{
    auto counted = std::chrono::steady_clock::now();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const auto elapsed = std::chrono::floor<Duration>(std::chrono::steady_clock::now() - counted);
        counted += elapsed;
        runFrame(elapsed);
    });
    frames.start(FrameInterval);
    QGuiApplication::exec();
}

} // namespace scene
