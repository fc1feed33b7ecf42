#pragma once
// Sets the frame rate the window aims at, once, on its first frame.
#include "host/Component.h"

namespace Baizora {

class SetFramerate : public Component {
public:
    int framerate = 60;  // frames per second

    void visitFields(FieldVisitor& v) override;

protected:
    void start() override;
};

}  // namespace Baizora
