#pragma once
// A real scene from content/ with its screens, pressed as a player would: a click at the middle of
// a button's touch zone, then frames until its press has come through the hub.
#include <string>

#include "game/GameComponents.h"
#include "game/screens/TouchButton2.h"
#include "support/HubJournal.h"
#include "support/TestEngine.h"

namespace Baizora::test {

class ScreenRig {
public:
    explicit ScreenRig(int scene, int humans = 1, int computers = 0)
        : t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR) {
        hub.clock = &t->time();
        t->settings().setInt("nomHumans", humans);
        t->settings().setInt("nomAI", computers);
        loadError = t->loadSceneNow(scene).has_value();
        t.frames(2);
    }

    TouchButton2* button(const std::string& path) const {
        GameObject* o = t.engine->find(path).get();
        return o ? o->getComponent<TouchButton2>().get() : nullptr;
    }
    // Clicks the button at `path`; true once its press was reported (within half a second).
    bool press(const std::string& path) {
        TouchButton2* b = button(path);
        if (!b) return false;
        const glm::vec4 z = b->getTouchZone();
        const std::string id = b->gameObject().name();
        const int before = hub.count("buttonPress:" + id);
        t->feed().moveMouse({z.x + 0.5f * z.z, z.y + 0.5f * z.w});
        t->feed().pressMouse(0);
        t.frames(1);
        t->feed().releaseMouse(0);
        for (int i = 0; i < 30 && hub.count("buttonPress:" + id) == before; ++i) t.frames(1);
        const bool reported = hub.count("buttonPress:" + id) > before;
        t.frames(1);  // a scene load requested by the press lands at the end of a frame
        return reported;
    }
    bool active(const std::string& path) const {
        GameObject* o = t.engine->find(path).get();
        return o && o->activeInHierarchy();
    }
    float x(const std::string& path) const { return t.engine->find(path)->transform().position().x; }

    TestEngine t;
    HubJournal hub;
    bool loadError = false;
};

}  // namespace Baizora::test
