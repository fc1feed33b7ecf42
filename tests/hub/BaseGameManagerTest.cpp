// The event hub: subscription order, duplicates, changes during a raise, the turn query, and
// lists left clean by a scene load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "game/hub/BaseGameManager.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;
using Hub = BaseGameManager;

// Handlers that record their calls are subscribed to the static event hub, events are raised, and
// the shared list of calls shows which handlers ran and in what order. The hub's lists belong to
// no single test, so a test has to unsubscribe its handlers or shut its engine down before the
// fixture counts what is left. Plain structs subscribe by hand, while the component further down
// does so through its enable hook, which brings scene loads and activation into play.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    bool answer = false;
    void onFoul(const std::string& text) { calls->push_back(name + ":" + text); }
    void onOther(const std::string& text) { calls->push_back(name + "-other:" + text); }
    bool onIsMyTurn(int) {
        calls->push_back(name);
        return answer;
    }
};

class HubTest : public ::testing::Test {
protected:
    // The test body's locals are already destroyed here, so a handler still listed would point at
    // a dead object and a later test's raise would call it.
    void TearDown() override { EXPECT_EQ(Hub::subscriberCount(), 0u) << "a test left handlers behind"; }
    std::vector<std::string> calls;
};

TEST_F(HubTest, RaiseWithNoSubscribersDoesNothingAndTheTurnQueryIsFalse) {
    Hub::foul("");
    EXPECT_FALSE(Hub::isMyTurn(0));
}

TEST_F(HubTest, DoubleSubscriptionRunsTwiceAndOneUnsubscribeRemovesTheLaterOne) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    Hub::onFoul.subscribe<&Listener::onFoul>(&a);
    Hub::onFoul.subscribe<&Listener::onFoul>(&b);
    Hub::onFoul.subscribe<&Listener::onFoul>(&a);
    Hub::foul("x");
    EXPECT_THAT(calls, ElementsAre("a:x", "b:x", "a:x"));

    calls.clear();
    // The list is a, b, a and the last match goes, leaving a, b. Removing the first match instead
    // would leave b, a and reverse the calls expected below.
    Hub::onFoul.unsubscribe<&Listener::onFoul>(&a);
    Hub::foul("y");
    EXPECT_THAT(calls, ElementsAre("a:y", "b:y"));  // the earlier a keeps its place before b

    // Another function of the same target, or a handler never added, changes nothing.
    Hub::onFoul.unsubscribe<&Listener::onOther>(&a);
    Listener stranger{&calls, "s"};
    Hub::onFoul.unsubscribe<&Listener::onFoul>(&stranger);
    EXPECT_EQ(Hub::onFoul.size(), 2u);

    Hub::onFoul.unsubscribe<&Listener::onFoul>(&a);
    Hub::onFoul.unsubscribe<&Listener::onFoul>(&b);
    EXPECT_FALSE(Hub::onFoul.snapshot());  // no subscribers: no list at all
}

// Removes its partner and adds a newcomer while the raise runs.
struct Meddler {
    std::vector<std::string>* calls;
    Listener* victim;
    Listener* newcomer;
    void onFoul(const std::string&) {
        calls->push_back("meddler");
        Hub::onFoul.unsubscribe<&Listener::onFoul>(victim);
        Hub::onFoul.subscribe<&Listener::onFoul>(newcomer);
    }
};

TEST_F(HubTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Listener victim{&calls, "victim"}, newcomer{&calls, "new"};
    Meddler m{&calls, &victim, &newcomer};
    Hub::onFoul.subscribe<&Meddler::onFoul>(&m);
    Hub::onFoul.subscribe<&Listener::onFoul>(&victim);
    Hub::foul("1");
    EXPECT_THAT(calls, ElementsAre("meddler", "victim:1"));  // removed, but its turn had not come yet
    calls.clear();
    // If the meddler stayed, the second raise would make it subscribe the newcomer a second time.
    Hub::onFoul.unsubscribe<&Meddler::onFoul>(&m);
    Hub::foul("2");
    EXPECT_THAT(calls, ElementsAre("new:2"));
    Hub::onFoul.unsubscribe<&Listener::onFoul>(&newcomer);
}

TEST_F(HubTest, TurnQueryAnswersWithTheLastSubscribedHandler) {
    Listener yes{&calls, "yes", true}, no{&calls, "no", false};
    Hub::onIsMyTurn.subscribe<&Listener::onIsMyTurn>(&yes);
    Hub::onIsMyTurn.subscribe<&Listener::onIsMyTurn>(&no);
    // The answers are true, then false, and the later one stands: the results are not combined
    // with "or".
    EXPECT_FALSE(Hub::isMyTurn(1));
    EXPECT_THAT(calls, ElementsAre("yes", "no"));  // every handler runs
    Hub::onIsMyTurn.unsubscribe<&Listener::onIsMyTurn>(&no);
    EXPECT_TRUE(Hub::isMyTurn(1));
    Hub::onIsMyTurn.unsubscribe<&Listener::onIsMyTurn>(&yes);
}

TEST_F(HubTest, ConcurrentSubscribersAreNeverLost) {
    constexpr int kThreads = 8, kEach = 200;
    // All the listeners exist before a thread starts and the vectors never grow afterwards, so the
    // addresses handed to the hub stay valid. Each thread works on its own row; only the hub's
    // list is contended.
    std::vector<std::vector<Listener>> listeners(kThreads,
                                                 std::vector<Listener>(kEach, Listener{&calls, ""}));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (auto& l : listeners[static_cast<std::size_t>(t)])
                Hub::onFoul.subscribe<&Listener::onFoul>(&l);
        });
    for (auto& th : threads) th.join();
    // 8 threads with 200 listeners each must give 1600 entries; two subscribers overwriting each
    // other's change would leave fewer.
    EXPECT_EQ(Hub::onFoul.size(), static_cast<std::size_t>(kThreads * kEach));
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (auto& l : listeners[static_cast<std::size_t>(t)])
                Hub::onFoul.unsubscribe<&Listener::onFoul>(&l);
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(Hub::onFoul.size(), 0u);
}

// Subscribes while enabled, as every listening component of the game does.
class FoulListener : public Component {
public:
    // Stays null for components built from a scene file until the test sets it, so the handler has
    // to check it first.
    std::vector<std::string>* calls = nullptr;
    void onFoul(const std::string& text) {
        if (calls) calls->push_back(gameObject().name() + ":" + text);
    }

protected:
    // No matching unsubscribe is written here: subscriptions made through this helper are dropped
    // when the component is disabled, which the last test relies on.
    void onEnable() override { subscribe<&FoulListener::onFoul>(Hub::onFoul); }
};

TEST_F(HubTest, SceneLoadLeavesOnlyTheNewSceneSubscribed) {
    ComponentRegistry reg;
    reg.add<FoulListener>("FoulListener");
    TestEngine t(std::move(reg));
    t.dir.write("content/scenes/1.json",
                R"({"objects": [{"name": "Old", "components": [{"type": "FoulListener"}]},
                                                          {"name": "Off", "active": false, "components": [{"type": "FoulListener"}]}]})");
    t.dir.write("content/scenes/2.json",
                R"({"objects": [{"name": "New", "components": [{"type": "FoulListener"}]}]})");
    ASSERT_FALSE(t->loadSceneNow(1));
    EXPECT_EQ(Hub::onFoul.size(), 1u);  // an inactive object does not listen
    // This only requests the load; the frame run next carries it out, so the count must not be
    // checked before then.
    t->loadScene(2);
    t.frames(1);
    ASSERT_EQ(Hub::onFoul.size(), 1u);
    // The pointer is set after the load, on the new scene's component. The count of 1 above is
    // what shows that the old one is gone, since its null pointer would keep it silent.
    t->findFirst<FoulListener>()->calls = &calls;
    Hub::foul("late");
    EXPECT_THAT(calls, ElementsAre("New:late"));
    t.engine.reset();  // shutting the engine down disables everything
}

TEST_F(HubTest, DisablingUndoesEverySubscriptionAndEnablingMakesThemOnceMore) {
    TestEngine t;
    // The component is enabled as soon as it is added: the count is already 1 without a frame
    // having run.
    auto listener = t->createObject("L")->addComponent<FoulListener>();
    listener->calls = &calls;
    EXPECT_EQ(Hub::onFoul.size(), 1u);
    listener->setEnabled(false);
    EXPECT_EQ(Hub::subscriberCount(), 0u);
    listener->setEnabled(true);
    // Switching the object off and on disables and enables the component as well, a second route
    // to the same hooks. With the first add that makes three enables, so subscriptions that were
    // not undone would record "L:once" three times.
    listener->gameObject().setActive(false);
    listener->gameObject().setActive(true);
    Hub::foul("once");
    EXPECT_THAT(calls, ElementsAre("L:once"));  // one handler, however often it was re-enabled
    t.engine.reset();
}

}  // namespace
}  // namespace Baizora::test
