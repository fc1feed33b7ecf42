#pragma once
// The display settings every scene shares for the life of the process: the graphics quality level
// the player chose and whether distant things fade into fog. The renderer reads both every frame.

namespace Baizora {

class Graphics {
public:
    // 0 low, 1 medium, 2 high. The engine's default depends on the GPU: 1 on a software rasteriser.
    int qualityLevel() const { return m_qualityLevel; }
    void setQualityLevel(int level) { m_qualityLevel = level; }

    bool fog = true;

private:
    int m_qualityLevel = 1;
};

}  // namespace Baizora
