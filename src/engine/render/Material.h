#pragma once
// How a surface reflects light: a colour map, a tint and a highlight. Plain data, added to the
// renderer once and referred to by MaterialId.
#include <string>

#include <glm/glm.hpp>

namespace Baizora::render {

struct Material {
    std::string texture;      // colour map below the content texture folder; empty for none
    glm::vec4 colour{1.0f};   // multiplies the map and the mesh's vertex colours
    glm::vec2 uvScale{1.0f};  // repeats of the map per unit of the mesh's texture coordinates
    float specular = 0.05f;   // strength of the broad highlight
    float shininess = 16.0f;  // Blinn-Phong exponent of the broad highlight
    float gloss = 0.0f;       // strength of a sharp lacquer highlight and reflection (balls: ~1)
    float sheen = 0.0f;       // soft grazing light of cloth, 0..1
    float metal = 0.0f;  // 0 white highlights (varnish, lacquer) to 1 highlights of the base colour (brass)
};

}  // namespace Baizora::render
