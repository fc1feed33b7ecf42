#pragma once
// The engine's one random source; seeded once, so a headless run is reproducible.
#include <cstdint>
#include <random>

namespace Baizora {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}
    void seed(std::uint64_t seed) { m_engine.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, max].
    float range(float min, float max);

private:
    std::mt19937_64 m_engine;
};

}  // namespace Baizora
