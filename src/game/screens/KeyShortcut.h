#pragma once
// A key that presses the touch button on the same object, for players at a keyboard: Esc on the
// pause button pauses and resumes. Only while the button is active, so a hidden button's key does
// nothing.
#include "host/Component.h"
#include "host/Input.h"

namespace Baizora {

class KeyShortcut final : public Component {
public:
    Key key = Key::ESCAPE;

    void visitFields(FieldVisitor& v) override;

protected:
    void update() override;
};

}  // namespace Baizora
