/*
 * Builds the engine's services from a config and a set of backends, then runs the scene frame by
 * frame. In frame(), component hooks, called through runFrameHook, alternate with the phases of
 * the systems in m_systems, which run in the order they were added. The lists of components to
 * call are cached against the store's generation number, so an unchanged scene is not searched
 * again. Requested scene loads and the flush of destroyed objects wait for the end of the frame,
 * after its hooks have run.
 */
#include "engine/core/Engine.h"

#include "engine/core/ComponentHooks.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/PointerRouter.h"
#include "engine/core/TimeAccess.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MemorySettings.h"
#include "engine/platform/SettingsFile.h"
#include "host/Assert.h"
#include "host/AudioSource.h"
#include "host/Bloom.h"
#include "host/BoxCollider.h"
#include "host/Camera.h"
#include "host/ConvexCollider.h"
#include "host/CylinderCollider.h"
#include "host/Light.h"
#include "host/LineRenderer.h"
#include "host/MeshRenderer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/SphereCollider.h"
#include "host/TableModel.h"

namespace Baizora {

// Members are initialised in the order Engine.h declares them, so the config, log and store exist
// before the asset library and loader built on them. The list reads m_config because config has
// been moved from by then.
Engine::Engine(EngineConfig config, ComponentRegistry registry, Backends backends)
    : m_config(std::move(config)),
      m_registry(std::move(registry)),
      m_random(m_config.seed),
      m_content(m_config.content ? m_config.content : std::make_shared<ContentCache>(m_config.contentDir)),
      m_assets(*m_content, m_log),
      m_loader(std::make_unique<ContentLoader>(*m_content, m_registry, m_store, *this, m_assets)) {
    BAIZORA_ASSERT(m_content->dir() == m_config.contentDir, "a content cache of another folder");
    m_backends = std::move(backends);
    BAIZORA_ASSERT(m_backends.window && m_backends.gui && m_backends.audio,
                   "a window, a GUI and an audio device");
    // Set before the font is read, so that a font problem logged below already follows the echo
    // setting.
    m_log.setEcho(m_config.logToStderr);
    m_fontMetrics = m_content->fontMetrics(m_config.fontFile,
                                           [this](const std::string& problem) { m_log.debug(problem); });
    m_registry.add<RigidBody>("RigidBody");
    m_registry.add<SphereCollider>("SphereCollider");
    m_registry.add<BoxCollider>("BoxCollider");
    m_registry.add<ConvexCollider>("ConvexCollider");
    m_registry.add<CylinderCollider>("CylinderCollider");
    m_registry.add<Camera>("Camera");
    m_registry.add<LineRenderer>("LineRenderer");
    m_registry.add<ScreenTexture>("ScreenTexture");
    m_registry.add<ScreenText>("ScreenText");
    m_registry.add<MeshRenderer>("MeshRenderer");
    m_registry.add<Light>("Light");
    m_registry.add<AudioSource>("AudioSource");
    m_registry.add<Bloom>("Bloom");
    m_registry.add<TableModel>("TableModel");
    m_graphics.setQualityLevel(m_config.qualityLevel);
    m_screen.shown = m_config.screenShown;
    // With a renderer, a mesh or material it does not have is a content error when the file loads.
    if (m_backends.renderer) {
        m_assets.setKnownMeshes(m_backends.renderer->meshNames());
        m_assets.setKnownMaterials(m_backends.renderer->materialNames());
    }
    if (m_config.settingsInMemory)
        m_settings = std::make_unique<MemorySettings>();
    else
        m_settings = std::make_unique<SettingsFile>(
            m_config.settingsFile.empty() ? SettingsFile::defaultPath() : m_config.settingsFile, m_log);
    TimeAccess::setFixedDeltaTime(m_time, m_config.fixedDeltaTime);
    m_physics = std::make_unique<PhysicsWorld>();
    m_physics->setSkipsIdleSteps(m_config.skipIdleSteps);
    m_physics->shareHulls(m_content->hulls());
    m_pointer = std::make_unique<PointerRouter>(*this);
    // The order counts: in each phase physics is called before the pointer router, and systems
    // given to addSystem later come after both. The list owns none of them.
    m_systems.push_back(m_physics.get());
    m_systems.push_back(m_pointer.get());
}

ScriptedGui& Engine::scriptedGui() {
    auto* scripted = dynamic_cast<ScriptedGui*>(m_backends.gui.get());
    BAIZORA_ASSERT(scripted, "this engine's GUI is not the scripted one");
    return *scripted;
}

Physics& Engine::physics() {
    return *m_physics;
}

Engine::~Engine() {
    // Every component is disabled and destroyed, so nothing stays subscribed anywhere.
    m_routines.clear();
    // Done here and not left to the store's own destructor: physics, the backends and the pointer
    // router are declared after m_store, so they would be gone before it, while components being
    // disabled may still need them.
    for (auto& o : m_store.objects()) m_store.requestDestroy(*o);
    m_store.flushDestroyed();
    m_systems.clear();
}

void Engine::reportContentError(const ContentError& error) {
    m_log.debug(error.message());
    if (!m_contentError) m_contentError = error;
}

// Each hook has its own cached list, made again when the store's generation has moved on or a
// component in it was found to have left the hook empty. That check costs one call per component,
// after which plain ones are not visited. A component attached by a running hook is not in the
// list being walked and waits for a later call.
template <ComponentHooks::FrameHook H>
void Engine::runFrameHook() {
    // The store's list keeps every component of it alive while the hooks run.
    const auto list = m_store.components();
    HookList& hooks = m_hookLists[H];
    if (!hooks.current || hooks.generation != m_store.componentsGeneration()) {
        hooks.components.clear();
        for (auto& c : *list)
            if (!ComponentHooks::isPlain(*c, H)) hooks.components.push_back(c.get());
        hooks.generation = m_store.componentsGeneration();
        hooks.current = true;
    }
    for (Component* c : hooks.components) {
        if (!c->isActiveAndEnabled() || !ComponentHooks::hasStarted(*c)) continue;
        // Found empty, or left since the list was made: out of the next one.
        if (ComponentHooks::isPlain(*c, H))
            hooks.current = false;
        else
            ComponentHooks::call<H>(*c);
    }
}

void Engine::frame(float realSeconds) {
    // 1. Clock.
    const float scaled = TimeAccess::beginFrame(m_time, realSeconds);
    if (!m_backends.window->pumpEvents(m_feed, m_screen)) m_closeRequested = true;
    m_feed.setScreenWidth(m_screen.width);
    m_backends.audio->advance(realSeconds);
    for (auto* s : m_systems) s->beginFrame();

    // 2. First frames. Once started, a component is never looked at here again.
    {
        const auto list = m_store.components();
        if (!m_unstarted.current || m_unstarted.generation != m_store.componentsGeneration()) {
            m_unstarted.components.clear();
            for (auto& c : *list)
                if (!ComponentHooks::hasStarted(*c)) m_unstarted.components.push_back(c.get());
            m_unstarted.generation = m_store.componentsGeneration();
            m_unstarted.current = true;
        }
        for (Component* c : m_unstarted.components)
            if (c->isActiveAndEnabled() && !ComponentHooks::hasStarted(*c)) {
                // Marked before the call, so the component already counts as started while its own
                // start runs.
                ComponentHooks::markStarted(*c);
                ComponentHooks::start(*c);
            }
        // Components that are inactive or disabled stay in the list and are tried again each frame
        // until they can start. One attached during the loop above is not in this list, so its
        // start comes in a later frame.
        std::erase_if(m_unstarted.components,
                      [](const Component* c) { return ComponentHooks::hasStarted(*c); });
    }

    // 3. Fixed physics steps. The step length is fixed; the time scale decides how many fit.
    const double step = m_time.fixedDeltaTime();
    // Time not yet simulated carries over. With the default step of 1/240 s, a frame of 0.01 s
    // runs 2 steps and leaves about 0.0017 s for the next. The 1e-9 below lets a step run when
    // rounding leaves the debt a hair short of it.
    m_physicsDebt += scaled;
    int steps = 0;
    while (m_physicsDebt + 1e-9 >= step && steps < m_config.maxStepsPerFrame) {
        m_physicsDebt -= step;
        ++steps;
        runFrameHook<ComponentHooks::FIXED_UPDATE>();
        for (auto* s : m_systems) s->physicsStep(static_cast<float>(step));
    }
    // At the limit the rest of the debt is dropped: with the defaults a frame of 0.1 s would need
    // 24 steps, runs 12, and the other 0.05 s are never simulated.
    if (steps == m_config.maxStepsPerFrame) m_physicsDebt = 0.0;

    // 4. Pointer events.
    for (auto* s : m_systems) s->pointerPhase();

    // 5. Updates.
    runFrameHook<ComponentHooks::UPDATE>();

    // 6. Routines, then tweens.
    m_routines.resume(m_time.time(), m_time.frameCount());
    m_tweens.advance(scaled, realSeconds);

    // 7. Late updates.
    runFrameHook<ComponentHooks::LATE_UPDATE>();

    // 8. GUI.
    m_backends.gui->beginPass(m_input, m_screen);
    runFrameHook<ComponentHooks::ON_GUI>();
    m_backends.gui->endPass();

    // 9. Rendering.
    for (auto* s : m_systems) s->renderPhase();
    if (m_backends.renderer) {
        m_backends.renderer->drawFrame(*this);
        m_backends.gui->draw();
        m_backends.window->present(m_time.targetFrameRate());
    }

    // 10. End of frame.
    m_feed.endFrame();
    m_store.flushDestroyed();
    if (m_pendingScene) {
        const int index = *m_pendingScene;
        // Emptied before the load, so that a loadScene call made while the new scene is being
        // built survives and is served at the end of the next frame.
        m_pendingScene.reset();
        loadSceneNow(index);
    }
}

void Engine::runFrames(int count, float realSeconds) {
    for (int i = 0; i < count; ++i) frame(realSeconds);
}

// The old scene is cleared and the systems told before the loader adds anything, so they never see
// objects of both scenes as one. The index is set before the load and stays at the new value even
// when the load fails.
std::optional<ContentError> Engine::loadSceneNow(int index) {
    m_store.clearForSceneLoad();
    m_tweens.clear();
    for (auto* s : m_systems) s->sceneCleared();
    m_sceneIndex = index;
    auto result = m_loader->loadScene(index);
    if (auto* err = std::get_if<ContentError>(&result)) {
        reportContentError(*err);
        return *err;
    }
    return std::nullopt;
}

Ref<GameObject> Engine::createObject(std::string name, Transform* parent) {
    return m_store.create(*this, std::move(name), parent);
}

Ref<GameObject> Engine::instantiate(std::string_view templateName, glm::vec3 position, glm::quat rotation) {
    // A name with no file behind it (a player count from the settings beyond the templates there are,
    // say) is refused and logged; a template file that is there but broken stops the program.
    if (!m_loader->hasTemplate(templateName)) {
        // Only a log line: contentError() stays unset, unlike after a broken template below. The
        // caller gets an empty Ref in both cases and has to test for it.
        m_log.debug("instantiate: no template \"" + std::string(templateName) + "\" in " +
                    (m_config.contentDir / "templates").string());
        return {};
    }
    auto result = m_loader->instantiate(templateName, position, rotation);
    if (auto* err = std::get_if<ContentError>(&result)) {
        reportContentError(*err);
        return {};
    }
    return std::get<std::shared_ptr<GameObject>>(result);
}

void Engine::destroy(GameObject& object) {
    m_store.requestDestroy(object);
}

void Engine::keepAcrossLoads(GameObject& object) {
    // The store is asked to keep the topmost ancestor: with C under B under A, a call on C keeps
    // A.
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    m_store.keep(root->gameObject());
}

Ref<GameObject> Engine::find(std::string_view nameOrPath) const {
    return m_store.find(nameOrPath);
}

World::ComponentsOfType Engine::componentsOfType(std::type_index type, TypeTest test) const {
    const auto& indices = m_store.indicesOf(type, test);
    return {m_store.components(), indices};
}

void Engine::startRoutine(Component& owner, Routine routine) {
    m_routines.start(owner, std::move(routine), m_time.time(), m_time.frameCount());
}

}  // namespace Baizora
