#pragma once

namespace Baizora {

// A part of the engine that runs inside the frame: physics, input, rendering. Each hook is called at
// its place in the frame order written down in Engine.h.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}                    // before step 2
    virtual void physicsStep(float /*seconds*/) {}  // step 3b, then it reports 3c
    virtual void pointerPhase() {}                  // step 4
    virtual void renderPhase() {}                   // step 9
    virtual void sceneCleared() {}                  // after a scene load removed its objects
};

}  // namespace Baizora
