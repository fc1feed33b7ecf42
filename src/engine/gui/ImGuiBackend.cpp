/*
 * Draws the game's immediate-mode GUI with ImGui through SDL and OpenGL, and feeds it one primary
 * pointer in place of the mouse. A frame runs beginPass, then the widget calls, then endPass and
 * at last draw; outside an open pass the widgets do nothing and hand back their neutral answer.
 * Each widget call lays an ImGui item at the game's own rectangle, paints it from a picture or a
 * plain fallback, and records what it drew. GL textures are made on first use and shared by name
 * between buttons and slider parts until the backend is destroyed.
 */
#include "engine/gui/ImGuiBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <variant>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/render/FontFile.h"
#include "engine/render/gl/GlApi.h"
#include "host/HudLayout.h"

namespace Baizora {
namespace {

constexpr const char* kPowerTrack = "GUI/GUI_power_track";
constexpr const char* kPowerKnob = "GUI/GUI_power_knob";
// A faded button's opacity.
constexpr float kFadedAlpha = 0.4f;

// The OpenGL backend of ImGui takes a texture's GL name as its id, so the number is widened to
// pointer size and never dereferenced.
ImTextureID asId(unsigned texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

}  // namespace

// The window and its GL context must exist and be current on this thread, since both are taken
// from SDL's current ones. No font is loaded here: the first beginPass does that, once the screen
// size is known.
ImGuiBackend::ImGuiBackend(std::filesystem::path fontFile, TextureSource textures, Report report)
    : m_fontFile(std::move(fontFile)), m_textures(std::move(textures)), m_report(std::move(report)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the GUI's layout is worth keeping between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = 8.0f;
    style.GrabRounding = 8.0f;
    style.WindowBorderSize = 0.0f;
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init(render::kGlslVersion);
}

ImGuiBackend::~ImGuiBackend() {
    // The textures go first, while the GL context they belong to is still in use; the two backends
    // must shut down before the ImGui context that holds their state.
    for (const auto& [name, texture] : m_glTextures) glDeleteTextures(1, &texture);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

float ImGuiBackend::fontPixels(const Screen& screen) {
    // 20 pixels at 1280 x 720, scaled with the rest of the HUD; rounded to even sizes so that small
    // window changes do not rebuild the font.
    const float pixels = std::clamp(20.0f * HudLayout::scale(screen), 10.0f, 120.0f);
    // For example 20.7 becomes 20 and 21.3 becomes 22. The exact comparison in useFontSize relies
    // on this rounding.
    return std::round(pixels / 2.0f) * 2.0f;
}

// Rebuilds the font atlas when the size changes. It must run between ImGui frames, because the
// atlas is locked from NewFrame until the frame ends, which is why beginPass calls it first.
void ImGuiBackend::useFontSize(float pixels) {
    if (pixels == m_fontPixels) return;
    m_fontPixels = pixels;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // Checked before ImGui sees it: its font builder trusts every offset in the file.
    auto read = render::readFontFile(m_fontFile);
    ImFont* font = nullptr;
    if (auto* bytes = std::get_if<std::vector<unsigned char>>(&read)) {
        // The atlas frees the copy it is given.
        void* copy = IM_ALLOC(bytes->size());
        // The copy lives in ImGui's own allocation because the atlas releases it with the matching
        // free; the vector's buffer would otherwise be freed twice.
        std::memcpy(copy, bytes->data(), bytes->size());
        font = io.Fonts->AddFontFromMemoryTTF(copy, static_cast<int>(bytes->size()), pixels);
    }
    // Reached when the file could not be read and also when ImGui refused its bytes; only the
    // first case has a message of its own. The report is made once, though every later size change
    // tries the file again.
    if (!font) {
        const auto* problem = std::get_if<std::string>(&read);
        if (m_report && !m_fontReported)
            m_report("gui: font " + m_fontFile.string() + ": " + (problem ? *problem : "not loaded") +
                     "; using ImGui's own");
        m_fontReported = true;
        ImFontConfig config;
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    // The driver holds the atlas now; the glyphs' places stay for laying out text.
    io.Fonts->ClearTexData();
}

// Gives 0, which callers take as "draw the fallback", for a null or empty picture. The name alone
// is the key, so new pixels under a name already uploaded are not seen.
unsigned ImGuiBackend::textureOf(const TextureRef& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return 0;
    if (auto it = m_glTextures.find(picture->name); it != m_glTextures.end()) return it->second;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top, as ImGui's texture coordinates count them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    m_glTextures.emplace(picture->name, texture);
    return texture;
}

// Looks in the cache before asking the source for the picture. A name that yields nothing is not
// remembered, so it is asked for again at each call.
unsigned ImGuiBackend::textureNamed(const std::string& name) {
    if (auto it = m_glTextures.find(name); it != m_glTextures.end()) return it->second;
    return textureOf(m_textures ? m_textures(name) : nullptr);
}

void ImGuiBackend::beginPass(const Input& input, const Screen& screen) {
    useFontSize(fontPixels(screen));
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Everything in drawable pixels, as the game's rectangles are.
    io.DisplaySize = ImVec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui 1.86 knows only the mouse: the primary pointer (a finger or the mouse) stands in for it,
    // set after the SDL backend has polled the real mouse.
    const Pointer p = input.primaryPointer();
    // The pointer's y counts from the bottom and ImGui's from the top: on a screen 720 high, y =
    // 700 becomes 20.
    io.MousePos = ImVec2(p.position.x, static_cast<float>(screen.height) - p.position.y);
    // A tap that starts and ends within one frame would never look pressed to ImGui, which sees
    // only the state at each pass. It is shown as down in this pass and up in the next, so the
    // button under it still clicks.
    if (m_releaseNextPass) {
        io.MouseDown[0] = false;
        m_releaseNextPass = false;
    } else if (p.pressed && !p.down) {
        io.MouseDown[0] = true;
        m_releaseNextPass = true;
    } else {
        io.MouseDown[0] = p.down;
    }
    for (int b = 1; b < 5; ++b) io.MouseDown[b] = false;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("hud", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    // Begin has already read the padding, so it can be restored at once and does not reach the
    // widgets.
    ImGui::PopStyleVar();
    m_skin.clear();
    m_widget = 0;
    m_passOpen = true;
    startRecord();
}

float ImGuiBackend::horizontalSlider(GuiRect rect, float value, float min, float max) {
    if (!m_passOpen) return value;
    // Widgets share the same inner labels, so their number in the pass tells them apart. A drag or
    // press carries over between passes only while the widgets come in the same order.
    ImGui::PushID(m_widget++);
    const ImVec2 a(rect.x, rect.y), b(rect.x + rect.width, rect.y + rect.height);
    if (m_skin == "PowerSlider") {
        ImGui::SetCursorScreenPos(a);
        // ImGui asserts on an invisible button of zero size, hence the minimum of one pixel.
        ImGui::InvisibleButton("slider", ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
        const ImGuiIO& io = ImGui::GetIO();
        if (ImGui::IsItemActive() && rect.width > 0.0f) {
            // With x = 100 and width = 200, a pointer at 150 gives t = 0.25. The item stays active
            // when the drag leaves the track, so the clamp holds the value at an end.
            const float t = std::clamp((io.MousePos.x - rect.x) / rect.width, 0.0f, 1.0f);
            value = min + (max - min) * t;
        }
        // Worked out again from the value, so the knob also follows a value the game set. The
        // clamp affects only the drawing: a value out of range is returned and recorded as it
        // came.
        const float t = max != min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
        ImDrawList* draw = ImGui::GetWindowDrawList();
        if (unsigned track = textureNamed(kPowerTrack)) {
            draw->AddImage(asId(track), a, b);
        } else {
            draw->AddRectFilled(a, b, IM_COL32(30, 30, 30, 200), rect.height * 0.5f);
        }
        // The knob is a little larger than the track, so a thumb can find it.
        const float knob = rect.height * 1.5f;
        const ImVec2 centre(rect.x + t * rect.width, rect.y + rect.height * 0.5f);
        const ImVec2 k0(centre.x - knob * 0.5f, centre.y - knob * 0.5f),
            k1(centre.x + knob * 0.5f, centre.y + knob * 0.5f);
        const ImU32 tint = ImGui::IsItemActive() ? IM_COL32(220, 220, 220, 255) : IM_COL32_WHITE;
        if (unsigned knobPicture = textureNamed(kPowerKnob)) {
            draw->AddImage(asId(knobPicture), k0, k1, ImVec2(0, 0), ImVec2(1, 1), tint);
        } else {
            draw->AddCircleFilled(centre, knob * 0.5f, tint);
        }
        char percent[16];
        // Shows the value itself, not its place between min and max: 0.256 reads "26%" whatever
        // the range.
        std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(std::lround(value * 100.0f)));
        const ImVec2 size = ImGui::CalcTextSize(percent);
        const ImVec2 at(b.x + knob * 0.5f + rect.height * 0.25f, centre.y - size.y * 0.5f);
        draw->AddText(ImVec2(at.x + 1.0f, at.y + 1.0f), IM_COL32(0, 0, 0, 200), percent);
        draw->AddText(at, IM_COL32_WHITE, percent);
    } else {
        ImGui::SetCursorScreenPos(a);
        ImGui::SetNextItemWidth(rect.width);
        ImGui::SliderFloat("##slider", &value, min, max, "%.2f");
    }
    ImGui::PopID();
    record({Widget::Kind::SLIDER, rect, {}, value, m_skin});
    return value;
}

bool ImGuiBackend::button(GuiRect rect, std::string_view label, const TextureRef& picture, bool faded) {
    if (!m_passOpen) return false;
    ImGui::PushID(m_widget++);
    const ImVec2 a(rect.x, rect.y), b(rect.x + rect.width, rect.y + rect.height);
    const ImVec2 size(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f));
    ImGui::SetCursorScreenPos(a);
    bool clicked = false;
    // A picture replaces the label on screen, but the label is still recorded below. Without a
    // usable picture, ImGui's own button shows the text.
    if (unsigned texture = textureOf(picture)) {
        clicked = ImGui::InvisibleButton("button", size);
        // Held down, the picture darkens: the press shows under a thumb as under a mouse.
        const auto alpha = static_cast<ImU32>(255.0f * (faded ? kFadedAlpha : 1.0f));
        const ImU32 tint = ImGui::IsItemActive() ? IM_COL32(170, 170, 170, alpha) : IM_COL32(255, 255, 255, alpha);
        ImGui::GetWindowDrawList()->AddImage(asId(texture), a, b, ImVec2(0, 0), ImVec2(1, 1), tint);
    } else {
        const std::string text(label);
        // Scales the current opacity instead of replacing it; the pop below must run under the
        // same condition to keep ImGui's style stack balanced.
        if (faded) ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * kFadedAlpha);
        clicked = ImGui::Button(text.c_str(), size);
        if (faded) ImGui::PopStyleVar();
    }
    ImGui::PopID();
    record({Widget::Kind::BUTTON, rect, std::string(label), 0.0f, m_skin, faded});
    return clicked;
}

// Closes the window opened by beginPass and turns the widgets into draw data. Only now does the
// record become what drawn() returns, so readers never see half a pass.
void ImGuiBackend::endPass() {
    if (!m_passOpen) return;
    ImGui::End();
    ImGui::Render();
    m_passOpen = false;
    finishRecord();
}

// ImGui gives no draw data before the first Render or while a new pass is open, and then nothing
// is drawn.
void ImGuiBackend::draw() {
    if (ImDrawData* data = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace Baizora
