#pragma once
// The engine's access to the frame clock it drives.
#include "host/EngineAccess.h"
#include "host/Time.h"

namespace Baizora {

template <>
class EngineAccess<Time> {
public:
    // Starts a frame of `realSeconds` of unscaled time; returns its scaled length.
    static float beginFrame(Time& t, float realSeconds) {
        const float scaled = realSeconds * t.m_timeScale;
        t.m_unscaledDeltaTime = realSeconds;
        t.m_deltaTime = scaled;
        t.m_realTime += realSeconds;
        t.m_time += scaled;
        ++t.m_frameCount;
        return scaled;
    }
    static void setFixedDeltaTime(Time& t, float seconds) { t.m_fixedDeltaTime = seconds; }
};

using TimeAccess = EngineAccess<Time>;

}  // namespace Baizora
