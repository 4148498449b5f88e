// The promises of the scene layer, on templates of a few lines.

#include "Platform/Core/Files.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Internal/World.h"
#include "Platform/Scene/Screen.h"
#include "Platform/Scene/Stage.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Hands.h"
#include "Tests/Driver/Names.h"
#include "Tests/Support/TempFolder.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <gmock/gmock.h>

// A statically linked QML plugin has to be named in the program, or the templates' import of
// Platform.Scene would fail.
Q_IMPORT_QML_PLUGIN(Platform_ScenePlugin)

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A script that exposes its bound controls to the tests. Its instance is set in start(), so it is
// empty before that, and again once the object is destroyed.
struct Probe : scene::Component {
    static inline scene::Ref<Probe> instance;

    void bind(scene::Fields& fields) override
    {
        fields.bind("button", button);
        fields.bind("field", field);
        fields.bind("label", label);
    }
    void start() override { instance = this; }
    // Asked once in each update, so it counts the frames in which the key went down, not the key
    // events.
    void update() override { spaces += scene::keyWentDown(scene::Key::Space) ? 1 : 0; }

    scene::Button button;
    scene::InputField field;
    scene::Label label;
    int spaces = 0;
};

// The keys of fields must be just the names that Probe::bind() asks for: a missing or an extra one
// is a SceneError.
constexpr std::string_view Controls = R"(
    T.Button { id: button; width: 50; height: 50 }
    T.TextField { id: field; x: 60; width: 50; height: 50 }
    Text { id: label }
    Script { name: "Probe"; fields: ({ button: button, field: field, label: label }) })";

// Has no end of its own and runs until its component is gone. The count is a reference and must
// outlive the routine.
scene::Routine countSeconds(int& count)
{
    while (true) {
        co_await scene::seconds(1);
        ++count;
    }
}

// The answer is taken by value, so the routine holds its own while it waits; kept must outlive the
// routine.
scene::Routine keepAnswer(core::Answer<int> answer, int& kept)
{
    kept = co_await answer;
}

// Gives each test its own application, stage and template folder, with the Controls template
// already written.
class Scene : public testing::Test {
protected:
    Scene()
    {
        scene::registerScript<Probe>("Probe");
        write("Controls", Controls);
        scene::World::get().window().show();
        QCoreApplication::processEvents();
    }

    void write(const std::string& name, std::string_view body) const
    {
        // The body lands inside the root Item, so an id at its start names that Item, and T is the
        // prefix for the template controls.
        core::writeFile(folder.path() / (name + ".qml"),
                        "import QtQuick\nimport QtQuick.Templates as T\nimport Platform.Scene\nItem {\n" +
                            std::string(body) + "\n}");
    }

    static scene::Object create(const std::string& name)
    {
        return scene::Template::load(name).create(scene::root());
    }

    Probe& startedProbe()
    {
        // Creating isn't enough: the component starts with the next frame, and only then can the
        // instance be dereferenced. Advancing by 0 runs that frame without letting time pass.
        create("Controls");
        driver.run("advance 0");
        return *Probe::instance;
    }

    support::TempFolder folder;
    // The order of these members matters. The platform must be set before the application reads
    // it, the application must exist before the stage, and the stage before its driver.
    bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // A member, because QGuiApplication keeps a reference to the count for its whole life.
    int argumentCount = 0;
    QGuiApplication application{argumentCount, nullptr};
    scene::Stage stage{{"", "", folder.path(), {200, 100}, {1, 1}}};
    driver::Driver driver{stage};
};

TEST_F(Scene, AComponentStartsAfterItsCreatorAndBeforeItIsDrawn)
{
    create("Controls");
    // The creator can therefore still set the component up before its start() runs.
    EXPECT_FALSE(Probe::instance);
    driver::draw();
    EXPECT_TRUE(Probe::instance);
}

TEST_F(Scene, AFaultyTemplateFailsLoudly)
{
    // The misspelt buton is an unknown field and also leaves button unset; the missing one is what
    // must be reported.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"(Script { name: "Prob" })", "no such script"},
        {R"(id: a; Script { name: "Probe"; fields: ({ buton: a, field: a, label: a }) })",
         "button is missing"},
        {R"(id: a; Script { name: "Probe"; fields: ({ button: a, field: a, label: a, b: a }) })",
         "no field b"},
        {"Nonsense {}", "Nonsense"},
    };
    // All are written first: the QML engine looks at the folder only once.
    const auto nameOf = [](std::size_t index) { return "Faulty" + std::to_string(index); };
    for (std::size_t i = 0; i < cases.size(); ++i)
        write(nameOf(i), cases[i].first);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_THAT([&] { create(nameOf(i)); },
                    testing::ThrowsMessage<scene::SceneError>(HasSubstr(cases[i].second)));
    EXPECT_THROW(create("Missing"), scene::SceneError);
}

TEST_F(Scene, AHandlerMayDestroyItsOwnScreenAndWhatItThrowsIsLogged)
{
    Probe& probe = startedProbe();
    int seconds = 0;
    probe.startRoutine(countSeconds(seconds));
    // The references must read as empty at once, while the handler of the destroyed object is
    // still running.
    probe.button.onClick(&probe, [&] {
        probe.object().destroy();
        EXPECT_FALSE(Probe::instance);
        EXPECT_FALSE(probe.label);
        // Uses the emptied reference on purpose: it throws, and the message must end up in the log
        // instead of the exception reaching the test.
        Probe::instance->label.setText("too late");
    });

    testing::internal::CaptureStderr();
    driver.run("tap Probe.button");
    // Five seconds would be counted here if the routine had outlived its component.
    driver.run("advance 5");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("uncaught in a handler of Probe"));
    EXPECT_EQ(seconds, 0);
}

TEST_F(Scene, OnlyALastingRoutineHearsAnAnswerAfterItsComponentIsGone)
{
    Probe& probe = startedProbe();
    core::Answer<int> answer;
    int owned = 0;
    int lasting = 0;
    probe.startRoutine(keepAnswer(answer, owned));
    probe.startLastingRoutine(keepAnswer(answer, lasting));
    // Both routines have been started by now, and the answer comes only after their component is
    // gone.
    probe.object().destroy();
    driver.run("advance 1");

    answer.succeed(7);
    driver.run("advance 0");
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(lasting, 7);
}

TEST_F(Scene, WaitsDoNotDriftAndAStallIsNotReplayed)
{
    int seconds = 0;
    startedProbe().startRoutine(countSeconds(seconds));
    // 1000 frames of 0.3 s make 300 s. The first wait ends in the fourth frame, at 1.2 s; if the
    // next were measured from there, each would take 1.2 s and the count would be 250.
    for (int frame = 0; frame < 1000; ++frame)
        stage.runFrame(300ms);
    EXPECT_EQ(seconds, 300);

    // A whole hour in one frame must not bring 3,600 more counts.
    stage.runFrame(1h);
    EXPECT_EQ(seconds, 300);
}

TEST_F(Scene, WhatIsScaledToZeroTakesNoTapsAndNoKeys)
{
    Probe& probe = startedProbe();
    int clicks = 0;
    probe.button.onClick(&probe, [&] { ++clicks; });
    driver.run("type Probe.field a");

    // The field has been typed in before it is hidden, and the b below names no target, so only
    // the hiding keeps it out.
    probe.object().setShown(false);
    driver::type("b");
    driver::tap(driver::itemNamed("Probe.button"));
    EXPECT_EQ(probe.field.text(), "a");
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scene, TheSpaceKeyIsTheGamesUnlessAFieldTakesIt)
{
    Probe& probe = startedProbe();
    int clicks = 0;
    probe.button.onClick(&probe, [&] { ++clicks; });

    // The space between a and b belongs to the text and must not reach the game.
    driver.run("type Probe.field a b");
    EXPECT_EQ(probe.spaces, 0);

    driver.run("tap Probe.button"); // which gives it the focus
    // A focused button would normally be clicked by the space key. The one click counted below is
    // the tap's.
    driver.run("key space");
    // The last argument marks this press as an automatic repeat, which must not count as a second
    // one.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
    QCoreApplication::sendEvent(&scene::World::get().window(), &held);
    driver.run("advance 1");
    EXPECT_EQ(probe.spaces, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scene, AHeldKeyGoesDownOnceEvenIfItsRepeatsAreNotMarked)
{
    const Probe& probe = startedProbe();
    const auto report = [&](QEvent::Type type, quint64 milliseconds) {
        // The repeat flag keeps its default of false, so only the timestamps can give a repeat
        // away.
        QKeyEvent event(type, Qt::Key_Space, {}, " ");
        event.setTimestamp(milliseconds);
        QCoreApplication::sendEvent(&scene::World::get().window(), &event);
        // A frame after each event lets update() see the state in between; otherwise a release and
        // the press after it would share one frame.
        driver.run("advance 0");
    };
    report(QEvent::KeyPress, 1000);
    // A release and a press at the same millisecond are a repeat of the held key.
    for (const quint64 repeat : {1660, 1700}) {
        report(QEvent::KeyRelease, repeat);
        report(QEvent::KeyPress, repeat);
    }
    EXPECT_EQ(probe.spaces, 1);

    // These are 30 ms apart, so the key really was let go and pressed again.
    report(QEvent::KeyRelease, 1720);
    report(QEvent::KeyPress, 1750);
    EXPECT_EQ(probe.spaces, 2);
}

TEST_F(Scene, ALabelNeverShowsMarkup)
{
    startedProbe().label.setText("<b></b>");
    // Read as markup, the text would be an empty bold run without width; shown as it stands, it
    // has one.
    EXPECT_GT(driver::itemNamed("Probe.label").implicitWidth(), 0);
}

TEST_F(Scene, TheCaretStaysAmongTheSameDigits)
{
    Probe& probe = startedProbe();
    driver.run("type Probe.field 19,234");
    // Four steps back from the end of 19,234 put the caret behind the 9, with two digits before
    // it.
    for (int step = 0; step < 4; ++step)
        driver::press(Qt::Key_Left);

    probe.field.setTextKeepingCaret("1,9,2,3,4");
    driver::type("x");
    // Two digits still precede the caret, now at index 3. Had it stayed at index 2, the x would
    // stand before the 9.
    EXPECT_EQ(probe.field.text(), "1,9x,2,3,4");
}

} // namespace
