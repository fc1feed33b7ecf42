#pragma once
// Switches fog and the camera's bloom effect by the graphics quality level, every frame, so a
// level chosen anywhere shows by the next frame.
#include "host/Bloom.h"
#include "host/Component.h"
#include "host/Ref.h"

namespace Baizora {

class MyQualitySettings : public Component {
public:
    bool highqualityFog = true;  // whether bloom is on at level 2

    void visitFields(FieldVisitor& v) override;
    void changeQuality();

protected:
    void start() override;
    void update() override;

private:
    Ref<Bloom> m_bloom;  // the bloom effect on this object, if it has one
};

}  // namespace Baizora
