#pragma once
// A polyline in world space with a width and a colour at each end. The renderer draws it; with no
// window it is state that tests read.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class LineRenderer final : public Component {
public:
    std::string material;  // name of the look the renderer gives the line
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};

    void visitFields(FieldVisitor& v) override;

    int positionCount() const { return static_cast<int>(m_points.size()); }
    void setPositionCount(int n) {
        m_points.resize(n > 0 ? static_cast<std::size_t>(n) : 0u, glm::vec3(0.0f));
    }
    // Out-of-range indices are ignored (reads give the origin).
    void setPosition(int i, glm::vec3 p) {
        if (i >= 0 && i < positionCount()) m_points[static_cast<std::size_t>(i)] = p;
    }
    glm::vec3 position(int i) const {
        return i >= 0 && i < positionCount() ? m_points[static_cast<std::size_t>(i)] : glm::vec3(0.0f);
    }
    void setColors(glm::vec4 start, glm::vec4 end) {
        startColor = start;
        endColor = end;
    }
    void setWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;

    std::vector<glm::vec3> m_points{2, glm::vec3(0.0f)};
};

}  // namespace Baizora
