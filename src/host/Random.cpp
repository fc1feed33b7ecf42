/*
 * Draws uniform numbers from one engine; empty ranges leave its sequence untouched.
 */
#include "host/Random.h"

namespace Baizora {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Both bounds are inclusive here: range(0, 3) draws 0 to 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_engine);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(m_engine);
}

}  // namespace Baizora
