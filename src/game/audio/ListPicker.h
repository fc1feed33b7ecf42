#pragma once
// Hands out the indices 0 … n − 1 in random order, one cycle at a time: every index once before any
// index comes again. The first index of a cycle may repeat the last one of the cycle before.
#include <vector>

namespace Baizora {

class Random;

class ListPicker {
public:
    ListPicker(int count, Random& random) : m_random(random) { init(count); }

    void init(int count);
    // Starts a new cycle: every index is free again.
    void reset();
    // The next index of the cycle, or -1 when there are no slots at all.
    int pickRandomIndex();

private:
    // Takes the free slot of rank `index` among the free slots; -1 when there are fewer.
    int selectIndex(int index);

    int m_listCount = -1;  // free slots in this cycle, minus one
    std::vector<bool> m_inUse;
    int m_count = 0;
    Random& m_random;
};

}  // namespace Baizora
