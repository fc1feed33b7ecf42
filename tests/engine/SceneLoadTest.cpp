// Scene files, templates and scene loads.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ContentCache.h"
#include "engine/core/ContentLoader.h"
#include "game/GameComponents.h"
#include "host/Fields.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// Writes small scene and template files into a temporary folder, loads them through an engine and
// checks the objects that come out. The registry ties the type names in the JSON to Keeper and
// Tuned; the loader fills Tuned through visitFields, then resolves its references, then wakes the
// components. Keeper marks its object as kept when it wakes, which is how one object outlives the
// next load. The last test instead runs the game's own components against the real content folder.
class Keeper : public Component {
protected:
    void awake() override { world().keepAcrossLoads(gameObject()); }
};

// A component with one field of each kind, and references to an object and a component.
class Tuned : public Component {
public:
    enum class Kind { STRIPE, SOLID, BLACK, WHITE };
    bool flag = false;
    int count = 3;
    float speed = 100.0f;
    std::string label = "bowlingPit";
    glm::vec3 torque{0.0f};
    Kind kind = Kind::STRIPE;
    Ref<GameObject> partner;
    Ref<Keeper> keeper;
    bool awokeWithPartner = false;

    // The names given here are the keys the JSON uses. A field the file leaves out keeps the value
    // its initializer gave it, as count stays 3 for Ball8.
    void visitFields(FieldVisitor& v) override {
        v.field("flag", flag);
        v.field("count", count, Bounds::atLeast(0));
        v.field("speed", speed);
        v.field("label", label);
        v.field("torque", torque);
        // The enum is stored as a number and 4 is how many values it has, so 0 to 3 are in range
        // and 3 reads as WHITE. Adding an enumerator means raising this count too.
        v.field("kind", kind, 4);
        v.field("partner", partner);
        v.field("keeper", keeper);
    }

protected:
    // Takes a snapshot at the moment of waking. Looking at partner after the load could not tell
    // whether it was resolved before or after awake ran.
    void awake() override { awokeWithPartner = static_cast<bool>(partner); }
};

// A type missing from this list makes a file that names it fail to load, which the "Nope" template
// below relies on.
ComponentRegistry registry() {
    ComponentRegistry r;
    r.add<Keeper>("Keeper");
    r.add<Tuned>("Tuned");
    return r;
}

// Engines given one content cache read each file once: the second builds its scene and has its
// picture as the first read them, and a missing picture is still logged, once, by each engine.
TEST(SceneLoad, EnginesSharingTheirContentReadEachFileOnce) {
    TempDir dir;
    dir.write("content/scenes/1.json",
              R"({"objects": [{"name": "Table", "components": [{"type": "Tuned", "count": 7}]}]})");
    std::filesystem::create_directories(dir / "content/textures");
    std::filesystem::copy_file(
        std::filesystem::path(BAIZORA_DEFAULT_CONTENT_DIR) / "textures/GUI/GUI_spin_dot.png",
        dir / "content/textures/cloth.png");
    const auto content = std::make_shared<ContentCache>(dir / "content");
    // Each call makes a separate engine with its own log, but config.content hands all of them the
    // same cache, so whatever passes from one to the next goes through that cache.
    auto engine = [&] {
        EngineConfig config;
        config.contentDir = dir / "content";
        config.content = content;
        config.settingsFile = dir / "settings.json";
        config.logToStderr = false;
        return std::make_unique<Engine>(config, registry());
    };
    auto missingLogged = [](Engine& e) {
        return std::count_if(e.log().lines().begin(), e.log().lines().end(), [](const std::string& line) {
            return line.find("texture \"felt\"") != std::string::npos;
        });
    };

    auto first = engine();
    ASSERT_FALSE(first->loadSceneNow(1));
    const TextureRef cloth = first->texture("cloth");
    ASSERT_TRUE(cloth);
    EXPECT_FALSE(first->texture("felt"));
    // Asked for twice on purpose: the count below must still be 1.
    EXPECT_FALSE(first->texture("felt"));
    EXPECT_EQ(missingLogged(*first), 1);
    // The first engine is gone before the files change, so the second can get the old content from
    // the shared cache but not from a living engine.
    first.reset();

    // Changed on disk, both are still what the first engine read.
    dir.write("content/scenes/1.json", R"({"objects": []})");
    dir.write("content/textures/cloth.png", "not a picture");
    auto second = engine();
    ASSERT_FALSE(second->loadSceneNow(1));
    ASSERT_TRUE(second->findFirst<Tuned>());
    EXPECT_EQ(second->findFirst<Tuned>()->count, 7);
    // Compares the references themselves, so the second engine must hand out the same picture and
    // not an equal copy.
    EXPECT_EQ(second->texture("cloth"), cloth);
    EXPECT_FALSE(second->texture("felt"));
    EXPECT_EQ(missingLogged(*second), 1);
}

TEST(SceneLoad, LoadsFieldsReferencesAndNestedTemplatesThenReplacesAllButKeptObjects) {
    TestEngine t(registry());
    // Ball8 names its partner as plain "Ball9", a sibling inside the template, while the scene
    // below reaches into the instance by the path "Table/Ball8". Ball9 also stands after Ball8, so
    // the reference points forward to an object listed later.
    t.dir.write("content/templates/Rack.json", R"({"name": "Rack", "children": [
        {"name": "Ball8", "position": [0, 0.5, 3], "components": [{"type": "Tuned", "partner": "Ball9"}]},
        {"name": "Ball9", "position": [1, 0.5, 3]}]})");
    t.dir.write("content/scenes/1.json", R"({"objects": [
        {"name": "Loader", "components": [{"type": "Keeper"}]},
        {"template": "Rack", "name": "Table", "position": [10, 0, 0]},
        {"name": "Cue", "active": false, "layer": 9, "rotation": [0, 90, 0], "components": [
          {"type": "Tuned", "flag": true, "count": 7, "speed": 2.5, "label": "corner",
           "torque": [1, 2, 3], "kind": 3, "partner": "Table/Ball8", "keeper": "Loader"}]}]})");
    t.dir.write("content/scenes/2.json", R"({"objects": [{"name": "Other"}]})");

    ASSERT_FALSE(t->loadSceneNow(1));
    EXPECT_EQ(t->sceneIndex(), 1);
    auto ball8 = t->find("Table/Ball8");
    ASSERT_TRUE(ball8);
    EXPECT_FLOAT_EQ(ball8->transform().position().x, 10.0f);  // the instance's position carries its children
    auto* inRack = ball8->getComponent<Tuned>().get();
    EXPECT_EQ(inRack->partner->name(), "Ball9");
    EXPECT_TRUE(inRack->awokeWithPartner);  // references are resolved before anything wakes
    EXPECT_EQ(inRack->count, 3);            // defaults come from the constructor

    auto cue = t->find("Cue");
    ASSERT_TRUE(cue);
    EXPECT_FALSE(cue->activeSelf());
    EXPECT_EQ(cue->layer(), 9);
    auto* tuned = cue->getComponent<Tuned>().get();
    EXPECT_TRUE(tuned->flag);
    EXPECT_EQ(tuned->count, 7);
    EXPECT_FLOAT_EQ(tuned->speed, 2.5f);
    EXPECT_EQ(tuned->label, "corner");
    EXPECT_EQ(tuned->torque, glm::vec3(1, 2, 3));
    EXPECT_EQ(tuned->kind, Tuned::Kind::WHITE);
    EXPECT_EQ(tuned->partner.get(), ball8.get());
    EXPECT_EQ(&tuned->keeper->gameObject(), t->find("Loader").get());

    // Taken before the load so that the same reference can be tested after it; finding the object
    // again by name would not show that it is the original one.
    Ref<GameObject> loader = t->find("Loader");
    t->loadScene(2);
    // loadScene is followed by a frame before anything is checked, unlike loadSceneNow, whose
    // result is ready when it returns.
    t.frames(1);
    EXPECT_EQ(t->sceneIndex(), 2);
    EXPECT_TRUE(loader);  // kept across the load
    // References to objects destroyed by the load turn false, so holding ball8 and cue across it
    // is harmless as long as they are tested before use.
    EXPECT_FALSE(ball8);
    EXPECT_FALSE(cue);
    EXPECT_TRUE(t->find("Other"));
}

TEST(SceneLoad, InstantiatedTemplateIsAwakeAtItsPose) {
    TestEngine t(registry());
    t.dir.write("content/templates/Player.json",
                R"({"name": "Player", "components": [{"type": "Tuned", "count": 1}]})");
    auto p = t->instantiate("Player", {1, 2, 3}, Transform::fromEuler({0, 90, 0}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(p->getComponent<Tuned>()->isActiveAndEnabled());
    EXPECT_FALSE(t->contentError());

    // A name with no template leaves contentError empty, while a template that exists but cannot
    // be built, like Broken below, sets it.
    EXPECT_FALSE(t->instantiate("Nobody"));  // refused and logged; the game goes on
    EXPECT_FALSE(t->contentError());
    EXPECT_TRUE(t->log().contains("instantiate: no template \"Nobody\""));
    EXPECT_FALSE(t->instantiate("../scenes/1"));  // names stay inside the template folder
    t.dir.write("content/templates/Broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
    EXPECT_FALSE(t->instantiate("Broken"));
    ASSERT_TRUE(t->contentError());
    // The message narrows down from the file to the object and then to the component's index in
    // its list.
    EXPECT_EQ(t->contentError()->message(),
              "templates/Broken.json: Broken: components[0]: unknown component \"Nope\"");
}

}  // namespace
}  // namespace Baizora::test

namespace Baizora::test {
namespace {

TEST(SceneLoad, EverySceneAndTemplateOfTheGameLoads) {
    TestEngine t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR);
    auto err = t->loader().validateAll();
    // The message is evaluated just when the expectation fails, so an empty err is not
    // dereferenced on success.
    EXPECT_FALSE(err) << err->message();
    EXPECT_TRUE(t->store().objects().empty());  // checking builds nothing that stays
}

}  // namespace
}  // namespace Baizora::test
