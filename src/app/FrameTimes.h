#pragma once
// The lengths of a run's frames as a histogram of fixed size, so that an hour of frames costs no
// more memory than a second: buckets 1 % apart from 0.01 ms to 10 s, and percentiles read from them
// to within half a bucket (0.5 %).
#include <array>
#include <cstdint>

namespace Baizora {

class FrameTimes {
public:
    void add(double ms);
    std::uint64_t count() const { return m_count; }
    // The frame length below which the fraction `p` (0 to 1) of the frames lie, in milliseconds; 0
    // with no frames. Frames beyond the range count as its ends.
    double percentile(double p) const;

private:
    static constexpr double kShortestMs = 0.01, kStep = 1.01;
    static constexpr std::size_t kBuckets = 1390;  // 0.01 ms * 1.01^1390 is above 10 s

    std::array<std::uint32_t, kBuckets> m_buckets{};
    std::uint64_t m_count = 0;
};

}  // namespace Baizora
