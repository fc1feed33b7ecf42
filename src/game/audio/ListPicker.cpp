/*
 * Draws a random rank among the free slots, then walks the slots to find the one it means.
 */
#include "game/audio/ListPicker.h"

#include <algorithm>

#include "host/Random.h"

namespace Baizora {

void ListPicker::init(int count) {
    m_count = std::max(count, 0);
    m_inUse.assign(static_cast<std::size_t>(m_count), false);
    reset();
}

void ListPicker::reset() {
    m_listCount = m_count - 1;
    std::fill(m_inUse.begin(), m_inUse.end(), false);
}

int ListPicker::pickRandomIndex() {
    if (m_count < 1) return -1;
    // Below zero means no slot is free, so a new cycle begins.
    if (m_listCount < 0) reset();
    const int i = selectIndex(m_random.range(0, m_listCount + 1));
    m_listCount -= 1;
    return i;
}

int ListPicker::selectIndex(int index) {
    int free = 0;
    for (std::size_t slot = 0; slot < m_inUse.size(); ++slot) {
        if (m_inUse[slot]) continue;
        // With only slot 1 of three taken, rank 1 lands on slot 2.
        if (free == index) {
            m_inUse[slot] = true;
            return static_cast<int>(slot);
        }
        ++free;
    }
    return -1;
}

}  // namespace Baizora
