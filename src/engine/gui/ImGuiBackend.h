#pragma once
// The GUI in a window: Dear ImGui with its SDL and OpenGL 3 backends, driven by the engine's
// primary pointer so that a finger works a slider or a button as the mouse does. The skin
// "PowerSlider" draws a slider as the power track with its knob and the power in per cent; a button
// with a picture shows the picture, darkened while held; anything else has ImGui's own look.
// The text is DejaVu Sans in the HUD's scale, so it reads on a phone and on a 4K monitor.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/gui/GuiBackend.h"

namespace Baizora {

class ImGuiBackend final : public GuiBackend {
public:
    using TextureSource = std::function<TextureRef(std::string_view name)>;
    using Report = std::function<void(const std::string&)>;

    // Needs the window's OpenGL context to be current. `textures` gives the skins' pictures by name.
    ImGuiBackend(std::filesystem::path fontFile, TextureSource textures, Report report);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void setSkin(std::string_view skin) override { m_skin = skin; }
    float horizontalSlider(GuiRect rect, float value, float min, float max) override;
    bool button(GuiRect rect, std::string_view label, const TextureRef& picture = nullptr,
                bool faded = false) override;

    void beginPass(const Input& input, const Screen& screen) override;
    void endPass() override;
    void draw() override;

    // The pixel height of the GUI's text on this screen, in the HUD's scale.
    static float fontPixels(const Screen& screen);

private:
    // The GL texture of a picture, uploaded on first use; 0 when there is none.
    unsigned textureOf(const TextureRef& picture);
    unsigned textureNamed(const std::string& name);
    void useFontSize(float pixels);

    std::filesystem::path m_fontFile;
    TextureSource m_textures;
    Report m_report;
    std::map<std::string, unsigned, std::less<>> m_glTextures;
    std::string m_skin;
    float m_fontPixels = 0.0f;
    bool m_releaseNextPass = false;  // a press and release in one frame: the release waits a pass
    bool m_passOpen = false;
    bool m_fontReported = false;
    int m_widget = 0;
};

}  // namespace Baizora
