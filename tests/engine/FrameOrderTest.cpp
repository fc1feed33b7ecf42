// The order of one frame, as the game relies on it.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

// Starts a routine on its first frame that notes when it resumes.
class RoutineRecorder : public Recorder {
protected:
    void start() override {
        Recorder::start();
        startRoutine(waitThenNote());
    }
    Routine waitThenNote() {
        note("routine-begin");
        co_await WaitSeconds{0.0f};
        note("routine-resumed");
    }
};

TEST(FrameOrder, OneFrameRunsThePhasesInOrder) {
    std::vector<std::string> journal;
    TestEngine t;
    auto obj = t->createObject("A");
    auto rec = obj->addComponent<RoutineRecorder>();
    rec->journal = &journal;
    journal.clear();  // the component was added before the journal was attached

    // 1/60 s holds four physics steps of 1/240 s.
    t.frames(1);
    EXPECT_THAT(journal,
                ElementsAre("A.start", "A.routine-begin", "A.fixedUpdate", "A.fixedUpdate", "A.fixedUpdate",
                            "A.fixedUpdate", "A.update", "A.lateUpdate", "A.onGui"));
    journal.clear();
    t.frames(1);
    EXPECT_THAT(journal, ElementsAre("A.fixedUpdate", "A.fixedUpdate", "A.fixedUpdate", "A.fixedUpdate",
                                     "A.update", "A.routine-resumed", "A.lateUpdate", "A.onGui"));
    journal.clear();
    t->destroy(*obj);
    t.frames(1);
    // Destruction comes at the end of the frame: the object still ran its frame, then left.
    EXPECT_THAT(journal, ElementsAre("A.fixedUpdate", "A.fixedUpdate", "A.fixedUpdate", "A.fixedUpdate",
                                     "A.update", "A.lateUpdate", "A.onGui", "A.onDisable", "A.onDestroy"));
}

// Instantiates a template from update(); the new object must be live before instantiate returns.
class Spawner : public Recorder {
public:
    Ref<GameObject> spawned;

protected:
    void update() override {
        if (spawned) return;
        spawned = world().instantiate("Thing");
        if (auto* r = spawned->getComponent<Recorder>().get()) r->journal = journal;
        note("spawned");
    }
};

TEST(FrameOrder, InstantiatedObjectsAreEnabledAtOnceAndStartNextFrame) {
    ComponentRegistry reg;
    reg.add<Recorder>("Recorder");
    std::vector<std::string> journal;
    TestEngine t(std::move(reg));
    t.dir.write("content/templates/Thing.json",
                R"({"name": "Thing", "components": [{"type": "Recorder", "tag": "T"}]})");
    auto obj = t->createObject("S");
    obj->addComponent<Spawner>()->journal = &journal;

    t.frames(1);
    // awake/onEnable ran inside instantiate (before the journal was attached); the new component
    // joins the per-frame hooks only after its first frame, at the start of the next one.
    EXPECT_THAT(journal, ElementsAre("S.start", "S.fixedUpdate", "S.fixedUpdate", "S.fixedUpdate",
                                     "S.fixedUpdate", "S.spawned", "S.lateUpdate", "S.onGui"));
    journal.clear();
    t.frames(1, 1.0f / 240.0f);
    EXPECT_THAT(journal, ElementsAre("T.start", "S.fixedUpdate", "T.fixedUpdate", "T.update", "S.lateUpdate",
                                     "T.lateUpdate", "S.onGui", "T.onGui"));
}

// A component waiting for its first frame gets it on the first frame it runs, however long after the
// scene last changed; one that has had it never gets another.
TEST(FrameOrder, FirstFrameComesOnceWhenAComponentFirstRuns) {
    std::vector<std::string> journal;
    TestEngine t;
    auto a = t->createObject("A");
    a->addComponent<Recorder>()->journal = &journal;
    auto b = t->createObject("B");
    b->setActive(false);
    b->addComponent<Recorder>()->journal = &journal;
    t.frames(3);
    a->setActive(false);
    a->setActive(true);
    b->setActive(true);
    journal.clear();
    t.frames(2);
    EXPECT_EQ(journal.front(), "B.start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.start"), 0);
}

// Uses only the late update and leaves the other frame hooks as the base class has them.
class LateOnly : public Component {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void lateUpdate() override { journal->push_back(gameObject().name() + ".lateUpdate"); }
};

// Hooks a component leaves empty stop being called; the others keep their order, across a
// component added later and one disabled and enabled again.
TEST(FrameOrder, HooksLeftEmptyDropOutAndTheRestKeepTheirOrder) {
    std::vector<std::string> journal;
    TestEngine t;
    t->createObject("A")->addComponent<Recorder>()->journal = &journal;
    auto late = t->createObject("B")->addComponent<LateOnly>();
    late->journal = &journal;
    t.frames(2, 1.0f / 240.0f);
    t->createObject("C")->addComponent<Recorder>()->journal = &journal;
    t.frames(2, 1.0f / 240.0f);
    late->setEnabled(false);
    t.frames(1, 1.0f / 240.0f);
    late->setEnabled(true);
    journal.clear();
    t.frames(1, 1.0f / 240.0f);
    EXPECT_THAT(journal, ElementsAre("A.fixedUpdate", "C.fixedUpdate", "A.update", "C.update", "A.lateUpdate",
                                     "B.lateUpdate", "C.lateUpdate", "A.onGui", "C.onGui"));
}

// Leaves every frame hook in its second update.
class Leaver : public Recorder {
protected:
    void update() override {
        Recorder::update();
        if (++m_updates == 2) leaveFrameHooks();
    }

private:
    int m_updates = 0;
};

// A component that leaves its frame hooks gets none of them from then on, the later hooks of that
// very frame included, while the others keep theirs in their order.
TEST(FrameOrder, HooksLeftInAnUpdateStopAtOnce) {
    std::vector<std::string> journal;
    TestEngine t;
    t->createObject("A")->addComponent<Recorder>()->journal = &journal;
    t->createObject("L")->addComponent<Leaver>()->journal = &journal;
    t->createObject("C")->addComponent<Recorder>()->journal = &journal;
    t.frames(1, 1.0f / 240.0f);
    journal.clear();
    t.frames(1, 1.0f / 240.0f);
    EXPECT_THAT(journal,
                ElementsAre("A.fixedUpdate", "L.fixedUpdate", "C.fixedUpdate", "A.update", "L.update",
                            "C.update", "A.lateUpdate", "C.lateUpdate", "A.onGui", "C.onGui"));
    journal.clear();
    t.frames(2, 1.0f / 240.0f);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& s) { return s[0] == 'L'; }),
              0);
    EXPECT_EQ(journal.size(), 16u);
}

TEST(FrameOrder, TimeScaleZeroRunsNoPhysicsSteps) {
    std::vector<std::string> journal;
    TestEngine t;
    auto rec = t->createObject("A")->addComponent<Recorder>();
    rec->journal = &journal;
    t.frames(1);
    journal.clear();
    t->time().setTimeScale(0.0f);
    t.frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.fixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.update"), 3);
    EXPECT_FLOAT_EQ(t->time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(t->time().unscaledDeltaTime(), 1.0f / 60.0f);
}

}  // namespace
}  // namespace Baizora::test
