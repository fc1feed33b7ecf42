/*
 * Keeps each setting under its key as an int or a float, whichever was written last, and hands a
 * reader its fallback when the key is absent or holds the other type.
 */
#include "engine/platform/MemorySettings.h"

namespace Baizora {

// No conversion: after setFloat("x", 2.0f), getInt("x", 7) gives 7 although has("x") is true.
int MemorySettings::getInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    return it != m_values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                           : fallback;
}

float MemorySettings::getFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    return it != m_values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                             : fallback;
}

bool MemorySettings::has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void MemorySettings::setInt(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), value);
}

void MemorySettings::setFloat(std::string_view key, float value) {
    m_values.insert_or_assign(std::string(key), value);
}

}  // namespace Baizora
