/*
 * Opens a single QML window and runs until the application quits.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // Has to come before the engine creates the first window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QQmlApplicationEngine engine(QUrl("qrc:/Bare/Bare.qml"));
    return QGuiApplication::exec();
}
