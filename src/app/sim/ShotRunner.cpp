#include "app/sim/ShotRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Excerpt.h"
#include "game/GameComponents.h"
#include "game/hub/BaseGameManager.h"
#include "game/table/PoolBall.h"
#include "game/table/TableBounds.h"
#include "game/table/WhiteBall.h"
#include "host/TableModel.h"
#include "host/World.h"

namespace Baizora {

using nlohmann::json;

namespace {

constexpr float kRestSpeed = 0.01f;  // units/s: the shot is over once every ball is slower
constexpr float kOverlap = 1e-3f;    // units: racked balls touch; placed ones may not sink into another

// Reads [a, b] in double: large finite values are still told apart from zero and from each other.
bool readPair(const json& v, glm::dvec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<double>(), v[1].get<double>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Notes the contacts of one ball and the pockets it drops into, for the shot's report.
class ShotRecorder final : public Component {
public:
    ShotResult* result = nullptr;
    const double* fireTime = nullptr;  // negative until the shot is fired

    double now() const { return world().time().time() - *fireTime; }
    void onBallEnterPocket(const std::string& id, Ref<PoolBall> ball) {
        if (ball.get() != gameObject().getComponent<PoolBall>().get()) return;
        result->pocketed.push_back({gameObject().name(), id, now()});
        // Where it dropped is its final state; a ball reported by a second trigger keeps the first.
        if (!result->ball(gameObject().name()))
            result->balls.push_back({gameObject().name(), true, transform().position()});
    }

protected:
    void onEnable() override {
        BaseGameManager::onBallEnterPocket.subscribe<&ShotRecorder::onBallEnterPocket>(this);
    }
    void onDisable() override {
        BaseGameManager::onBallEnterPocket.unsubscribe<&ShotRecorder::onBallEnterPocket>(this);
    }
    void onCollisionEnter(const Collision& hit) override {
        const GameObject* other = hit.other.get();
        if (!other || *fireTime < 0.0) return;  // racked balls touching before the shot are no contact of it
        const std::string& self = gameObject().name();
        const bool otherIsBall = other->getComponent<PoolBall>() != nullptr;
        if (otherIsBall && other->name() < self) return;  // the other ball reports this pair
        if (!otherIsBall && other->name().find("Wall") == std::string::npos) return;
        result->contacts.push_back({now(), self, other->name()});
    }
};

}  // namespace

std::variant<ShotScenario, std::string> ShotScenario::parse(const std::string& text) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::string("broken JSON");
    if (!doc.is_object()) return std::string("a scenario is a JSON object");
    ShotScenario s;
    for (auto& [key, v] : doc.items()) {
        if (key == "table") {
            if (!v.is_string()) return std::string("\"table\" must be \"8Ball\" or \"9Ball\"");
            s.table = v.get<std::string>();
            if (s.table != "8Ball" && s.table != "9Ball")
                return "unknown table \"" + excerpt(s.table) + "\" (8Ball or 9Ball)";
        } else if (key == "place") {
            if (!v.is_object()) return std::string("\"place\" must map ball names to [x, z]");
            for (auto& [name, p] : v.items()) {
                glm::dvec2 xz;
                if (!readPair(p, xz)) return "\"place\": \"" + excerpt(name) + "\" must be [x, z] numbers";
                if (std::abs(xz.x) > kMaxCoordinate || std::abs(xz.y) > kMaxCoordinate)
                    return "\"place\": \"" + excerpt(name) + "\" at (" + number(xz.x) + ", " + number(xz.y) +
                           ") is off the table";
                s.place[name] = glm::vec2(xz);
            }
        } else if (key == "remove") {
            if (!v.is_array()) return std::string("\"remove\" must be a list of ball names");
            for (auto& n : v) {
                if (!n.is_string()) return std::string("\"remove\" must be a list of ball names");
                s.remove.push_back(n.get<std::string>());
            }
        } else if (key == "aim") {
            glm::dvec2 aim;
            if (!readPair(v, aim)) return std::string("\"aim\" must be [dx, dz] numbers");
            // The length of a huge aim overflows even a double; scaling by the larger component first
            // keeps every finite direction.
            const double scale = std::max(std::abs(aim.x), std::abs(aim.y));
            if (!(scale >= 1e-6)) return std::string("\"aim\" must not be zero");
            s.aim = glm::vec2(glm::normalize(aim / scale));
        } else if (key == "tip") {
            glm::dvec2 tip;
            if (!readPair(v, tip) || glm::length(tip) > WhiteBall::kMaxTipOffset + 1e-6)
                return std::string("\"tip\" must be [side, height] within 0.5 of the centre");
            s.tip = glm::vec2(tip);
        } else if (key == "power") {
            if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= kMaxPower))
                return "\"power\" must be a number from 0 to " + number(kMaxPower);
            s.power = v.get<float>();
        } else if (key == "trace") {
            if (!v.is_number() || !(v.get<double>() > 0 && v.get<double>() <= kMaxSeconds))
                return "\"trace\" must be a positive number of seconds, at most " + number(kMaxSeconds);
            s.trace = v.get<float>();
        } else if (key == "maxSeconds") {
            if (!v.is_number() || !(v.get<double>() > 0 && v.get<double>() <= kMaxSeconds))
                return "\"maxSeconds\" must be a positive number, at most " + number(kMaxSeconds);
            s.maxSeconds = v.get<float>();
        } else {
            return "unknown key \"" + excerpt(key) + "\"";
        }
    }
    if (!doc.contains("aim")) return std::string("\"aim\" is missing");
    if (!doc.contains("power")) return std::string("\"power\" is missing");
    if (s.trace && s.maxSeconds / *s.trace > kMaxTraceSamples)
        return "\"trace\" of " + number(*s.trace) + " s over " + number(s.maxSeconds) + " s is more than " +
               number(kMaxTraceSamples) + " samples a ball; raise \"trace\" or lower \"maxSeconds\"";
    return s;
}

const ShotResult::Ball* ShotResult::ball(const std::string& name) const {
    for (auto& b : balls)
        if (b.name == name) return &b;
    return nullptr;
}

nlohmann::ordered_json ShotResult::toJson(bool withPaths) const {
    nlohmann::ordered_json out;
    out["table"] = {{"xMin", xMin}, {"xMax", xMax}, {"zMin", zMin},
                    {"zMax", zMax}, {"bedY", bedY}, {"ballRadius", ballRadius}};
    out["seconds"] = seconds;
    out["atRest"] = atRest;
    out["balls"] = nlohmann::ordered_json::array();
    for (auto& b : balls)
        out["balls"].push_back(
            {{"name", b.name}, {"pocketed", b.pocketed}, {"pos", {b.pos.x, b.pos.y, b.pos.z}}});
    out["pocketed"] = nlohmann::ordered_json::array();
    for (auto& p : pocketed) out["pocketed"].push_back({{"name", p.name}, {"pocket", p.pocket}, {"t", p.t}});
    out["contacts"] = nlohmann::ordered_json::array();
    for (auto& c : contacts) out["contacts"].push_back({{"t", c.t}, {"a", c.a}, {"b", c.b}});
    if (withPaths) {
        out["paths"] = nlohmann::ordered_json::object();
        for (auto& [name, samples] : paths) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (auto& s : samples) list.push_back({s.x, s.y, s.z});
            out["paths"][name] = list;
        }
    }
    return out;
}

namespace {

// The scenario's table in a running engine: its balls, and where it keeps balls on the bed.
struct ShotTable {
    Ref<GameObject> root;
    std::vector<Ref<PoolBall>> balls;
    const TableBounds* bounds = nullptr;
    WhiteBall* cue = nullptr;

    PoolBall* ball(const std::string& name) const {
        for (auto& b : balls)
            if (b && b->gameObject().name() == name) return b.get();
        return nullptr;
    }
};

// Moves the scenario's placed balls, each within the bed.
std::optional<std::string> placeBalls(const ShotScenario& scenario, const ShotTable& table) {
    for (auto& [name, xz] : scenario.place) {
        PoolBall* b = table.ball(name);
        if (!b) return "no ball \"" + excerpt(name) + "\" on the " + scenario.table + " table";
        const TableBounds* bed = table.bounds;
        if (!bed) return std::string("the table has no bounds to place balls within");
        // The whole ball on the bed, no nearer a cushion line than where its nose touches the ball
        // (a nose above the ball's centre reaches in over it): anywhere else it falls or sits in a cushion.
        const auto model = table.root->getComponentsInChildren<TableModel>();
        const float lift = model.empty() ? 0.0f : model.front()->noseHeight - bed->ballRadius;
        // Less a hair (0.06 mm), so that a ball placed touching the nose by rounded figures is accepted.
        const float r = std::sqrt(std::max(0.0f, bed->ballRadius * bed->ballRadius - lift * lift)) - 1e-3f;
        if (xz.x < bed->xMin + r || xz.x > bed->xMax - r || xz.y < bed->zMin + r || xz.y > bed->zMax - r)
            return "\"place\": \"" + name + "\" at (" + number(xz.x) + ", " + number(xz.y) +
                   ") is off the bed (x from " + number(bed->xMin + r) + " to " + number(bed->xMax - r) +
                   ", z from " + number(bed->zMin + r) + " to " + number(bed->zMax - r) + ")";
        b->transform().setPosition({xz.x, b->transform().position().y, xz.y});
    }
    return std::nullopt;
}

// The balls the scenario takes off, each once.
std::variant<std::vector<PoolBall*>, std::string> ballsToRemove(const ShotScenario& scenario,
                                                                const ShotTable& table) {
    std::vector<PoolBall*> removed;
    for (auto& name : scenario.remove) {
        PoolBall* b = table.ball(name);
        if (!b) return "no ball \"" + excerpt(name) + "\" on the " + scenario.table + " table";
        if (std::find(removed.begin(), removed.end(), b) == removed.end()) removed.push_back(b);
    }
    return removed;
}

// Two balls in one place would be thrown apart by the solver at any speed it likes.
std::optional<std::string> findOverlap(const ShotScenario& scenario, const ShotTable& table,
                                       const std::vector<PoolBall*>& removed) {
    const auto gone = [&](const PoolBall* b) {
        return std::find(removed.begin(), removed.end(), b) != removed.end();
    };
    for (auto& [name, xz] : scenario.place) {
        const PoolBall* placed = table.ball(name);
        if (gone(placed)) continue;
        for (auto& other : table.balls) {
            if (!other || other.get() == placed || gone(other.get())) continue;
            const glm::vec3 a = placed->transform().position(), o = other->transform().position();
            if (glm::distance(glm::vec2(a.x, a.z), glm::vec2(o.x, o.z)) <
                2.0f * table.bounds->ballRadius - kOverlap)
                return "\"place\": \"" + name + "\" overlaps \"" + other->gameObject().name() + "\"";
        }
    }
    return std::nullopt;
}

// Builds the bare table (no match, no players) as the scenario asks, every ball recording into
// `result` once `fireTime` is set, and the engine one frame on.
std::variant<ShotTable, std::string> setUp(Engine& engine, const ShotScenario& scenario, ShotResult& result,
                                           const double& fireTime) {
    ShotTable table;
    table.root = engine.instantiate(scenario.table + "Table");
    if (!table.root)
        return engine.contentError() ? engine.contentError()->message() : "cannot build the table";
    table.balls = table.root->getComponentsInChildren<PoolBall>();
    const auto bounds = table.root->getComponentsInChildren<TableBounds>();
    table.bounds = bounds.empty() ? nullptr : bounds.front().get();
    if (const TableBounds* bed = table.bounds) {
        result.xMin = bed->xMin;
        result.xMax = bed->xMax;
        result.zMin = bed->zMin;
        result.zMax = bed->zMax;
        result.bedY = bed->bedY;
        result.ballRadius = bed->ballRadius;
    }
    if (auto error = placeBalls(scenario, table)) return *error;
    auto removed = ballsToRemove(scenario, table);
    if (auto* error = std::get_if<std::string>(&removed)) return *error;
    const auto& gone = std::get<std::vector<PoolBall*>>(removed);
    if (auto error = findOverlap(scenario, table, gone)) return *error;
    for (PoolBall* b : gone) engine.destroy(b->gameObject());
    for (auto& b : table.balls) {
        auto rec = b->gameObject().addComponent<ShotRecorder>();
        rec->result = &result;
        rec->fireTime = &fireTime;
    }
    engine.frame(
        engine.time().fixedDeltaTime());  // first frames: balls remember their spots, removed balls go

    const auto cues = table.root->getComponentsInChildren<WhiteBall>();
    if (cues.empty()) return std::string("the table has no cue ball");
    table.cue = cues.front().get();
    return table;
}

// Fires the cue ball and steps until every ball is at rest or the scenario's time is up, sampling
// the paths when asked.
void play(Engine& engine, const ShotScenario& scenario, const ShotTable& table, ShotResult& result,
          double& fireTime) {
    fireTime = engine.time().time();
    const glm::vec2 dir = glm::normalize(scenario.aim);
    table.cue->fireBall(glm::vec3(dir.x, 0.0f, dir.y) * scenario.power * 100.0f, scenario.tip);

    const float step = engine.time().fixedDeltaTime();
    double nextSample = 0.0;
    auto sample = [&](double t) {
        for (auto& b : table.balls)
            if (PoolBall* ball = b.get(); ball && !ball->pocketed) {
                const glm::vec3 p = ball->transform().position();
                result.paths[ball->gameObject().name()].push_back({static_cast<float>(t), p.x, p.z});
            }
    };
    for (;;) {
        const double t = engine.time().time() - fireTime;
        if (scenario.trace && t + 1e-9 >= nextSample) {
            sample(t);
            nextSample += *scenario.trace;
        }
        bool moving = false;
        for (auto& b : table.balls)
            if (PoolBall* ball = b.get(); ball && !ball->pocketed && ball->rigidbody() &&
                                          glm::length(ball->rigidbody()->velocity()) >= kRestSpeed)
                moving = true;
        result.seconds = t;
        if (!moving && t > 0.0) {
            result.atRest = true;
            break;
        }
        if (t >= scenario.maxSeconds) break;
        engine.frame(step);
    }
}

// Every ball's final state, the cue ball first and then by number.
void report(const ShotTable& table, ShotResult& result) {
    for (auto& b : table.balls)
        if (PoolBall* ball = b.get(); ball && !result.ball(ball->gameObject().name()))
            result.balls.push_back({ball->gameObject().name(), ball->pocketed, ball->transform().position()});
    // A cue ball that dropped was put back on its spot: report where it is now.
    for (auto& rb : result.balls)
        if (PoolBall* ball = table.ball(rb.name); ball && ball->ballType == PoolBall::WHITE)
            rb.pos = ball->transform().position();
    std::sort(result.balls.begin(), result.balls.end(), [](auto& a, auto& b) {
        auto key = [](const std::string& n) {
            return n == "WhiteBall" ? 0 : (n.size() > 4 ? std::atoi(n.c_str() + 4) : 99);
        };
        return key(a.name) < key(b.name);
    });
}

}  // namespace

std::variant<ShotResult, std::string> runShot(const ShotScenario& scenario,
                                              const std::filesystem::path& contentDir) {
    EngineConfig config;
    config.contentDir = contentDir;
    config.settingsInMemory = true;  // never the player's
    config.logToStderr = false;
    config.screenShown = false;
    Engine engine(config, gameComponents());
    ShotResult result;
    double fireTime = -1.0;  // the recorders count time from it, and no contact before it
    auto table = setUp(engine, scenario, result, fireTime);
    if (auto* error = std::get_if<std::string>(&table)) return *error;
    play(engine, scenario, std::get<ShotTable>(table), result, fireTime);
    report(std::get<ShotTable>(table), result);
    return result;
}

}  // namespace Baizora
