#pragma once
// Debug log: every line goes to a buffer that tests read and, unless quiet, to standard error.
#include <string>
#include <string_view>
#include <vector>

namespace Baizora {

class Log {
public:
    void debug(std::string_view line);
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(std::string_view fragment) const;
    void clear() { m_lines.clear(); }
    void setEcho(bool toStderr) { m_echo = toStderr; }
    // Bounds the buffer; the oldest lines go first. Long headless runs keep memory flat.
    void setCapacity(std::size_t lines) { m_capacity = lines; }

private:
    std::vector<std::string> m_lines;
    std::size_t m_capacity = 10000;
    bool m_echo = true;
};

}  // namespace Baizora
