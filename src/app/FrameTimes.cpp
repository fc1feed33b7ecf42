/*
 * Sorts frame lengths into buckets whose width grows by a constant factor, and reads a percentile
 * by adding up buckets until the total passes the wanted rank.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

void FrameTimes::add(double ms) {
    const double steps = ms > kShortestMs ? std::log(ms / kShortestMs) / std::log(kStep) : 0.0;
    // The limit comes before the cast, so an enormous length lands in the last bucket, 1389,
    // instead of overflowing the conversion.
    const auto bucket = static_cast<std::size_t>(std::min(steps, static_cast<double>(kBuckets - 1)));
    // A bucket holds 2^32 frames, over two years of frames at 60 a second.
    if (m_buckets[bucket] < UINT32_MAX) ++m_buckets[bucket];
    ++m_count;
}

double FrameTimes::percentile(double p) const {
    if (m_count == 0) return 0.0;
    const auto rank =
        static_cast<std::uint64_t>(std::llround(std::clamp(p, 0.0, 1.0) * static_cast<double>(m_count - 1)));
    std::uint64_t below = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        below += m_buckets[b];
        if (below > rank) return kShortestMs * std::pow(kStep, static_cast<double>(b) + 0.5);
    }
    return kShortestMs * std::pow(kStep, static_cast<double>(kBuckets) - 0.5);
}

}  // namespace Baizora
