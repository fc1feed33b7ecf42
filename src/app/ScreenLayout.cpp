/*
 * Lists what the last frame drew as named rectangles and writes the list as JSON. collectLayout
 * goes through the drawn pictures and texts, then the GUI's widgets, and last projects the table's
 * bed through the main camera; toJson turns the result into text. Rectangles are x, y, width and
 * height in pixels from the bottom-left corner, so those of the GUI are turned over on the way in.
 */
#include "app/ScreenLayout.h"

#include <nlohmann/json.hpp>

#include "game/screens/NamePlates.h"
#include "game/screens/PoolIcons.h"
#include "game/screens/SpinControl.h"
#include "game/screens/TouchButton2.h"
#include "host/Camera.h"
#include "host/HudLayout.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/TableModel.h"

namespace Baizora {
namespace {

// Puts each parent's name in front in turn, so an object C inside B inside A gives "A/B/C".
std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The search starts at the parent, so a T on the object itself does not count.
template <class T>
bool under(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<T>()) return true;
    return false;
}

// The first match wins, so a button somewhere under a PoolIcons is still a "button".
std::string pictureKind(const GameObject& object) {
    if (object.getComponent<TouchButton2>()) return "button";
    if (object.getComponent<SpinControl>()) return "spinControl";
    if (under<PoolIcons>(object)) return "ballIcon";
    if (under<NamePlates>(object) && object.name() == "Plate") return "namePlate";
    return "picture";
}

// The text's position is on its baseline, and the alignment says which part of the width x marks.
// With an ascent of 0.8 and a height of 20 the box starts 4 below the position. A centred text 100
// wide at x = 300 starts at 250, a right-aligned one at 200.
glm::vec4 textRect(const ScreenText& text, const TextMetrics& metrics) {
    const float width = metrics.width(text.text, text.pixelHeight);
    float x = text.position.x;
    if (text.alignment == ScreenText::Alignment::CENTRE) x -= 0.5f * width;
    if (text.alignment == ScreenText::Alignment::RIGHT) x -= width;
    const float below = (1.0f - metrics.ascent()) * text.pixelHeight;
    return {x, text.position.y - below, width, text.pixelHeight};
}

// The bed's outline cut where it passes behind the camera's near plane, so a view from low over the
// table (the aim view) outlines the part of the bed in front of the camera.
std::vector<glm::vec3> inFrontOf(const Camera& camera, const std::vector<glm::vec3>& outline) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 along = camera.transform().forward();
    const auto depth = [&](glm::vec3 p) { return glm::dot(p - eye, along) - camera.nearClip; };
    std::vector<glm::vec3> kept;
    // Walks the edges, the last one joining back to the first corner. Depths of 3 and -1 put the
    // crossing 3 / 4 of the way from a to b; the signs differ there, so the divisor cannot be
    // zero. One corner of four behind the plane gives five points, all four behind give none.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float da = depth(a), db = depth(b);
        if (da >= 0.0f) kept.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

void addPlayingArea(Engine& engine, ScreenLayout& out) {
    const Ref<Camera> camera = Camera::main(engine);
    const Ref<TableModel> table = engine.findFirst<TableModel>();
    // Returning here leaves playingAreaRect unset, and toJson then writes no "playingArea".
    if (!camera || !table) return;
    const float l = table->halfLength, w = table->halfWidth;
    std::vector<glm::vec3> bed;
    // The corners go round the bed in order, because inFrontOf treats neighbours in the list as
    // edges.
    for (const glm::vec3 corner :
         {glm::vec3(-l, 0, -w), glm::vec3(l, 0, -w), glm::vec3(l, 0, w), glm::vec3(-l, 0, w)})
        bed.push_back(table->transform().transformPoint(corner));
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : inFrontOf(*camera, bed)) {
        const glm::vec2 p(camera->worldToScreenPoint(corner));
        out.playingArea.push_back(p);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // With no point in front of the camera, lo and hi still hold their starting values and would
    // make a nonsense rectangle.
    if (out.playingArea.empty()) return;
    // What of it the window shows.
    const glm::vec2 screen(static_cast<float>(engine.screen().width),
                           static_cast<float>(engine.screen().height));
    // Only the rectangle is cut to the screen; the corners keep their places outside it. From -200
    // to 900 across becomes x = 0 and width 900, and a bed wholly off one side shrinks to no width
    // at that edge.
    lo = glm::clamp(lo, glm::vec2(0.0f), screen);
    hi = glm::clamp(hi, glm::vec2(0.0f), screen);
    out.playingAreaRect = glm::vec4(lo, hi - lo);
}

nlohmann::json rectJson(const glm::vec4& r) {
    return {r.x, r.y, r.z, r.w};
}

}  // namespace

ScreenLayout collectLayout(Engine& engine) {
    ScreenLayout out;
    const Screen& screen = engine.screen();
    out.screen = {screen.width, screen.height};
    out.scale = HudLayout::scale(screen);
    // From the lists the renderer draws: enabled pictures that have a picture, enabled texts that say
    // something. Off the screen (a panel slid away) is not on it.
    const glm::vec4 whole{0, 0, screen.width, screen.height};
    // The comparisons are strict, so a rectangle that only touches an edge, such as one starting
    // at x = 1280 on a screen 1280 wide, is left out.
    const auto onScreen = [&](const glm::vec4& r) {
        return r.x < whole.z && whole.x < r.x + r.z && r.y < whole.w && whole.y < r.y + r.w;
    };
    const RenderLists& drawn = engine.renderLists();
    for (const ScreenTexture* picture : drawn.all<ScreenTexture>()) {
        if (!picture->texture || !onScreen(picture->pixelInset)) continue;
        out.elements.push_back(
            {pathOf(picture->gameObject()), pictureKind(picture->gameObject()), picture->pixelInset, {}});
    }
    for (const ScreenText* text : drawn.all<ScreenText>()) {
        const glm::vec4 rect = textRect(*text, engine.textMetrics());
        if (text->text.empty() || !onScreen(rect)) continue;
        out.elements.push_back({pathOf(text->gameObject()), "text", rect, text->text});
    }
    // The cast gives null when the GUI in use is not a GuiBackend, and no widgets are listed then.
    if (const auto* gui = dynamic_cast<const GuiBackend*>(&engine.gui()))
        for (const GuiBackend::Widget& widget : gui->drawn()) {
            const GuiRect& r = widget.rect;
            // The GUI measures y down from the top: on a screen 720 high, a widget at y = 20 and
            // 50 high has its lower edge at 720 - 20 - 50 = 650.
            const glm::vec4 rect{r.x, static_cast<float>(screen.height) - r.y - r.height, r.width, r.height};
            const bool slider = widget.kind == GuiBackend::Widget::Kind::SLIDER;
            out.elements.push_back({slider ? (widget.skin.empty() ? "Slider" : widget.skin) : widget.label,
                                    slider ? "slider" : "button",
                                    rect,
                                    {}});
        }
    addPlayingArea(engine, out);
    return out;
}

std::string toJson(const ScreenLayout& layout) {
    nlohmann::json elements = nlohmann::json::array();
    for (const LayoutElement& e : layout.elements) {
        nlohmann::json item = {{"name", e.name}, {"kind", e.kind}, {"rect", rectJson(e.rect)}};
        if (e.kind == "text") item["text"] = e.text;
        elements.push_back(std::move(item));
    }
    // In nlohmann::json a brace list made up wholly of pairs that start with a string becomes an
    // object, and other lists become arrays. That is why `doc` is an object while the two screen
    // sides form an array.
    nlohmann::json doc = {{"screen", {layout.screen.x, layout.screen.y}},
                          {"origin", "bottom-left"},
                          {"scale", layout.scale},
                          {"elements", std::move(elements)}};
    if (layout.playingAreaRect) {
        nlohmann::json corners = nlohmann::json::array();
        for (const glm::vec2& p : layout.playingArea) corners.push_back({p.x, p.y});
        doc["playingArea"] = {{"rect", rectJson(*layout.playingAreaRect)}, {"corners", std::move(corners)}};
    }
    return doc.dump(1) + "\n";
}

}  // namespace Baizora
