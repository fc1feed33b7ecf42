#pragma once
// Real racks are never perfect: on creation every object ball under this object moves by a small
// random amount in the table plane, from the engine's random source, so that breaks differ from
// game to game and a seed repeats them.
#include "host/Component.h"

namespace Baizora {

class RackJitter final : public Component {
public:
    float maxOffset = 0.005f;  // per axis, world units (0.29 mm)

    void visitFields(FieldVisitor& v) override;

protected:
    void awake() override;
};

}  // namespace Baizora
