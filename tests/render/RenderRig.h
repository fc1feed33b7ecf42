#pragma once
// An offscreen window (SDL's offscreen driver, Mesa), a renderer reading stand-in textures from a
// temporary folder, the game's own render catalogue, and the table with a few balls, seen from above.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SdlWindow.h"
#include "engine/pool/RenderAssets.h"
#include "engine/pool/RenderCatalogueFile.h"
#include "engine/pool/TableStage.h"
#include "engine/render/gl/GlRenderer.h"
#include "render/StandInTextures.h"
#include "support/OffscreenWindow.h"
#include "support/TempDir.h"

namespace Baizora::test {

class RenderRig {
public:
    // `fontFile`, when given, in place of the system's DejaVu Sans.
    explicit RenderRig(glm::ivec2 size = {640, 360}, bool withTextures = true,
                       const std::filesystem::path& fontFile = {})
        : m_size(size) {
        if (withTextures) writeStandInTextures(m_dir.path());
        window = openOffscreenWindow(size);
        if (!window) return;
        render::RendererOptions options;
        options.textureDir = m_dir.path();
        if (!fontFile.empty()) options.fontFile = fontFile;
        options.report = [this](const std::string& m) { reports.push_back(m); };
        std::string error;
        renderer = render::GlRenderer::create(options, error);
        if (!renderer) {
            ADD_FAILURE() << error;
            return;
        }
        auto read = pool::readRenderCatalogue(BAIZORA_TEST_CONTENT_DIR);
        if (auto* failed = std::get_if<ContentError>(&read)) {
            ADD_FAILURE() << failed->message();
            return;
        }
        catalogue = std::get<pool::RenderCatalogue>(std::move(read));
        stage = std::make_unique<pool::TableStage>(*renderer, table);
        assets = std::make_unique<pool::RenderAssets>(*renderer, catalogue);
    }

    bool ready() const { return assets != nullptr; }

    // The table, the cue ball at (-11, 0.5, 0), the 3 (red) at (8, 0.5, 3), camera straight above.
    render::RenderScene tableScene() const {
        render::RenderScene scene;
        scene.camera = pool::TableStage::camera({0.0f, 40.0f, 0.001f}, {0.0f, 0.0f, 0.0f}, 45.0f, m_size);
        scene.lights = pool::TableStage::lights(table);
        scene.settings = render::RenderSettings::forQuality(1);
        stage->addTable(scene);
        scene.meshes.push_back(assets->ball(0, cueBall, glm::quat(1, 0, 0, 0)));
        scene.meshes.push_back(assets->ball(3, redBall, glm::quat(1, 0, 0, 0)));
        return scene;
    }

    render::Image draw(const render::RenderScene& scene) {
        renderer->draw(scene);
        return renderer->readFrame();
    }

    // Where a world point lands on the screen, in pixels from the bottom-left.
    static glm::ivec2 project(const render::RenderScene& scene, glm::vec3 p) {
        const glm::vec4 clip = scene.camera.projection * scene.camera.view * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(scene.camera.viewportSize));
    }

    TableDimensions table;
    glm::vec3 cueBall{-11.0f, 0.5f, 0.0f};
    glm::vec3 redBall{8.0f, 0.5f, 3.0f};
    std::vector<std::string> reports;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<render::GlRenderer> renderer;
    pool::RenderCatalogue catalogue;
    std::unique_ptr<pool::TableStage> stage;
    std::unique_ptr<pool::RenderAssets> assets;
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    glm::ivec2 m_size;
};

inline int brightness(glm::u8vec4 p) {
    return p.r + p.g + p.b;
}

}  // namespace Baizora::test
