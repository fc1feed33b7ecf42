/*
 * Echoes a line before buffering it, so zero capacity still prints, and searches the lines still
 * held.
 */
#include "host/Log.h"

#include <cstdio>

namespace Baizora {

void Log::debug(std::string_view line) {
    if (m_echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (m_capacity == 0) return;
    // Dropping half at once keeps front erases rare: at 10000 lines, 5000 go.
    if (m_lines.size() >= m_capacity)
        m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<long>(m_capacity / 2));
    m_lines.emplace_back(line);
}

bool Log::contains(std::string_view fragment) const {
    for (auto& l : m_lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Baizora
