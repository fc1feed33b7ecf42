/*
 * Builds an Engine whose settings file, and content folder if none is given, lie in a temporary
 * folder, so tests share no settings. A test advances time in fixed steps through frames and
 * reaches the engine itself with the arrow operator. Recorder components append their hooks to a
 * vector the test supplies, which shows the order of calls across objects.
 */
#pragma once
// An engine with no window over a content folder and a settings file of the test's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "host/Fields.h"
#include "support/TempDir.h"

namespace Baizora::test {

struct TestEngine {
    explicit TestEngine(ComponentRegistry registry = {}, std::filesystem::path content = {}) {
        EngineConfig config;
        config.contentDir = content.empty() ? dir.path() / "content" : content;
        config.settingsFile = dir.path() / "config" / "settings.json";
        config.logToStderr = false;
        engine = std::make_unique<Engine>(config, std::move(registry));
    }
    void frames(int n, float dt = 1.0f / 60.0f) { engine->runFrames(n, dt); }
    Engine* operator->() { return engine.get(); }

    // Declared before engine, so it is destroyed after it and the folder outlasts the engine that
    // uses it.
    TempDir dir;
    std::unique_ptr<Engine> engine;
};

// Records lifecycle calls as "<object>.<hook>" into a shared journal.
class Recorder : public Component {
public:
    // Not owned: it must outlive the component, since onDestroy writes too. Null turns recording
    // off.
    std::vector<std::string>* journal = nullptr;
    std::string tag;

    void visitFields(FieldVisitor& v) override { v.field("tag", tag); }

    void note(const std::string& what) {
        if (journal) journal->push_back((tag.empty() ? gameObject().name() : tag) + "." + what);
    }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onGui() override { note("onGui"); }
    void onDestroy() override { note("onDestroy"); }
};

}  // namespace Baizora::test
