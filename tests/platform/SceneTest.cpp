/*
 * Checks the order in which a scene drives its components, that errors in them are logged without
 * stopping the rest, and how timed tasks end. Recorder writes its calls into a list that the test
 * owns, and TestScene supplies the scene, moves its time and gathers the logged errors. A last
 * test covers the filling of text templates.
 */
#include <gmock/gmock.h>

#include "platform/scene/Component.h"
#include "support/TestScene.h"

using testing::ElementsAre;

namespace {

// Q_OBJECT in a source file is why the moc output is included at the end.
class Recorder : public Component, public Singleton<Recorder> {
    Q_OBJECT

public:
    // The list is not owned and must outlive the component, so tests declare it before the scene.
    Recorder(QString name, QStringList* calls) : name(std::move(name)), calls(calls) {}
    void Awake() override {
        *calls << name + " wakes";
        // The handler throws on purpose; connecting through On is what turns the exception into a
        // logged error.
        On(this, &Recorder::Poked, [] { throw std::runtime_error("handler failed"); });
    }
    void Start() override { *calls << name + " starts"; }
    void Update() override {
        *calls << name + " steps";
        // The step is noted before the throw, so the list shows that it was reached.
        if (name == "faulty")
            throw std::runtime_error("step failed");
    }

signals:
    void Poked(int times);

private:
    QString name;
    QStringList* calls;
};

TEST(Scene, WakesAllThenStartsAllThenStepsInOrderAndOutlivesErrors) {
    QStringList calls;
    TestScene scene;
    auto* faulty = scene->Add<Recorder>("faulty", &calls);
    scene->Add<Recorder>("sound", &calls);
    scene.Frame();
    // Must return normally, although the handler behind the signal throws.
    emit faulty->Poked(1);

    EXPECT_EQ(calls.join(", "), "faulty wakes, sound wakes, faulty starts, sound starts, faulty steps, sound steps");
    EXPECT_THAT(scene.errors, ElementsAre("VelmorrinV2: Scene exception: step failed",
                                          "VelmorrinV2: Handler exception: handler failed"));
}

TEST(Scene, InstanceFollowsTheComponentsLifeAndNamesAMissingOne) {
    QStringList calls;
    TestScene scene;
    auto* recorder = scene.Add<Recorder>("one", &calls);
    EXPECT_EQ(Recorder::Instance(), recorder);

    // Deleted behind the scene's back, so Instance has to notice by itself. Asking for the missing
    // one logs an error that names the class.
    delete recorder;
    EXPECT_EQ(Recorder::Instance(), nullptr);
    ASSERT_EQ(scene.errors.size(), 1);
    EXPECT_TRUE(scene.errors[0].contains("Recorder"));
}

TEST(Scene, StaticStateStartsAfresh) {
    TestScene scene;
    // Static hands out one object for each type, kept with the scene, so a reset must give a new
    // one.
    scene->Static<QStringList>() << "left over";
    scene.Reset();
    EXPECT_TRUE(scene->Static<QStringList>().isEmpty());
}

TEST(Timeline, ATweenEndsOnOneAndThenCompletes) {
    TestScene scene;
    QObject owner;
    std::vector<float> seen;
    const Task task = scene->Tasks().Tween(
        1, QEasingCurve::Linear, &owner, [&](float progress) { seen.push_back(progress); },
        [&] { seen.push_back(-1); });
    for (int frame = 0; frame < 4; ++frame)
        scene->Step(0.375);

    EXPECT_THAT(seen, ElementsAre(0.375f, 0.75f, 1.0f, -1.0f));
    EXPECT_FALSE(task.IsRunning());
}

TEST(Timeline, AWaitEndsSilentlyWhenCancelledOrOrphaned) {
    TestScene scene;
    QObject owner;
    auto shortLived = std::make_unique<QObject>();
    QStringList ran;
    scene->Tasks().After(1, &owner, [&] { ran << "kept"; });
    scene->Tasks().After(1, &owner, [&] { ran << "cancelled"; }).Cancel();
    scene->Tasks().After(1, shortLived.get(), [&] { ran << "orphaned"; });
    // The owner goes before the time is up, and its callback must go with it.
    shortLived.reset();

    scene.Wait(0.9);
    EXPECT_TRUE(ran.isEmpty());
    scene.Wait(0.1);
    EXPECT_THAT(ran, ElementsAre("kept"));
}

TEST(Format, AValueIsNeverTakenForAPlaceholder) {
    // Values are put in by a single pass. Were the result searched again, the inserted {1} would
    // be replaced by the second value too.
    EXPECT_EQ(Format(QString("{0} beat {1}"), QString("{1}"), QString("Åsa")), "{1} beat Åsa");
    EXPECT_EQ(Fill("_A_ and _B_", {{"_A_", "_B_"}, {"_B_", "two"}}), "_B_ and two");
}

}  // namespace

#include "SceneTest.moc"
