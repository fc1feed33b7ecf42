#pragma once
// The graphics quality level the game is drawn at: 0 low, 1 medium, 2 high. One level for the
// whole run; it is not stored in the settings and lasts until the program ends.

namespace Baizora {

class Quality {
public:
    int qualityLevel() const { return m_level; }
    void setQualityLevel(int level) { m_level = level; }

private:
    int m_level = 1;
};

}  // namespace Baizora
