#pragma once
// A settings store that starts empty and keeps its values only as long as it lives: for runs whose
// settings are their own and must never reach the player's file (the simulator's games and shots).
#include <map>
#include <string>
#include <variant>

#include "host/Settings.h"

namespace Baizora {

class MemorySettings final : public Settings {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    bool has(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;

private:
    std::map<std::string, std::variant<int, float>, std::less<>> m_values;
};

}  // namespace Baizora
