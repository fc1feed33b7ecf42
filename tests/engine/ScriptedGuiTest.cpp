// The headless GUI answers the primary pointer like a window's GUI: a finger or the mouse pressed and
// released over a button clicks it, and a press that began on a slider drags it.
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

class Panel : public Component {
public:
    int clicks = 0;
    float value = 0.0f;

protected:
    void onGui() override {
        // Top-left origin: the button's rect is pixels 100..164 across, 600..664 down a 720-high screen.
        if (world().gui().button({100, 600, 64, 64}, "Fire")) ++clicks;
        value = world().gui().horizontalSlider({200, 0, 400, 32}, value, 0.0f, 1.0f);
    }
};

TEST(ScriptedGui, TouchAndMouseClickAButtonAndDragASliderAlike) {
    TestEngine t;
    auto panel = t->createObject("Panel")->addComponent<Panel>();
    t.frames(1);
    // Bottom-left origin for input: y = 720 - 632 = 88 is inside the button.
    t->feed().touchDown(0, {130, 88});
    t.frames(1);
    EXPECT_EQ(panel->clicks, 0);  // a click lands on release
    t->feed().touchUp(0);
    t.frames(1);
    EXPECT_EQ(panel->clicks, 1);

    t->feed().moveMouse({130, 88});
    t->feed().pressMouse(0);
    t.frames(1);
    t->feed().moveMouse({400, 88});  // released away from the button: no click
    t->feed().releaseMouse(0);
    t.frames(1);
    EXPECT_EQ(panel->clicks, 1);

    t->feed().moveMouse({300, 704});  // on the slider, a quarter of the way along
    t->feed().pressMouse(0);
    t.frames(1);
    EXPECT_FLOAT_EQ(panel->value, 0.25f);
    t->feed().moveMouse({900, 400});  // dragged past its end, off the slider
    t.frames(1);
    EXPECT_FLOAT_EQ(panel->value, 1.0f);
    t->feed().releaseMouse(0);
    t.frames(1);
    t->feed().moveMouse({400, 704});  // hovering does nothing
    t.frames(1);
    EXPECT_FLOAT_EQ(panel->value, 1.0f);
}

}  // namespace
}  // namespace Baizora::test
