// Every light of the content is drawn, or its file is refused while it loads: at most four point
// and spot lights and two directional ones, the lights already in the scene included.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/ContentLoader.h"
#include "host/Light.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// An object holding a light of one kind.
std::string light(const std::string& name, const std::string& kind, const std::string& more = "") {
    // The text in more lands right after the closing quote of the light type, so it must begin
    // with its own comma: R"(, "enabled": false)" gives "lightType": "spot", "enabled": false.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Light", "lightType": ")" + kind + "\"" +
           more + "}]}";
}

struct Case {
    const char* what;
    // Objects separated by commas, without the enclosing brackets; the test adds those.
    std::string objects;  // of scene 1
    const char* message;  // empty: the scene loads
};

TEST(LightBudget, ASceneIsRefusedAtItsFirstLightBeyondWhatIsDrawn) {
    // Points and spots are mixed on purpose: they share one limit of four, while directional
    // lights are counted apart. That is why the first row can add two fills to these four and
    // still load.
    const std::string four =
        light("A", "point") + "," + light("B", "spot") + "," + light("C", "point") + "," + light("D", "spot");
    const Case cases[] = {
        {"four lamps and two fills", four + "," + light("S", "directional") + "," + light("T", "directional"),
         ""},
        {"a fifth lamp", four + "," + light("E", "point"),
         "scenes/1.json: E: Light.lightType: a 5th point or spot light; the renderer draws 4 at most"},
        {"a third fill",
         light("S", "directional") + "," + light("T", "directional") + "," + light("U", "directional"),
         "scenes/1.json: U: Light.lightType: a 3rd directional light; the renderer draws 2 at most"},
        {"a disabled lamp counts, as the game may enable it",
         four + "," + light("E", "spot", R"(, "enabled": false)"),
         "scenes/1.json: E: Light.lightType: a 5th point or spot light; the renderer draws 4 at most"},
        {"so does one under an inactive object",
         four + R"(, {"name": "Off", "active": false, "children": [)" + light("E", "point") + "]}",
         "scenes/1.json: Off/E: Light.lightType: a 5th point or spot light; the renderer draws 4 at most"},
        {"a lamp of a template instance, named by its path in the scene",
         light("A", "point") + R"(, {"template": "Lamps", "name": "Over"})",
         "scenes/1.json: Over/Bulb4: Light.lightType: a 5th point or spot light; the renderer draws 4 at "
         "most"},
    };
    for (const Case& c : cases) {
        TestEngine t;
        // Written for every row, though only the last one uses it. Four bulbs fit by themselves,
        // but there lamp A comes first, so Bulb1 to Bulb3 are the 2nd to 4th and Bulb4 is the 5th.
        // The error path starts with the instance's name, Over, not with the template's.
        t.dir.write("content/templates/Lamps.json",
                    R"({"name": "Lamps", "children": [)" + light("Bulb1", "point") + "," +
                        light("Bulb2", "point") + "," + light("Bulb3", "point") + "," +
                        light("Bulb4", "point") + "]}");
        t.dir.write("content/scenes/1.json", R"({"objects": [)" + c.objects + "]}");
        const auto err = t->loadSceneNow(1);
        // A row that loads has no error to read, so it must leave the loop before the checks below
        // dereference err.
        if (std::string(c.message).empty()) {
            EXPECT_FALSE(err) << c.what << ": " << err->message();
            continue;
        }
        ASSERT_TRUE(err) << c.what;
        EXPECT_EQ(err->message(), c.message) << c.what;
        // A refused scene leaves nothing behind, not even the objects and lights that came before
        // the one too many.
        EXPECT_TRUE(t->store().objects().empty()) << c.what;
        EXPECT_TRUE(t->renderLists().all<Light>().empty()) << c.what;
    }
}

// A template counts the lights already in the scene; those of an object being destroyed, as the
// menu's table is when a new one takes its place, no longer count.
TEST(LightBudget, ATemplateCountsTheLightsAlreadyInTheScene) {
    TestEngine t;
    t.dir.write("content/templates/Pair.json", R"({"name": "Pair", "children": [)" + light("Lamp", "point") +
                                                   "," + light("Fill", "directional") + "]}");
    t.dir.write("content/scenes/1.json", R"({"objects": [)" + light("A", "point") + "," + light("B", "spot") +
                                             "," + light("C", "point") + "]}");
    ASSERT_FALSE(t->loadSceneNow(1));
    // The scene's three lamps and this Pair's make four, with one fill. In a second Pair the fill
    // would still fit as the 2nd directional light, but its lamp would be the 5th, and that
    // refuses the whole template.
    Ref<GameObject> first = t->instantiate("Pair");
    ASSERT_TRUE(first);
    EXPECT_FALSE(t->instantiate("Pair"));
    ASSERT_TRUE(t->contentError());
    EXPECT_EQ(
        t->contentError()->message(),
        "templates/Pair.json: Pair/Lamp: Light.lightType: a 5th point or spot light, counting the 4 already "
        "in the scene; the renderer draws 4 at most");
    // Three lights from the scene plus the lamp and fill of the first Pair; the refused Pair added
    // none.
    EXPECT_EQ(t->renderLists().all<Light>().size(), 5u);

    // A fresh engine, so the count starts from zero and the four bulbs alone use up the limit.
    TestEngine again;
    again.dir.write("content/templates/Bulb.json", light("Bulb", "point"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(again->instantiate("Bulb"));
    EXPECT_FALSE(again->instantiate("Bulb"));
    // No frame runs between this call and the next instantiate, so the destroyed bulb has not yet
    // left the scene. Its light must stop counting as soon as destruction is asked for, not at the
    // end of the frame.
    again->destroy(*again->find("Bulb"));
    EXPECT_TRUE(again->instantiate("Bulb"));
}

TEST(LightBudget, TheContentCheckRefusesATemplateWithMoreLightsThanAreDrawn) {
    TestEngine t;
    // The scene holds no lights, so the error can only come from the template.
    t.dir.write("content/scenes/0.json", R"({"objects": []})");
    t.dir.write("content/templates/Sky.json",
                R"({"name": "Sky", "children": [)" + light("Sun", "directional") + "," +
                    light("Moon", "directional") + "," + light("Stars", "directional") + "]}");
    // Nothing is loaded or instantiated here: the check finds the fault by reading the content.
    // Sun and Moon are the 1st and 2nd directional lights and Stars the 3rd, and with none in a
    // scene the message has no part about lights already there.
    const auto err = t->loader().validateAll();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message(),
              "templates/Sky.json: Sky/Stars: Light.lightType: a 3rd directional light; the renderer draws 2 "
              "at most");
}

}  // namespace
}  // namespace Baizora::test
