#pragma once
// Small persistent key-value store of integers and floats.

#include <string_view>

namespace Baizora {

class Settings {
public:
    virtual ~Settings() = default;
    // The stored value, or `fallback` when the key is absent or holds the other type.
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual bool has(std::string_view key) const = 0;
    // Stores and writes through at once.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
};

}  // namespace Baizora
