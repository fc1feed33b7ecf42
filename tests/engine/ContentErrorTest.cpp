// Broken scene and template files fail with `file: object: field: what is wrong` and leave nothing behind.
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/Fields.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// Each broken scene is written into a temporary content directory and loaded there, and the
// reported error is compared with the exact text a content author would see. This small component
// supplies the fields those scenes get wrong: a bounded float, a bounded integer, an unsigned mask
// and a reference to another object. Two of the tests load scene 1 through an engine in the same
// process. The last one starts the game program on a broken scene 0 and judges it by its exit code
// and error output.
class Ball : public Component {
public:
    float radius = 0.5f;
    int ballType = 0;
    Ref<Ball> target;
    std::uint32_t mask = 0;
    void visitFields(FieldVisitor& v) override {
        // No bounds are passed here, yet a value must still fit the field's 32 bits:
        // 18446744073709551615 is refused, not cut down.
        v.field("mask", mask);
        // The limit itself is excluded, so a radius of 0 is out of range just as -0.5 is.
        v.field("radius", radius, Bounds::above(0.0));
        v.field("ballType", ballType, Bounds{0, 3});
        // A scene gives this as an object's name. The load fails if no object has that name, and
        // also if the object exists but carries no component of this type.
        v.field("target", target);
    }
};

struct Case {
    std::string scene;
    // Null means the full text is not compared, only that the error reports broken JSON.
    const char* message;
};

// A scene of one object with `levels` of children below it, each named A.
std::string nested(int levels) {
    std::string scene = R"({"objects": [)";
    for (int i = 0; i <= levels; ++i) scene += R"({"name": "A", "children": [)";
    // This must run as often as the opening loop, levels + 1 times, or the JSON is unbalanced and
    // fails in the parser before the depth check.
    for (int i = 0; i <= levels; ++i) scene += "]}";
    return scene + "]}";
}

// The path holds 32 names, one to start and 31 from the loop, because the error is reported on the
// deepest object allowed, at its children field.
std::string deepPath(const char* file) {
    std::string path = "A";
    for (int i = 1; i < 32; ++i) path += "/A";
    return std::string(file) + ": " + path + ": children: objects nested deeper than 32 levels";
}

TEST(ContentErrors, EachBrokenFileNamesFileObjectFieldAndProblem) {
    // Some cases keep a pointer into this string, so it has to outlive the table.
    const std::string tooDeep = deepPath("scenes/1.json");
    // Several numbers are chosen to look valid if narrowed too early: layer 4294967306 would wrap
    // to 10 and ballType 4294967298 to 2, both in range. A radius of 1e39 fits a double but not a
    // float, so the field check reports it, while 1e400 overflows a double and already fails in
    // the parser.
    const Case cases[] = {
        {R"({"objects": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         R"(scenes/1.json: B: components[0]: unknown component "Nope")"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "colour": 1}]}]})",
         "scenes/1.json: B: Ball.colour: no such field"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "radius": "big"}]}]})",
         "scenes/1.json: B: Ball.radius: expected a number, found a string"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "radius": -0.5}]}]})",
         "scenes/1.json: B: Ball.radius: -0.5 is out of range (above 0)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "ballType": 1.5}]}]})",
         "scenes/1.json: B: Ball.ballType: expected a whole number, found a number with a fraction"},
        {R"({"objects": [{"name": "T", "children": [{"name": "B", "components": [{"type": "Ball", "target": "Gone"}]}]}]})",
         R"(scenes/1.json: T/B: Ball.target: no object "Gone" in this file)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "target": "C"}]}, {"name": "C"}]})",
         R"(scenes/1.json: B: Ball.target: "C" has no component of the needed type)"},
        {R"({"objects": [{"name": "B", "position": [1, 2]}]})",
         "scenes/1.json: B: position: expected an array of 3 numbers"},
        {R"({"objects": [{"name": "B", "layer": 4294967306}]})",
         "scenes/1.json: B: layer: expected a whole number from 0 to 31"},
        {R"({"objects": [{"name": "B", "layer": 18446744073709551615}]})",
         "scenes/1.json: B: layer: expected a whole number from 0 to 31"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "ballType": 4294967298}]}]})",
         "scenes/1.json: B: Ball.ballType: 4.29497e+09 is out of range (0 to 3)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "mask": 18446744073709551615}]}]})",
         "scenes/1.json: B: Ball.mask: 1.84467e+19 is out of range (a whole number of 32 bits)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "radius": 1e39}]}]})",
         "scenes/1.json: B: Ball.radius: 1e+39 is out of range (beyond a float)"},
        {R"({"objects": [{"name": "B", "position": [0, -1e39, 0]}]})",
         "scenes/1.json: B: position: expected an array of 3 numbers"},
        {R"({"objects": [{"name": "B", "colour": "red"}]})",
         "scenes/1.json: B: colour: no such property of an object"},
        {R"({"objects": [{"template": "Missing"}]})", R"(scenes/1.json: -: template: no template "Missing")"},
        {R"({"objects": [{"template": "LongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLong"}]})",
         R"x(scenes/1.json: -: template: no template "LongLongLongLongLongLongLongLongLongLongLongLongLongLongLong... (264 bytes)")x"},
        {R"({"objects": [{"template": "Loop"}]})",
         R"(templates/Loop.json: Loop/Again: template: template "Loop" contains itself)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Ball", "radius": 1e400}]}]})",
         "scenes/1.json: -: -: broken JSON: [json.exception.out_of_range.406] number overflow parsing "
         "'1e400'"},
        {nested(32), tooDeep.c_str()},
        {nested(50000), tooDeep.c_str()},
        {R"({"objects": [{"template": "Broken"}]})", nullptr},  // broken JSON: checked by prefix below
        {R"({"objects": [{"name": "B"}, )", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh registry and engine for each case keep one failed load from affecting the next.
        ComponentRegistry reg;
        reg.add<Ball>("Ball");
        TestEngine t(std::move(reg));
        t.dir.write("content/scenes/1.json", c.scene);
        t.dir.write("content/templates/Loop.json",
                    R"({"name": "Loop", "children": [{"template": "Loop", "name": "Again"}]})");
        t.dir.write("content/templates/Broken.json", R"({"name": "Broken", )");
        auto err = t->loadSceneNow(1);
        // This has to be an ASSERT, since the lines below dereference the error.
        ASSERT_TRUE(err) << c.scene;
        if (c.message) {
            EXPECT_EQ(err->message(), c.message);
        } else {
            EXPECT_NE(err->what.find("broken JSON"), std::string::npos) << err->message();
            // JSON that does not parse yields no object to name, so a dash takes its place.
            EXPECT_EQ(err->object, "-");
        }
        EXPECT_TRUE(t->store().objects().empty()) << "a failed load leaves nothing: " << c.scene;
        EXPECT_EQ(t->contentError()->message(), err->message());
    }
}

TEST(ContentErrors, NestingUpToTheLimitLoads) {
    TestEngine t;
    t.dir.write("content/scenes/1.json", nested(31));
    EXPECT_FALSE(t->loadSceneNow(1));
    // nested(31) makes the outer object plus 31 below it, exactly the 32 levels allowed.
    EXPECT_EQ(t->store().objects().size(), 32u);
}

TEST(ContentErrors, GameExitsWithCodeOneAndTheMessageNeverACrash) {
    const std::string tooDeep = deepPath("scenes/0.json");
    // Every case here needs a message, because the comparison below builds a string from it.
    const Case cases[] = {
        {nested(50000), tooDeep.c_str()},
        {R"({"objects": [{"name": "Menu", "components": [{"type": "Nope"}]}]})",
         R"(scenes/0.json: Menu: components[0]: unknown component "Nope")"},
        {R"({"objects": [{"name": "Menu", "position": [0, 1e400, 0]}]})",
         "scenes/0.json: -: -: broken JSON: [json.exception.out_of_range.406] number overflow parsing "
         "'1e400'"},
        {R"({"objects": [{"template": "LongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLongLong"}]})",
         R"x(scenes/0.json: -: template: no template "LongLongLongLongLongLongLongLongLongLongLongLongLongLongLong... (264 bytes)")x"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("content/scenes/0.json", c.scene);
        // Standard error goes to a file so that it can be compared whole; one extra line of output
        // would fail the test.
        const std::string cmd = "BAIZORA_CONFIG_DIR=" + (dir / "cfg").string() +
                                " BAIZORA_CONTENT_DIR=" + (dir / "content").string() + " " +
                                BAIZORA_GAME_BINARY + " --headless --seconds 1 >/dev/null 2>" +
                                (dir / "err.txt").string();
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code, so WEXITSTATUS means something only
        // after this check.
        ASSERT_TRUE(WIFEXITED(status)) << c.message;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.message;
        EXPECT_EQ(TempDir::read(dir / "err.txt"), std::string(c.message) + "\n");
    }
}

}  // namespace
}  // namespace Baizora::test
