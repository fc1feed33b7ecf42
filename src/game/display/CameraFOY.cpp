/*
 * Divides the screen's width by its height and, when the result is close to a known shape, writes
 * that shape's angle to the Camera on the same object. The per-frame hooks repeat this only on the
 * desktop platform.
 */
#include "game/display/CameraFOY.h"

#include "host/Camera.h"
#include "host/Fields.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

void CameraFOY::visitFields(FieldVisitor& v) {
    v.field("cameraFOY3by2", cameraFOY3by2, Bounds{1.0, 179.0});
    v.field("cameraFOY16by9", cameraFOY16by9, Bounds{1.0, 179.0});
    v.field("camera4by3", camera4by3, Bounds{1.0, 179.0});
}

bool CameraFOY::inEditor() const {
    return world().input().platform() == Platform::DESKTOP;
}

bool CameraFOY::isAlmostCorrect(float cameraRatio, float ratio) {
    return ratio - 0.01f <= cameraRatio && cameraRatio <= ratio + 0.01f;
}

void CameraFOY::update() {
    if (!world().screen().shown) return leaveFrameHooks();
    if (inEditor()) changeFOV();
}

void CameraFOY::onGui() {
    if (inEditor()) changeFOV();
}

void CameraFOY::changeFOV() {
    Ref<Camera> camera = gameObject().getComponent<Camera>();
    const Screen& screen = world().screen();
    if (!camera || screen.height == 0) return;
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (ratio == m_ratio) return;
    // The three accepted ranges do not overlap, so at most one assignment runs: 1366 by 768 gives
    // about 1.7786, within 0.01 of 1.7778, and takes the 16:9 angle.
    if (isAlmostCorrect(ratio, 1.5f)) camera->fieldOfView = cameraFOY3by2;
    if (isAlmostCorrect(ratio, 16.0f / 9.0f)) camera->fieldOfView = cameraFOY16by9;
    if (isAlmostCorrect(ratio, 4.0f / 3.0f)) camera->fieldOfView = camera4by3;
}

}  // namespace Baizora
