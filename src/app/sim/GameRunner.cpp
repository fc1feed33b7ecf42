#include "app/sim/GameRunner.h"

#include <chrono>
#include <set>

#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "game/table/PoolBall.h"
#include "game/table/TableBounds.h"
#include "host/World.h"

namespace Baizora {

namespace {

// Counts what a game does through the hub, and checks the table whenever the balls have stopped.
class GameWatcher {
public:
    explicit GameWatcher(World& world) : m_world(world) {
        using H = BaseGameManager;
        H::onFireBall.subscribe<&GameWatcher::fire>(this);
        H::onFoul.subscribe<&GameWatcher::foul>(this);
        H::onGameOver.subscribe<&GameWatcher::over>(this);
        H::onBallStop.subscribe<&GameWatcher::stopped>(this);
    }
    ~GameWatcher() {
        using H = BaseGameManager;
        H::onFireBall.unsubscribe<&GameWatcher::fire>(this);
        H::onFoul.unsubscribe<&GameWatcher::foul>(this);
        H::onGameOver.unsubscribe<&GameWatcher::over>(this);
        H::onBallStop.unsubscribe<&GameWatcher::stopped>(this);
    }
    GameWatcher(const GameWatcher&) = delete;
    GameWatcher& operator=(const GameWatcher&) = delete;

    void fire() { ++report.shots; }
    void foul(const std::string&) { ++report.fouls; }
    void over(const std::string& text) {
        report.result = text;
        report.finished = true;
    }
    void stopped() {
        const TableBounds* table = m_world.findFirst<TableBounds>().get();
        if (!table) return;
        // A pocketed cue ball is back on its spot but keeps its flag: only object balls leave play.
        for (auto& b : m_world.findAll<PoolBall>())
            if (b && !(b->pocketed && b->ballType != PoolBall::WHITE) &&
                !table->holdsBallAt(b->transform().position()))
                m_offTable.insert(b->gameObject().name());
        report.offTable = static_cast<int>(m_offTable.size());
    }

    GameReport report;

private:
    World& m_world;
    std::set<std::string> m_offTable;
};

// Plays on until no ball moves, for at most a minute of game time.
void settle(Engine& engine, float frameSeconds) {
    const auto moving = [&] {
        for (auto& b : engine.findAll<PoolBall>())
            if (const RigidBody* rb = b ? b->rigidbody().get() : nullptr;
                rb && !rb->isKinematic() && glm::length(rb->velocity()) > 1e-3f)
                return true;
        return false;
    };
    for (const double end = engine.time().time() + 60.0; moving() && engine.time().time() < end;)
        engine.frame(frameSeconds);
}

}  // namespace

nlohmann::ordered_json GameReport::toJson(int game, unsigned long long seed) const {
    return {{"game", game},
            {"seed", seed},
            {"result", result},
            {"shots", shots},
            {"fouls", fouls},
            {"simSeconds", simSeconds},
            {"wallSeconds", wallSeconds},
            {"offTable", offTable},
            {"finished", finished}};
}

GameReport playGame(const GameSettings& settings, const std::shared_ptr<ContentCache>& content) {
    const auto started = std::chrono::steady_clock::now();
    GameReport report;
    {
        EngineConfig config;
        config.contentDir = content->dir();
        config.content = content;
        // A settings store of the game's own, so that runs never touch the player's settings.
        config.settingsInMemory = true;
        config.seed = settings.seed;
        config.logToStderr = false;
        config.screenShown = settings.screenShown;
        config.skipIdleSteps = settings.skipIdleSteps;
        Engine engine(config, gameComponents());
        engine.log().setCapacity(200);
        engine.settings().setInt(SettingKey::kHumans, 0);
        engine.settings().setInt(SettingKey::kComputers, 2);
        GameWatcher watcher(engine);
        if (auto err = engine.loadSceneNow(settings.scene)) {
            watcher.report.result = err->message();
        } else {
            while (!watcher.report.finished && engine.time().time() < settings.maxSeconds &&
                   !engine.contentError())
                engine.frame(settings.frameSeconds);
            if (engine.contentError() && !watcher.report.finished)
                watcher.report.result = engine.contentError()->message();
            // The last shot's balls still roll, or fly, when the game is decided: the table as the game
            // left it is the one they come to rest on.
            if (watcher.report.finished) settle(engine, settings.frameSeconds);
            watcher.stopped();
        }
        report = watcher.report;
        report.simSeconds = engine.time().time();
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace Baizora
