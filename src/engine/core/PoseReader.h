#pragma once
// The pose properties an object and a template instance share in content files: "active",
// "position", "rotation" (Euler degrees) and "scale".
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "host/GameObject.h"

namespace Baizora {

class PoseReader {
public:
    // Applies whichever of the four properties `desc` has to `object`; errors name `file` and `path`.
    static std::optional<ContentError> read(const nlohmann::json& desc, GameObject& object,
                                            const std::string& file, const std::string& path);
};

}  // namespace Baizora
