#pragma once
// Shows on the sound button whether sound is on, following the stored "AudioVolume" as the volume
// followers read it (absent counts as on).
#include "game/screens/TouchButton2.h"
#include "host/Component.h"

namespace Baizora {

class AudioTogglePicture final : public Component {
public:
    Ref<TouchButton2> button;
    TextureRef soundOn;
    TextureRef soundOff;

    void visitFields(FieldVisitor& v) override;
    void onToggleAudio() { refresh(); }
    void refresh();

protected:
    void onEnable() override;
    void start() override { refresh(); }
};

}  // namespace Baizora
