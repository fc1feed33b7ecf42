#pragma once
// The order of one frame. The game relies on it: a component may count on another's update() having
// run before its lateUpdate(), on routines resuming after the updates, and on destruction landing
// only at the end of the frame.
//
// One frame, in this order (Engine::frame()):
//   1. Clock: the frame's real and scaled time; game time advances by the scaled time. The window's
//      events since the last frame enter Input, and the audio device's clock advances in real time.
//   2. start() of every running component that has not started yet (this includes objects
//      instantiated during the previous frame). The per-frame hooks below run only for components
//      that have started.
//   3. Physics, once for every fixed step that fits into the scaled time accumulated so far:
//        a. fixedUpdate() of every running component,
//        b. the physics world advances one step,
//        c. collision contacts that began in that step, then trigger entries.
//   4. Pointer press, drag and release over colliders.
//   5. update() of every running component.
//   6. Timed routines whose wait has run out resume; then tweens advance.
//   7. lateUpdate() of every running component.
//   8. GUI pass: onGui() of every running component.
//   9. Rendering (in a window only): the renderer draws the world, the GUI draws its pass over it,
//      and the window shows the frame.
//  10. End of frame: objects whose destruction was requested are disabled, destroyed and removed;
//      then a requested scene load replaces every object not kept across loads.
