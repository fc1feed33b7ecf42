/*
 * Measures the time between successive frame starts and reports it, with the process's CPU and
 * memory use, as one line of JSON. Each mark closes the frame before it, and the report closes the
 * last one itself.
 */
#include "app/FrameStats.h"

#include <cstdio>

#include <sys/resource.h>

namespace Baizora {
namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

}  // namespace

FrameStats::FrameStats() : m_start(Clock::now()), m_firstMark(m_start), m_lastMark(m_start) {
}

// The first call has no earlier mark to measure from, so it only starts the playing time.
void FrameStats::frameStarted() {
    const auto now = Clock::now();
    if (m_marked) m_frames.add(std::chrono::duration<double, std::milli>(now - m_lastMark).count());
    if (!m_marked) m_firstMark = now;
    m_marked = true;
    m_lastMark = now;
}

std::string FrameStats::json() const {
    const auto now = Clock::now();
    // The frame still open is added to a copy, which leaves the record unchanged and lets this be
    // called again mid-run.
    FrameTimes frames = m_frames;
    if (m_marked) frames.add(std::chrono::duration<double, std::milli>(now - m_lastMark).count());
    const double wall = std::chrono::duration<double>(now - m_start).count();
    // Frames per second count from the first mark, leaving start-up out, while the CPU share below
    // is taken over the time since construction.
    const double playing = m_marked ? std::chrono::duration<double>(now - m_firstMark).count() : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time of all threads together, so 3 s of CPU over 2 s of wall time gives 150
    // percent.
    const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    char line[256];
    std::snprintf(line, sizeof line,
                  R"({"frames":%llu,"fps":%.1f,"p50Ms":%.2f,"p95Ms":%.2f,"cpuPercent":%.0f,"maxRssMb":%.1f})",
                  static_cast<unsigned long long>(frames.count()),
                  playing > 0 ? static_cast<double>(frames.count()) / playing : 0.0, frames.percentile(0.5),
                  frames.percentile(0.95), wall > 0 ? 100.0 * cpu / wall : 0.0,
                  static_cast<double>(usage.ru_maxrss) / 1024.0);
    return line;
}

}  // namespace Baizora
