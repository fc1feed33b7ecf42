/*
 * Looks up the Bloom on its own object once in start, then rewrites the fog and bloom switches
 * from the quality level each frame while the screen is shown, so values set elsewhere are
 * overwritten.
 */
#include "game/display/MyQualitySettings.h"

#include "host/Fields.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

void MyQualitySettings::visitFields(FieldVisitor& v) {
    v.field("highqualityFog", highqualityFog);
}

void MyQualitySettings::start() {
    m_bloom = gameObject().getComponent<Bloom>();
}

void MyQualitySettings::update() {
    if (!world().screen().shown) return leaveFrameHooks();
    changeQuality();
}

void MyQualitySettings::changeQuality() {
    Graphics& graphics = world().graphics();
    switch (graphics.qualityLevel()) {
        case 0:
            graphics.fog = false;
            if (m_bloom) m_bloom->setEnabled(false);
            break;
        case 1:
            graphics.fog = true;
            if (m_bloom) m_bloom->setEnabled(false);
            break;
        case 2:
            graphics.fog = true;
            if (m_bloom) m_bloom->setEnabled(highqualityFog);
            break;
        // Any level other than 0, 1 or 2 leaves fog and bloom as they were last set.
        default:
            break;
    }
}

}  // namespace Baizora
