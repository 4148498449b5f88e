/*
 * Operates the program through text commands, on a clock that moves only when a command passes
 * time. For each line, run picks the matching helper; queries return their values as JSON, actions
 * return an empty object, and an unknown command throws. Commands that tap draw first and end with
 * pass, which runs the stage's frames and then Qt's pending events. The Driver is also Qt's
 * animation driver, so animations follow the same clock as the scene.
 */
#include "Tests/Driver/Driver.h"

#include "Platform/Ads/Ads.h"
#include "Platform/Scene/Internal/World.h"
#include "Platform/Scene/Screen.h"
#include "Tests/Driver/Hands.h"
#include "Tests/Driver/Names.h"

#include <QCoreApplication>
#include <QVector3D>

namespace driver {
namespace {

constexpr scene::Duration FrameLength = std::chrono::milliseconds(20);
constexpr double LongestAdvance = 1e7;

void expect(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint.toStdString());
}

QQuickItem& shownItem(const QString& name)
{
    // Visibility is checked here so that a hidden item fails with its name, instead of a tap
    // landing on whatever lies at that place.
    QQuickItem& item = itemNamed(name);
    expect(isShown(item), name + " is not shown");
    draw();
    return item;
}

QString textOf(const QVariant& value)
{
    // QVariant can't convert a vector to a string, so it is written out by hand: (10, 0, 45)
    // becomes "10 0 45".
    if (value.typeId() != QMetaType::QVector3D)
        return value.toString();
    const auto vector = value.value<QVector3D>();
    return QString("%1 %2 %3").arg(vector.x()).arg(vector.y()).arg(vector.z());
}

void setAdFaults(const QStringList& faults)
{
    // The whole set is replaced, so a fault that isn't named is switched off, and a command
    // without names clears all three.
    ads::faults() = {.initialization = faults.contains("initialization"),
                     .loads = faults.contains("loads"),
                     .shows = faults.contains("shows")};
}

void resize(int width, int height)
{
    expect(width > 0 && height > 0, "resize needs a width and a height");
    scene::World::get().window().resize(width, height);
    QCoreApplication::processEvents();
}

} // namespace

Driver::Driver(scene::Stage& stage) : stage_(stage)
{
    // Qt expects elapsed to count from the start of the current run of animations, not from the
    // Driver's creation.
    connect(this, &QAnimationDriver::started, [this] { animatingSince_ = now_; });
    install();
    QCoreApplication::processEvents(); // the window appears and takes the keyboard
    QWindow& window = scene::World::get().window();
    window.installEventFilter(this);

    // Or the button in the corner, where the offscreen pointer rests, would look hovered in every shot.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
}

qint64 Driver::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - animatingSince_).count();
}

bool Driver::eventFilter(QObject*, QEvent* event)
{
    // Returning true drops the window's own update requests, which would otherwise repaint it at
    // moments set by real time. Other events go through.
    return event->type() == QEvent::UpdateRequest;
}

QJsonObject Driver::run(const QString& line)
{
    // In "type name two words" the command is "type", first is "name" and afterFirst is "two
    // words", so typed text may contain spaces.
    const QString command = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    const QString first = rest.section(' ', 0, 0);
    const QString afterFirst = rest.section(' ', 1);

    if (command == "get")
        return get(rest);
    if (command == "property")
        return {{"value", textOf(itemNamed(first).property(qPrintable(afterFirst)))}};
    if (command == "centre") {
        const QPoint centre = centreOf(shownItem(rest)).toPoint();
        return {{"x", centre.x()}, {"y", centre.y()}};
    }

    if (command == "advance") {
        advanceBy(rest);
    } else if (command == "tap") {
        tapOn(rest);
    } else if (command == "tap-at") {
        draw();
        tap(QPointF(first.toInt(), afterFirst.toInt()));
        pass({});
    } else if (command == "type") {
        typeInto(first, afterFirst);
    } else if (command == "choose") {
        choose(first, afterFirst);
    } else if (line == "key space") {
        type(" ");
        pass({});
    } else if (command == "shot") {
        scene::captureScreen(rest.toStdString());
    } else if (command == "resize") {
        // A missing or unreadable number becomes 0, which resize rejects.
        resize(first.toInt(), afterFirst.toInt());
    } else if (command == "ad-faults") {
        setAdFaults(rest.split(' '));
    } else {
        expect(false, "unknown command: " + line);
    }
    return {};
}

void Driver::pass(scene::Duration span)
{
    // The body runs at least once, so even an empty span gives the scene a frame in which to react
    // to a tap. A span of 50 ms runs as frames of 20, 20 and 10.
    do {
        const scene::Duration frame = std::min(span, FrameLength);
        span -= frame;
        now_ += frame;
        stage_.runFrame(frame);
        QCoreApplication::sendPostedEvents(); // animations begin and end by these
    } while (span > scene::Duration::zero());

    // Animations move once, straight to the final time, and not with each frame. This has to
    // follow the loop, because elapsed reads now_.
    if (isRunning())
        advance();
    QCoreApplication::processEvents();
    // Deferred deletions need this explicit call, since processEvents leaves them queued outside a
    // running event loop. Deleted items could otherwise still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QJsonObject Driver::get(const QString& name)
{
    const QList<QQuickItem*> matches = matchesOf(name);
    if (matches.isEmpty())
        return {{"count", 0}, {"text", ""}, {"shown", false}, {"enabled", false}};

    // When several items match, the last one is described, and count tells how many there were.
    const QQuickItem& item = *matches.last();
    // Items without a text property, such as a combo box, report their current choice instead.
    const QVariant text = item.property("text");
    return {{"count", matches.size()},
            {"text", (text.isValid() ? text : item.property("currentText")).toString()},
            {"shown", isShown(item)},
            {"enabled", item.isEnabled()}};
}

void Driver::advanceBy(const QString& seconds)
{
    bool isNumber = false;
    const double count = seconds.toDouble(&isNumber);
    expect(isNumber && count >= 0 && count <= LongestAdvance, "advance needs a number of seconds");
    pass(scene::seconds(count).span);
}

void Driver::tapOn(const QString& name)
{
    tap(shownItem(name));
    pass({});
}

void Driver::typeInto(const QString& name, const QString& text)
{
    const QQuickItem& field = shownItem(name);
    // A label has text too, but only an input has a cursor position.
    expect(field.property("cursorPosition").isValid(), name + " is not a text field");
    tap(field);
    if (field.hasActiveFocus()) { // not if it is disabled or covered
        // Selecting and deleting the old content makes the new text replace it and not add to it.
        press(Qt::Key_A, {}, Qt::ControlModifier);
        press(Qt::Key_Backspace);
        type(text);
    }
    pass({});
}

void Driver::choose(const QString& name, const QString& index)
{
    QQuickItem& list = shownItem(name);
    bool isNumber = false;
    const int option = index.toInt(&isNumber);
    // Options count from 0, so a list of three takes 0 to 2.
    expect(isNumber && option >= 0 && option < list.property("count").toInt(),
           name + " has no option " + index);
    tap(list);
    // If the tap didn't open the list, the choice is skipped without an error.
    if (auto* options = list.property("popup").value<QObject*>(); options->property("visible").toBool()) {
        // The popup has to be laid out before its rows exist and can be looked up.
        draw();
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(options->property("contentItem").value<QObject*>(), "itemAtIndex",
                                  Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, option));
        // The lookup gives null for a row that the list hasn't created, such as one scrolled far
        // out of view.
        expect(row != nullptr, name + " doesn't show option " + index);
        tap(*row);
    }
    pass({});
}

} // namespace driver
