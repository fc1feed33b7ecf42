#pragma once
// How a run went, frame by frame: the wall time of each frame (kept as a histogram), and at the end one JSON
// line
// {"frames":n,"fps":f,"p50Ms":a,"p95Ms":b,"cpuPercent":c,"maxRssMb":m}. Frame rate and times count
// from the first frame; processor use (100 is one core busy) and peak memory cover the whole run.
#include <chrono>
#include <string>

#include "app/FrameTimes.h"

namespace Baizora {

class FrameStats {
public:
    FrameStats();
    // Marks the start of a frame; the time since the previous mark is that frame's length.
    void frameStarted();
    // The line for the frames marked so far (the last one counted up to now).
    std::string json() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start, m_firstMark, m_lastMark;
    bool m_marked = false;
    FrameTimes m_frames;
};

}  // namespace Baizora
