// The renderer's lists of enabled render components: kept by the components as they are enabled,
// disabled and destroyed, across scene loads, in the order of creation that layers the screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderLists.h"
#include "host/Bloom.h"
#include "host/Camera.h"
#include "host/Light.h"
#include "host/LineRenderer.h"
#include "host/MeshRenderer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/TableModel.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// The names of the objects of the listed components, in list order.
template <class T>
std::vector<std::string> listed(Engine& engine) {
    std::vector<std::string> names;
    for (const T* c : engine.renderLists().all<T>()) names.push_back(c->gameObject().name());
    return names;
}

using Names = std::vector<std::string>;

TEST(RenderLists, EveryRenderComponentJoinsItsListWhileItRuns) {
    TestEngine t;
    GameObject& o = *t->createObject("All");
    o.addComponent<Camera>();
    o.addComponent<Light>();
    o.addComponent<TableModel>();
    o.addComponent<MeshRenderer>();
    o.addComponent<LineRenderer>();
    o.addComponent<ScreenTexture>();
    o.addComponent<ScreenText>();
    o.addComponent<Bloom>();
    auto sizes = [&] {
        const RenderLists& l = t->renderLists();
        return std::vector<std::size_t>{l.all<Camera>().size(),       l.all<Light>().size(),
                                        l.all<TableModel>().size(),   l.all<MeshRenderer>().size(),
                                        l.all<LineRenderer>().size(), l.all<ScreenTexture>().size(),
                                        l.all<ScreenText>().size(),   l.all<Bloom>().size()};
    };
    EXPECT_EQ(sizes(), std::vector<std::size_t>(8, 1));
    o.setActive(false);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(8, 0));
    o.setActive(true);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(8, 1));
    t->destroy(o);
    t.frames(1);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(8, 0));
}

// Screen pictures are layered in creation order: one disabled and enabled again, or whose object
// is switched off and on, takes back its old layer, and one added later to an older object is
// layered with that object, as the scene's own order has it.
TEST(RenderLists, AComponentEnabledAgainKeepsItsPlaceInCreationOrder) {
    TestEngine t;
    GameObject& a = *t->createObject("A");
    GameObject& panel = *t->createObject("Panel");
    GameObject& b = *t->createObject("B", &panel.transform());
    GameObject& c = *t->createObject("C");
    Ref<ScreenTexture> first = a.addComponent<ScreenTexture>();
    b.addComponent<ScreenTexture>();
    c.addComponent<ScreenTexture>();
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"A", "B", "C"}));

    first->setEnabled(false);
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"B", "C"}));
    first->setEnabled(true);
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"A", "B", "C"}));

    panel.setActive(false);  // B goes with its parent
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"A", "C"}));
    panel.setActive(true);
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"A", "B", "C"}));

    panel.addComponent<ScreenTexture>();
    a.addComponent<ScreenTexture>();
    EXPECT_EQ(listed<ScreenTexture>(*t.engine), (Names{"A", "A", "Panel", "B", "C"}));
}

// A destroyed object is drawn to the end of its frame, as it still is in the scene, and is gone
// from the lists after it; a failed load leaves nothing in them.
TEST(RenderLists, ADestroyedObjectLeavesAtTheEndOfTheFrame) {
    TestEngine t;
    GameObject& lamp = *t->createObject("Lamp");
    lamp.addComponent<Light>();
    GameObject& fill = *t->createObject("Fill");
    fill.addComponent<Light>();
    t->destroy(lamp);
    EXPECT_EQ(listed<Light>(*t.engine), (Names{"Lamp", "Fill"}));
    t.frames(1);
    EXPECT_EQ(listed<Light>(*t.engine), (Names{"Fill"}));

    t.dir.write("content/templates/Broken.json", R"({"name": "Lamp2", "components": [{"type": "Light"},
        {"type": "Light", "lightType": "torch"}]})");
    EXPECT_FALSE(t->instantiate("Broken"));
    EXPECT_EQ(listed<Light>(*t.engine), (Names{"Fill"}));
}

// A scene load removes every listed component but those of objects kept across loads, which stay
// ahead of the new scene's in creation order; the new scene's join in the file's order.
TEST(RenderLists, ASceneLoadKeepsOnlyTheObjectsKeptAcrossLoads) {
    TestEngine t;
    t.dir.write("content/scenes/1.json", R"({"objects": [
        {"name": "Gone", "components": [{"type": "ScreenText", "text": "old"}]},
        {"name": "Kept", "components": [{"type": "ScreenText", "text": "kept"}],
         "children": [{"name": "KeptChild", "components": [{"type": "ScreenText", "text": "too"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "ScreenText", "text": "later"}]}]})");
    t.dir.write("content/scenes/2.json", R"({"objects": [
        {"name": "New", "components": [{"type": "ScreenText", "text": "new"}]},
        {"name": "Off", "components": [{"type": "ScreenText", "enabled": false}]},
        {"name": "Newer", "components": [{"type": "ScreenText", "text": "newer"}]}]})");
    ASSERT_FALSE(t->loadSceneNow(1));
    EXPECT_EQ(listed<ScreenText>(*t.engine), (Names{"Gone", "Kept", "KeptChild"}));
    t->keepAcrossLoads(*t->find("Kept"));

    ASSERT_FALSE(t->loadSceneNow(2));
    EXPECT_EQ(listed<ScreenText>(*t.engine), (Names{"Kept", "KeptChild", "New", "Newer"}));
    t->find("Off")->getComponent<ScreenText>()->setEnabled(true);
    EXPECT_EQ(listed<ScreenText>(*t.engine), (Names{"Kept", "KeptChild", "New", "Off", "Newer"}));

    t->loadScene(1);
    t.frames(1);
    EXPECT_EQ(listed<ScreenText>(*t.engine), (Names{"Kept", "KeptChild", "Gone", "Kept", "KeptChild"}));
}

// The main camera is the first enabled one marked main, else the first enabled one.
TEST(RenderLists, TheMainCameraIsFoundInTheCameraList) {
    TestEngine t;
    Ref<Camera> side = t->createObject("Side")->addComponent<Camera>();
    Ref<Camera> overhead = t->createObject("Overhead")->addComponent<Camera>();
    EXPECT_EQ(Camera::main(*t.engine), side);
    overhead->isMain = true;
    EXPECT_EQ(Camera::main(*t.engine), overhead);
    overhead->setEnabled(false);
    EXPECT_EQ(Camera::main(*t.engine), side);
    side->gameObject().setActive(false);
    EXPECT_FALSE(Camera::main(*t.engine));
}

}  // namespace
}  // namespace Baizora::test
