/*
 * Turns what is raised on the static events of BaseGameManager into a list of text entries that a
 * test can query afterwards. Constructing a journal subscribes one private handler per event; each
 * handler renders its arguments as text and hands them to note, which appends to the one shared
 * vector. The queries scan that vector from the front, so answers come in the order the handlers
 * ran. A test can empty it between phases to count only what follows.
 */
#pragma once
// Notes every one of the hub's twenty events for the length of a test, in order, as lines of the
// raise's name and its arguments: "playersTurn:1", "showTitleCard:P1 turn!", "ballStopped",
// "ballEnterPocket:TopSide:Ball3:on table", "whiteBallHitBall:false:Ball1", "buttonPress:Pause".
// The query isMyTurn is noted too; the journal answers it first, so the game's own answer stands.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/hub/BaseGameManager.h"
#include "game/table/PoolBall.h"
#include "host/GameObject.h"
#include "host/Time.h"

namespace Baizora::test {

// The events belong to the class BaseGameManager and not to an engine, so a journal needs no
// engine to attach to. It listens from construction to destruction.
class HubJournal {
public:
    struct Entry {
        std::string event;  // the name of the hub's raise
        std::string args;   // its arguments joined by ':'; empty when it has none
        double time;        // game time of the raise (0 without a clock)
        // Without arguments there is no trailing colon, so a foul raised with an empty text reads
        // just "foul".
        std::string line() const { return args.empty() ? event : event + ":" + args; }
    };
    std::vector<Entry> entries;
    // Not owned, and read at each raise, so it must outlive the raises noted while it is set.
    // Entries noted before it was set keep time 0.
    const Time* clock = nullptr;

    HubJournal() {
        using H = BaseGameManager;
        // This handler returns a value, so its place among the listeners matters; the handlers
        // below return nothing and subscribe in the ordinary way.
        subscribeFirst<&HubJournal::isMyTurn>(H::onIsMyTurn);
        H::onBallStop.subscribe<&HubJournal::ballStopped>(this);
        H::onSpawnPlayers.subscribe<&HubJournal::spawnPlayers>(this);
        H::onConnect.subscribe<&HubJournal::connect>(this);
        H::onSetStripesOrSolids.subscribe<&HubJournal::setStripesOrSolids>(this);
        H::onFoul.subscribe<&HubJournal::foul>(this);
        H::onWhiteBallHitBall.subscribe<&HubJournal::whiteBallHitBall>(this);
        H::onBallHitBall.subscribe<&HubJournal::ballHitBall>(this);
        H::onBallHitWall.subscribe<&HubJournal::ballHitWall>(this);
        H::onButtonPress.subscribe<&HubJournal::buttonPress>(this);
        H::onSetActiveBall.subscribe<&HubJournal::setActiveBall>(this);
        H::onResetPlayer.subscribe<&HubJournal::resetPlayer>(this);
        H::onPlayerTurn.subscribe<&HubJournal::playersTurn>(this);
        H::onFireBall.subscribe<&HubJournal::fireBall>(this);
        H::onGameStart.subscribe<&HubJournal::startGame>(this);
        H::onShowTitleCard.subscribe<&HubJournal::showTitleCard>(this);
        H::onGamePause.subscribe<&HubJournal::pauseGame>(this);
        H::onGameOver.subscribe<&HubJournal::gameover>(this);
        H::onBallEnterPocket.subscribe<&HubJournal::ballEnterPocket>(this);
        H::onToggleAudio.subscribe<&HubJournal::toggleAudio>(this);
    }
    // The static events outlive the journal and hold its address, so each subscription made in the
    // constructor needs its match here; one left behind would call into a destroyed object.
    ~HubJournal() {
        using H = BaseGameManager;
        H::onIsMyTurn.unsubscribe<&HubJournal::isMyTurn>(this);
        H::onBallStop.unsubscribe<&HubJournal::ballStopped>(this);
        H::onSpawnPlayers.unsubscribe<&HubJournal::spawnPlayers>(this);
        H::onConnect.unsubscribe<&HubJournal::connect>(this);
        H::onSetStripesOrSolids.unsubscribe<&HubJournal::setStripesOrSolids>(this);
        H::onFoul.unsubscribe<&HubJournal::foul>(this);
        H::onWhiteBallHitBall.unsubscribe<&HubJournal::whiteBallHitBall>(this);
        H::onBallHitBall.unsubscribe<&HubJournal::ballHitBall>(this);
        H::onBallHitWall.unsubscribe<&HubJournal::ballHitWall>(this);
        H::onButtonPress.unsubscribe<&HubJournal::buttonPress>(this);
        H::onSetActiveBall.unsubscribe<&HubJournal::setActiveBall>(this);
        H::onResetPlayer.unsubscribe<&HubJournal::resetPlayer>(this);
        H::onPlayerTurn.unsubscribe<&HubJournal::playersTurn>(this);
        H::onFireBall.unsubscribe<&HubJournal::fireBall>(this);
        H::onGameStart.unsubscribe<&HubJournal::startGame>(this);
        H::onShowTitleCard.unsubscribe<&HubJournal::showTitleCard>(this);
        H::onGamePause.unsubscribe<&HubJournal::pauseGame>(this);
        H::onGameOver.unsubscribe<&HubJournal::gameover>(this);
        H::onBallEnterPocket.unsubscribe<&HubJournal::ballEnterPocket>(this);
        H::onToggleAudio.unsubscribe<&HubJournal::toggleAudio>(this);
    }
    // The subscriptions are bound to this object's address. A copy would hear nothing, yet its
    // destructor would still try to unsubscribe.
    HubJournal(const HubJournal&) = delete;
    HubJournal& operator=(const HubJournal&) = delete;

    // Every line in order, or only those of the named events.
    std::vector<std::string> lines(const std::vector<std::string_view>& events = {}) const {
        // The filter compares event names only: "buttonPress" selects "buttonPress:Go", but
        // passing "buttonPress:Go" selects nothing.
        std::vector<std::string> out;
        for (const Entry& e : entries)
            if (events.size() == 0 || std::find(events.begin(), events.end(), e.event) != events.end())
                out.push_back(e.line());
        return out;
    }
    // The arguments of each raise of one event, in order.
    std::vector<std::string> args(std::string_view event) const {
        // A raise without arguments adds an empty string, so the size of the result is the number
        // of raises.
        std::vector<std::string> out;
        for (const Entry& e : entries)
            if (e.event == event) out.push_back(e.args);
        return out;
    }
    std::vector<std::string> cards() const { return args("showTitleCard"); }
    // How many lines are exactly `line` ("playersTurn:1"), or are raises of the event `line` names.
    int count(std::string_view line) const {
        // Both comparisons are whole, not by prefix. After "playersTurn:1" and "playersTurn:2",
        // "playersTurn" counts 2 and "playersTurn:1" counts 1. An entry without arguments matches
        // both ways but still counts once.
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.event == line || e.line() == line;
        }));
    }
    // Game time of the first such line; -1 when there is none.
    double timeOf(std::string_view line) const {
        // Without a clock a match gives 0, which stays distinct from the -1 for no match.
        for (const Entry& e : entries)
            if (e.event == line || e.line() == line) return e.time;
        return -1.0;
    }
    // Subscriptions and clock stay, so noting goes on at once.
    void clear() { entries.clear(); }

private:
    // Appending may reallocate the vector, so a reference to an entry does not survive the next
    // raise.
    void note(std::string event, std::string args = {}) {
        entries.push_back({std::move(event), std::move(args), clock ? clock->time() : 0.0});
    }
    static std::string nameOf(const Component* c) { return c ? c->gameObject().name() : "none"; }
    static std::string flag(bool b) { return b ? "true" : "false"; }

    // Handlers already listening are moved behind the journal, keeping their order.
    template <auto Method, class Event>
    void subscribeFirst(Event& event) {
        // The list is taken before anything changes and may be null, hence the checks. With A and
        // B listening, both are removed, the journal subscribes, then A and B return: journal, A,
        // B.
        auto before = event.snapshot();
        if (before)
            for (auto& h : *before) event.unsubscribe(h);
        event.template subscribe<Method>(this);
        if (before)
            for (auto& h : *before) event.subscribe(h);
    }

    bool isMyTurn(int playerID) {
        note("isMyTurn", std::to_string(playerID));
        // A handler that runs later overrides this false; if the journal ran last, it would
        // replace the game's answer.
        return false;
    }
    void ballStopped() { note("ballStopped"); }
    void spawnPlayers(int humans, int computers) {
        note("spawnPlayers", std::to_string(humans) + ":" + std::to_string(computers));
    }
    void connect(bool offline, int level, int humans, int computers) {
        // An offline connect at level 1 with two humans and no computers gives "true:1:2:0".
        note("connect", flag(offline) + ":" + std::to_string(level) + ":" + std::to_string(humans) + ":" +
                            std::to_string(computers));
    }
    void setStripesOrSolids(int player, bool greater8) {
        note("setStripesOrSolids", std::to_string(player) + ":" + flag(greater8));
    }
    // The text goes in unescaped and may itself hold a ':', so arguments are best compared whole
    // and not split.
    void foul(const std::string& text) { note("foul", text); }
    void whiteBallHitBall(bool hitBall, Ref<PoolBall> ball) {
        note("whiteBallHitBall", flag(hitBall) + ":" + nameOf(ball.get()));
    }
    // The vector is dropped, so these lines are all alike and can only be counted, ordered or
    // timed.
    void ballHitBall(glm::vec3) { note("ballHitBall"); }
    void ballHitWall(glm::vec3) { note("ballHitWall"); }
    void buttonPress(const std::string& id) { note("buttonPress", id); }
    void setActiveBall(Ref<Transform> t) { note("setActiveBall", t ? t->gameObject().name() : "none"); }
    void resetPlayer(int player) { note("resetPlayer", std::to_string(player)); }
    void playersTurn(int player) { note("playersTurn", std::to_string(player)); }
    void fireBall() { note("fireBall"); }
    void startGame() { note("startGame"); }
    void showTitleCard(const std::string& text) { note("showTitleCard", text); }
    void pauseGame(bool pause) { note("pauseGame", flag(pause)); }
    void gameover(const std::string& results) { note("gameover", results); }
    void ballEnterPocket(const std::string& pocket, Ref<PoolBall> ball) {
        const PoolBall* b = ball.get();
        // The flag is read at the moment of the raise, so it tells whether the ball was already
        // marked pocketed when this handler ran. A null ball gives "none" and "on table".
        note("ballEnterPocket",
             pocket + ":" + nameOf(b) + ":" + (b && b->pocketed ? "pocketed" : "on table"));
    }
    void toggleAudio() { note("toggleAudio"); }
};

}  // namespace Baizora::test
