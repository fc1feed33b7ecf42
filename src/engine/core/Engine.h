#pragma once
// The engine under the game: owns the scene, the services of World, and drives the frame.
//
// The order of one frame is the contract written down in host/FrameOrder.h.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Backends.h"
#include "engine/core/ComponentHooks.h"
#include "engine/core/ContentCache.h"
#include "engine/core/ContentError.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LoggingAdverts.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TweenRunner.h"
#include "engine/gui/ScriptedGui.h"
#include "engine/platform/InputFeeder.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RenderLists.h"
#include "host/Assert.h"
#include "host/ComponentRegistry.h"
#include "host/World.h"

namespace Baizora {

struct EngineConfig {
    std::filesystem::path contentDir = BAIZORA_DEFAULT_CONTENT_DIR;
    // What is read from contentDir, shared with the other engines given the same; empty: a cache of its own.
    std::shared_ptr<ContentCache> content{};
    std::filesystem::path settingsFile;  // empty: the default place (see SettingsFile)
    bool settingsInMemory = false;  // true: a store of the run's own that no file holds (settingsFile unused)
    std::filesystem::path fontFile = render::kScreenFontFile;  // what screen texts are measured with
    std::uint64_t seed = 1;
    bool logToStderr = true;
    float fixedDeltaTime = 1.0f / 240.0f;
    int maxStepsPerFrame = 12;  // beyond this a slow frame slows the game instead of spiralling
    int qualityLevel = 1;       // the graphics quality level the process starts at (a window picks by GPU)
    bool screenShown = true;    // false: nobody sees the screen, so nothing need be laid out on it
    bool skipIdleSteps = true;  // false: Bullet steps even when nothing is awake (to compare the two)
};

class ContentLoader;
class PhysicsWorld;
class PointerRouter;

class Engine final : public World {
public:
    // Headless unless other backends are given.
    Engine(EngineConfig config, ComponentRegistry registry, Backends backends = Backends::headless());
    // Every World is an Engine; engine code behind a host type reaches it from the type's world.
    static Engine& of(World& world) {
        BAIZORA_ASSERT(dynamic_cast<Engine*>(&world), "a World that is not the engine");
        return static_cast<Engine&>(world);
    }
    static const Engine& of(const World& world) {
        BAIZORA_ASSERT(dynamic_cast<const Engine*>(&world), "a World that is not the engine");
        return static_cast<const Engine&>(world);
    }
    ~Engine() override;

    // Runs one frame of `realSeconds` of unscaled time (see the order above).
    void frame(float realSeconds);
    void runFrames(int count, float realSeconds);
    // Loads a scene immediately (outside a frame); the same as a requested load at the end of a frame.
    std::optional<ContentError> loadSceneNow(int index);

    // The first content error met while loading or instantiating; the program should exit with it.
    const std::optional<ContentError>& contentError() const { return m_contentError; }
    void addSystem(EngineSystem& system) { m_systems.push_back(&system); }
    ObjectStore& store() { return m_store; }
    ContentLoader& loader() { return *m_loader; }
    const RoutineScheduler& routines() const { return m_routines; }

    // World
    Ref<GameObject> createObject(std::string name, Transform* parent = nullptr) override;
    Ref<GameObject> instantiate(std::string_view templateName, glm::vec3 position = {},
                                glm::quat rotation = {1, 0, 0, 0}) override;
    void destroy(GameObject& object) override;
    void keepAcrossLoads(GameObject& object) override;
    Ref<GameObject> find(std::string_view nameOrPath) const override;
    void loadScene(int index) override { m_pendingScene = index; }
    int sceneIndex() const override { return m_sceneIndex; }
    Time& time() override { return m_time; }
    void startRoutine(Component& owner, Routine routine) override;
    Tweens& tweens() override { return m_tweens; }
    Settings& settings() override { return *m_settings; }
    Random& random() override { return m_random; }
    Log& log() override { return m_log; }
    Adverts& adverts() override { return m_adverts; }
    Physics& physics() override;
    Input& input() override { return m_input; }
    Screen& screen() override { return m_screen; }
    Graphics& graphics() override { return m_graphics; }
    Gui& gui() override { return *m_backends.gui; }
    const TextMetrics& textMetrics() override { return *m_fontMetrics; }
    // The headless GUI's script; only for an engine made with it.
    ScriptedGui& scriptedGui();
    // Where the window's events, or a test's script, enter Input.
    InputFeeder& feed() { return m_feed; }
    AudioDevice& audioDevice() { return *m_backends.audio; }
    // The player closed the window (never, headless, unless the script asks).
    bool closeRequested() const { return m_closeRequested; }
    TextureRef texture(std::string_view name) override { return m_assets.textureOrNull(name); }
    AssetLibrary& assets() { return m_assets; }
    PhysicsWorld& physicsWorld() { return *m_physics; }
    // The enabled render components, which the renderer draws.
    RenderLists& renderLists() { return m_renderLists; }
    const RenderLists& renderLists() const { return m_renderLists; }

    // Calls hook H on every running component that has had its first frame, in creation order,
    // skipping any that stop running before their turn comes. Components found to leave the hook
    // empty are left out of its list.
    template <ComponentHooks::FrameHook H>
    void runFrameHook();

protected:
    ComponentsOfType componentsOfType(std::type_index type, TypeTest test) const override;
    void componentAttached() override { m_store.componentsChanged(); }

private:
    void reportContentError(const ContentError& error);

    EngineConfig m_config;
    ComponentRegistry m_registry;
    Log m_log;
    LoggingAdverts m_adverts{m_log};
    Random m_random;
    std::unique_ptr<Settings> m_settings;
    Time m_time;
    RenderLists m_renderLists;  // before the store: its components leave the lists as they go
    ObjectStore m_store;
    std::shared_ptr<ContentCache> m_content;
    AssetLibrary m_assets;
    std::unique_ptr<ContentLoader> m_loader;
    RoutineScheduler m_routines;
    TweenRunner m_tweens;
    Input m_input;
    InputFeeder m_feed{m_input};
    Screen m_screen;
    Graphics m_graphics;
    Backends m_backends;
    std::unique_ptr<PhysicsWorld> m_physics;
    std::unique_ptr<PointerRouter> m_pointer;
    std::shared_ptr<const render::FontMetrics> m_fontMetrics;
    std::vector<EngineSystem*> m_systems;
    // For each frame hook, the components of one generation of the store's list that may use it.
    struct HookList {
        std::uint64_t generation = 0;
        bool current = false;
        std::vector<Component*> components;
    };
    std::array<HookList, ComponentHooks::FRAME_HOOKS> m_hookLists;
    HookList m_unstarted;  // the components that have not had their first frame
    std::optional<ContentError> m_contentError;
    std::optional<int> m_pendingScene;
    int m_sceneIndex = -1;
    bool m_closeRequested = false;
    double m_physicsDebt = 0.0;
};

}  // namespace Baizora
