#pragma once
// A card with a short message (whose turn it is, fouls) that slides into view, stays a while and
// slides away, all in game time, so a paused game holds it where it is.
#include <string>

#include "host/Component.h"
#include "host/ScreenText.h"

namespace Baizora {

class TitleCard final : public Component {
public:
    Ref<ScreenText> label;
    float displayTime = 2.0f;  // seconds in view between the slides

    void visitFields(FieldVisitor& v) override;
    void onShowTitleCard(const std::string& str);
    void moveDown();
    void moveUp();
    // From a card's arrival until it has slid out of view.
    bool inView() const { return m_inView; }

protected:
    void onEnable() override;

private:
    bool m_inView = false;
};

}  // namespace Baizora
