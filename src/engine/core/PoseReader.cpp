/*
 * Applies the optional pose properties of a JSON description to an object, in the order active,
 * position, rotation, scale. It stops at the first malformed one, and those applied before it stay
 * applied.
 */
#include "engine/core/PoseReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObjectAccess.h"
#include "engine/core/JsonDescribe.h"

namespace Baizora {

using nlohmann::json;

namespace {

// An absent key and a malformed value both give nullopt; only the second sets `bad`. A key that is
// present but null counts as malformed.
std::optional<glm::vec3> readVec3(const json& desc, const char* key, bool& bad) {
    auto it = desc.find(key);
    if (it == desc.end()) return std::nullopt;
    auto isFloat = [](const json& x) {
        // Checked as a double before narrowing, so a number such as 1e39, valid in JSON but beyond
        // the range of float, is refused.
        return x.is_number() && std::abs(x.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (!it->is_array() || it->size() != 3 || !std::all_of(it->begin(), it->end(), isFloat)) {
        bad = true;
        return std::nullopt;
    }
    return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

}  // namespace

std::optional<ContentError> PoseReader::read(const json& desc, GameObject& object, const std::string& file,
                                             const std::string& path) {
    if (auto a = desc.find("active"); a != desc.end()) {
        if (!a->is_boolean())
            return ContentError{file, path, "active", "expected true or false, found " + describe(*a)};
        GameObjectAccess::setActiveSelf(object, a->get<bool>());
    }
    // One flag serves all three reads, since each is followed by a check that returns as soon as
    // it is set.
    bool bad = false;
    Transform& t = object.transform();
    if (auto p = readVec3(desc, "position", bad)) t.setLocalPosition(*p);
    if (bad) return ContentError{file, path, "position", "expected an array of 3 numbers"};
    if (auto r = readVec3(desc, "rotation", bad)) t.setLocalRotation(Transform::fromEuler(*r));
    if (bad) return ContentError{file, path, "rotation", "expected an array of 3 numbers (Euler degrees)"};
    if (auto s = readVec3(desc, "scale", bad)) t.setLocalScale(*s);
    if (bad) return ContentError{file, path, "scale", "expected an array of 3 numbers"};
    return std::nullopt;
}

}  // namespace Baizora
