// Programmer errors inside the engine stop debug and sanitizer builds at the spot, with the reason.
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// A GUI that is not the scripted one, to ask the engine for the wrong type.
class OtherGui final : public GuiBackend {
public:
    void setSkin(std::string_view) override {}
    float horizontalSlider(GuiRect, float value, float, float) override { return value; }
    bool button(GuiRect, std::string_view, const TextureRef&, bool) override { return false; }
    void beginPass(const Input&, const Screen&) override {}
    void endPass() override {}
    void draw() override {}
};

TEST(EngineAsserts, StopOnAbsentRefsIndicesOutOfRangeParentCyclesAndWrongDowncasts) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled only into debug and sanitizer builds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestEngine t;
    auto parent = t->createObject("Parent");
    auto child = t->createObject("Child", &parent->transform());
    Ref<GameObject> gone;
    EXPECT_DEATH((void)gone->name(), "an absent Ref was dereferenced");
    EXPECT_DEATH((void)t->input().touch(0), "touch index out of range");
    EXPECT_DEATH(parent->transform().setParent(&child->transform()), "its own ancestor");

    Backends other = Backends::headless();
    other.gui = std::make_unique<OtherGui>();
    Engine engine({.contentDir = t.dir / "content", .settingsFile = t.dir / "s.json", .logToStderr = false},
                  {}, std::move(other));
    EXPECT_DEATH((void)engine.scriptedGui(), "not the scripted one");
#endif
}

}  // namespace
}  // namespace Baizora::test
