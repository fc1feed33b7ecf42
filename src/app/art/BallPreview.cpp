/*
 * Draws a sheet with two views of each map wrapped on a sphere. For each sample inside the ball's
 * outline the sphere's normal is worked out, then turned into the ball's frame to look up the map,
 * and used unturned for the lighting. The light therefore stays fixed to the viewer while the ball
 * turns.
 */
#include "art/BallPreview.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Baizora::Art {

namespace {

constexpr float kPi = 3.14159265f;

Rgb sampleMap(const Canvas& map, glm::vec3 d) {
    // Inverts ballMapDirection. atan2 gives a turn from -0.5 to 0.5, and taking off the floor
    // moves it to 0 to 1: the direction +z gives -0.25, which becomes 0.75.
    float u = std::atan2(-d.z, d.x) / (2 * kPi);
    u -= std::floor(u);
    const float v = std::acos(std::clamp(d.y, -1.0f, 1.0f)) / kPi;
    // u can round up to 1 and v reaches 1 at the south pole; without the min either would index
    // one past the last texel.
    const int x = std::min(static_cast<int>(u * static_cast<float>(map.width())), map.width() - 1);
    const int y = std::min(static_cast<int>(v * static_cast<float>(map.height())), map.height() - 1);
    return map.at(x, y).c;
}

// The camera looks down -z with +y up; `toBall` turns view directions into the ball's own frame.
void drawBall(Canvas& sheet, const Canvas& map, int left, int top, int size, const glm::mat3& toBall) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, 0.7f, 0.6f));
    const glm::vec3 half = glm::normalize(light + glm::vec3(0, 0, 1));
    constexpr int kAa = 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgb sum{0, 0, 0};
            float cover = 0;
            for (int j = 0; j < kAa; ++j)
                for (int i = 0; i < kAa; ++i) {
                    const float sx =
                        (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kAa) / size * 2 - 1;
                    const float sy =
                        1 - (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kAa) / size * 2;
                    const float rr = sx * sx + sy * sy;
                    if (rr >= 1) continue;
                    const glm::vec3 n(sx, sy, std::sqrt(1 - rr));
                    const Rgb albedo = sampleMap(map, toBall * n);
                    const float diffuse = 0.25f + 0.75f * std::max(0.0f, glm::dot(n, light));
                    const float specular = std::pow(std::max(0.0f, glm::dot(n, half)), 60.0f) * 0.8f;
                    sum = sum + albedo * diffuse + Rgb{1, 1, 1} * specular;
                    cover += 1;
                }
            // The colour is averaged over the samples that hit, and the share that hit becomes the
            // opacity: 6 of 9 blend at 0.67, so rims are smooth without darkening.
            if (cover > 0) sheet.blend(left + x, top + y, sum * (1.0f / cover), cover / (kAa * kAa));
        }
}

}  // namespace

Canvas ballContactSheet(const std::vector<Canvas>& maps, int ballSize) {
    const int pad = ballSize / 8, cell = ballSize + pad;
    const int count = static_cast<int>(maps.size());
    Canvas sheet(pad + count * cell, pad + 2 * cell, {{0.16f, 0.30f, 0.20f}, 1});
    const glm::mat3 faceOn(1.0f);
    // The tilt about x acts on the view direction first, then the turn about y.
    const glm::mat3 turned = glm::mat3(glm::rotate(glm::mat4(1.0f), 0.9f, glm::vec3(0, 1, 0)) *
                                       glm::rotate(glm::mat4(1.0f), 0.5f, glm::vec3(1, 0, 0)));
    for (int i = 0; i < count; ++i) {
        drawBall(sheet, maps[static_cast<std::size_t>(i)], pad + i * cell, pad, ballSize, faceOn);
        drawBall(sheet, maps[static_cast<std::size_t>(i)], pad + i * cell, pad + cell, ballSize, turned);
    }
    return sheet;
}

}  // namespace Baizora::Art
