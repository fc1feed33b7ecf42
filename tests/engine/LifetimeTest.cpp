// Activation, destruction and the weak handles that must see it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

class Base : public Component {};
class Derived : public Base {};

TEST(Lifetime, DestroyedObjectIsAbsentToEveryHolderAfterTheFrame) {
    TestEngine t;
    auto obj = t->createObject("Ball1");
    auto child = t->createObject("Shadow", &obj->transform());
    Ref<Base> comp = obj->addComponent<Derived>();
    Ref<GameObject> byFind = t->find("Ball1");
    std::vector<Ref<Base>> held{comp, child->addComponent<Base>()};

    t->destroy(*obj);
    // Still there for the rest of the frame.
    EXPECT_TRUE(obj && comp && byFind && child);
    const Ref<Base> upcast = comp.as<Derived>();
    EXPECT_EQ(upcast.get(), comp.get());
    t.frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(byFind);
    EXPECT_FALSE(child);  // children go with their parent
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(upcast.get(), nullptr);
    EXPECT_EQ(held[1].get(), nullptr);
    int visited = 0;
    for (auto& h : held)
        if (h) ++visited;  // the loops of the game skip absent entries like this
    EXPECT_EQ(visited, 0);
    EXPECT_FALSE(t->find("Ball1"));
    EXPECT_TRUE(t->findAll<Base>().empty());
}

TEST(Lifetime, ActivationEnablesAndDisablesComponentsOfTheSubtree) {
    std::vector<std::string> journal;
    TestEngine t;
    auto parent = t->createObject("P");
    auto child = t->createObject("C", &parent->transform());
    auto inactive = t->createObject("I");
    inactive->setActive(false);
    for (auto* o : {parent.get(), child.get(), inactive.get()})
        o->addComponent<Recorder>()->journal = &journal;
    EXPECT_THAT(journal, ElementsAre());  // the journal was attached after awake/onEnable
    journal.clear();

    parent->setActive(false);
    EXPECT_THAT(journal, ElementsAre("P.onDisable", "C.onDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    journal.clear();
    parent->setActive(true);
    inactive->setActive(true);  // first activation wakes it
    EXPECT_THAT(journal, ElementsAre("P.onEnable", "C.onEnable", "I.awake", "I.onEnable"));
    journal.clear();
    child->getComponent<Recorder>()->setEnabled(false);
    EXPECT_THAT(journal, ElementsAre("C.onDisable"));
    journal.clear();
    t->destroy(*parent);
    t.frames(1);
    // A disabled component is not disabled twice on destruction.
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"P.onDisable", "P.onDestroy", "C.onDestroy"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.onDisable"), 0);
}

TEST(Lifetime, QueriesFindActiveComponentsOfDerivedTypes) {
    TestEngine t;
    auto a = t->createObject("A");
    a->addComponent<Derived>();
    auto b = t->createObject("B");
    b->addComponent<Base>();
    auto hidden = t->createObject("Hidden", &a->transform());
    hidden->addComponent<Derived>();
    hidden->setActive(false);

    EXPECT_EQ(t->findAll<Base>().size(), 2u);
    EXPECT_EQ(t->findAll<Derived>().size(), 1u);
    EXPECT_EQ(&t->findFirst<Base>()->gameObject(), a.get());
    EXPECT_EQ(a->getComponentsInChildren<Base>().size(), 1u);
    EXPECT_EQ(a->getComponentsInChildren<Base>(true).size(), 2u);
    EXPECT_TRUE(t->find("A/Hidden"));
    EXPECT_FALSE(t->find("B/Hidden"));
    EXPECT_FALSE(b->getComponent<Derived>());
}

// Queries keep per-type lists between scene changes: each change must show in the next query, in
// creation order, and a list kept for a type must not keep a destroyed component alive.
TEST(Lifetime, QueriesFollowTheSceneAsItChanges) {
    TestEngine t;
    auto a = t->createObject("A");
    a->addComponent<Base>();
    auto b = t->createObject("B");
    ASSERT_EQ(t->findAll<Derived>().size(), 0u);
    ASSERT_EQ(t->findAll<Base>().size(), 1u);

    Ref<Derived> added = b->addComponent<Derived>();
    auto names = [&] {
        std::vector<std::string> out;
        for (const Ref<Base>& c : t->findAll<Base>()) out.push_back(c->gameObject().name());
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("A", "B"));
    EXPECT_EQ(t->findFirst<Derived>(), added);

    a->setActive(false);
    EXPECT_THAT(names(), ElementsAre("B"));
    a->setActive(true);
    auto c = t->createObject("C");
    c->addComponent<Derived>();
    EXPECT_THAT(names(), ElementsAre("A", "B", "C"));

    t->destroy(*b);
    t.frames(1);
    EXPECT_FALSE(added);
    EXPECT_THAT(names(), ElementsAre("A", "C"));
    EXPECT_EQ(&t->findFirst<Derived>()->gameObject(), c.get());
}

// Destroys another object from update(): the loop that runs this frame must not trip over it.
class Destroyer : public Component {
public:
    Ref<GameObject> victim;

protected:
    void update() override {
        if (auto* v = victim.get()) world().destroy(*v);
    }
};

TEST(Lifetime, DestructionDuringAFrameIsSafeForTheLoop) {
    std::vector<std::string> journal;
    TestEngine t;
    auto killer = t->createObject("K");
    auto victim = t->createObject("V");
    victim->addComponent<Recorder>()->journal = &journal;
    killer->addComponent<Destroyer>()->victim = victim;
    t.frames(2);
    EXPECT_FALSE(victim);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "V.update"), 1);  // ran in its last frame
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "V.onDestroy"), 1);
}

}  // namespace
}  // namespace Baizora::test
