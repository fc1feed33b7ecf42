#pragma once
// Makes this object's audio source follow the stored sound setting ("AudioVolume", 1 on, 0 off):
// at creation and whenever the setting is toggled. One-shots played through the source follow too.
#include "host/Component.h"

namespace Baizora {

class AudioVolume final : public Component {
public:
    // The source's volume = the stored setting (1 when absent) × its volume as configured.
    void onSetAudioVolume();

protected:
    void awake() override;
    void onEnable() override;

private:
    float m_initalVol = 0.0f;  // the full-volume level
};

}  // namespace Baizora
