#pragma once
// Picks the field of view of the camera on its object by the screen's shape: one value for 3:2,
// one for 16:9 and one for 4:3 screens; any other shape keeps the camera's own.
#include "host/Component.h"

namespace Baizora {

class CameraFOY : public Component {
public:
    float cameraFOY3by2 = 45.0f;   // degrees, for a 3:2 screen
    float cameraFOY16by9 = 45.0f;  // degrees, for a 16:9 screen
    float camera4by3 = 45.0f;      // degrees, for a 4:3 screen

    void visitFields(FieldVisitor& v) override;

    // True while the screen can change shape under the running game: a desktop window is resized
    // like an editor's view, so there the field of view follows it.
    bool inEditor() const;
    // Whether `cameraRatio` is within 0.01 of `ratio`.
    static bool isAlmostCorrect(float cameraRatio, float ratio);
    void changeFOV();

protected:
    void start() override { changeFOV(); }
    void update() override;
    void onGui() override;

private:
    float m_ratio = 1.3333334f;  // exactly this screen shape keeps the camera's field of view
};

}  // namespace Baizora
