#pragma once
// The GUI of the page, recording where its buttons were drawn in the last pass, so that the
// browser test can tap them as a finger would, wherever the layout puts them.
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiBackend.h"

namespace Baizora::web {

class GuiWidgetLog final : public GuiBackend {
public:
    struct Widget {
        std::string label;
        GuiRect rect;  // screen pixels, origin top-left
    };

    explicit GuiWidgetLog(std::unique_ptr<GuiBackend> gui) : m_gui(std::move(gui)) {}

    void setSkin(std::string_view skin) override { m_gui->setSkin(skin); }
    float horizontalSlider(GuiRect rect, float value, float min, float max) override {
        m_building.push_back({"slider", rect});
        return m_gui->horizontalSlider(rect, value, min, max);
    }
    bool button(GuiRect rect, std::string_view label, const TextureRef& picture = nullptr,
                bool faded = false) override {
        m_building.push_back({std::string(label), rect});
        return m_gui->button(rect, label, picture, faded);
    }
    void beginPass(const Input& input, const Screen& screen) override {
        m_building.clear();
        m_gui->beginPass(input, screen);
    }
    void endPass() override {
        m_gui->endPass();
        m_shown.swap(m_building);
    }
    void draw() override { m_gui->draw(); }

    // The widgets of the last closed pass, in the order the game drew them.
    const std::vector<Widget>& shown() const { return m_shown; }

private:
    std::unique_ptr<GuiBackend> m_gui;
    std::vector<Widget> m_building, m_shown;
};

}  // namespace Baizora::web
