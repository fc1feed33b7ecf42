/*
 * Reads the fields of one JSON description into variables, checking each on the way. Values are
 * fetched through take(), which also notes the name as known; a missing field leaves its variable
 * as it was. The first failure is stored in m_error and makes every later take() come back empty,
 * so a caller can read all fields without testing each one. finish() has to come last, because it
 * returns that error or else complains of a key that nobody asked for.
 */
#include "engine/core/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonDescribe.h"

namespace Baizora {

using nlohmann::json;

// A null is refused here, as it is for numbers, strings, vectors and texture arrays. Single asset
// names, references and clip arrays treat it as a field left out.
void JsonFieldReader::field(std::string_view name, bool& value) {
    if (const json* v = take(name)) {
        if (!v->is_boolean()) return fail(name, "expected true or false, found " + describe(*v));
        value = v->get<bool>();
    }
}

void JsonFieldReader::field(std::string_view name, int& value, Bounds bounds) {
    if (const json* v = take(name)) {
        // A value written as 2.0 is a float to the parser and is refused, whole or not.
        if (!v->is_number_integer()) return fail(name, "expected a whole number, found " + describe(*v));
        // As a double, so that no integer wraps on the way: 2^64 - 1 is not -1.
        const double n = v->get<double>();
        // The field's own bounds go first, so that a number breaking both limits is reported with
        // the narrower range the field asks for.
        if (!within(name, n, bounds)) return;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return fail(name, numberText(n) + " is out of range (a whole number of 32 bits)");
        value = static_cast<int>(v->get<long long>());
    }
}

void JsonFieldReader::field(std::string_view name, float& value, Bounds bounds) {
    if (const json* v = take(name)) {
        if (!v->is_number()) return fail(name, "expected a number, found " + describe(*v));
        const double d = v->get<double>();
        if (!within(name, d, bounds) || !fitsFloat(name, d)) return;
        value = static_cast<float>(d);
    }
}

void JsonFieldReader::field(std::string_view name, std::string& value) {
    if (const json* v = take(name)) {
        if (!v->is_string()) return fail(name, "expected a string, found " + describe(*v));
        value = v->get<std::string>();
    }
}

// vector() writes through the address of x and relies on glm keeping the components next to each
// other in memory.
void JsonFieldReader::field(std::string_view name, glm::vec2& value) {
    vector(name, &value.x, 2, {});
}

void JsonFieldReader::field(std::string_view name, glm::vec3& value, Bounds bounds) {
    vector(name, &value.x, 3, bounds);
}

void JsonFieldReader::field(std::string_view name, glm::vec4& value) {
    vector(name, &value.x, 4, {});
}

// Both counts are inclusive and must not be negative, since they are compared as unsigned sizes:
// -1 would turn into the largest size there is.
void JsonFieldReader::field(std::string_view name, std::vector<glm::vec3>& points, int minCount, int maxCount,
                            Bounds bounds) {
    const json* v = take(name);
    if (!v) return;
    const std::string count = std::to_string(minCount) + " to " + std::to_string(maxCount);
    if (!v->is_array() || v->size() < static_cast<std::size_t>(minCount) ||
        v->size() > static_cast<std::size_t>(maxCount))
        return fail(name, "expected an array of " + count + " points, found " +
                              (v->is_array() ? std::to_string(v->size()) + " points" : describe(*v)));
    std::vector<glm::vec3> out(v->size());
    // A bad point is reported by its index, the third one of "points" as "points[2]".
    for (std::size_t i = 0; i < v->size(); ++i)
        if (!numbers((*v)[i], std::string(name) + "[" + std::to_string(i) + "]", &out[i].x, 3, bounds))
            return;
    points = std::move(out);
}

void JsonFieldReader::field(std::string_view name, TextureRef& texture) {
    if (auto n = assetName(name, "texture")) {
        auto found = m_assets.texture(*n);
        if (auto* why = std::get_if<std::string>(&found)) return fail(name, *why);
        texture = std::get<TextureRef>(found);
    }
}

void JsonFieldReader::field(std::string_view name, std::vector<TextureRef>& textures) {
    const json* v = take(name);
    if (!v) return;
    if (!v->is_array()) return fail(name, "expected an array of texture names, found " + describe(*v));
    std::vector<TextureRef> out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& entry = (*v)[i];
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        // A null keeps its slot as an empty reference, so that later entries hold their positions:
        // in ["a", null, "b"] the "b" stays at index 2.
        if (entry.is_null()) {
            out.emplace_back();
            continue;
        }
        if (!entry.is_string())
            return fail(where, "expected the name of a texture, found " + describe(entry));
        auto found = m_assets.texture(entry.get<std::string>());
        if (auto* why = std::get_if<std::string>(&found)) return fail(where, *why);
        out.push_back(std::get<TextureRef>(found));
    }
    textures = std::move(out);
}

void JsonFieldReader::field(std::string_view name, AudioClipRef& clip) {
    if (auto n = assetName(name, "audio clip")) {
        auto found = m_assets.audioClip(*n);
        if (auto* why = std::get_if<std::string>(&found)) return fail(name, *why);
        clip = std::get<AudioClipRef>(found);
    }
}

void JsonFieldReader::field(std::string_view name, std::vector<AudioClipRef>& clips) {
    const json* v = take(name);
    if (!v || v->is_null()) return;
    if (!v->is_array()) return fail(name, "expected an array of audio clip names, found " + describe(*v));
    std::vector<AudioClipRef> out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& entry = (*v)[i];
        const std::string at = "entry " + std::to_string(i) + ": ";
        // Unlike in a texture array, a null entry is an error here; only the array as a whole may
        // be null.
        if (!entry.is_string())
            return fail(name, at + "expected the name of an audio clip, found " + describe(entry));
        auto found = m_assets.audioClip(entry.get<std::string>());
        if (auto* why = std::get_if<std::string>(&found)) return fail(name, at + *why);
        out.push_back(std::get<AudioClipRef>(found));
    }
    clips = std::move(out);
}

void JsonFieldReader::field(std::string_view name, MeshName& mesh) {
    if (auto n = assetName(name, "mesh")) {
        if (auto why = m_assets.checkMesh(*n)) return fail(name, *why);
        mesh.name = *n;
    }
}

void JsonFieldReader::field(std::string_view name, MaterialName& material) {
    if (auto n = assetName(name, "material")) {
        if (auto why = m_assets.checkMaterial(*n)) return fail(name, *why);
        material.name = *n;
    }
}

// "type" and "enabled" are accepted without having been asked for. Any other unread key is an
// error, which catches misspelt names: with the type "Light", a stray "colr" gives "Light.colr"
// and "no such field". Of several, only the first in the object's key order is reported.
std::optional<std::pair<std::string, std::string>> JsonFieldReader::finish() {
    if (m_error) return m_error;
    for (auto& [key, v] : m_desc.items()) {
        if (key == "type" || key == "enabled" || m_seen.count(key)) continue;
        return std::pair{m_type + "." + key, "no such field"};
    }
    return std::nullopt;
}

// The result is the position in names, so the order of that list is part of the contract with the
// caller: with "box", "ball" the text "ball" gives 1. The comparison is exact, including case.
void JsonFieldReader::choice(std::string_view name, int& index, std::initializer_list<const char*> names) {
    const json* v = take(name);
    if (!v) return;
    std::string options;
    for (const char* n : names) options += std::string(options.empty() ? "" : ", ") + n;
    if (!v->is_string()) return fail(name, "expected one of " + options + ", found " + describe(*v));
    int i = 0;
    for (const char* n : names) {
        if (v->get<std::string>() == n) {
            index = i;
            return;
        }
        ++i;
    }
    fail(name, "\"" + v->get<std::string>() + "\" is not one of " + options);
}

// Nothing is looked up here. The name is queued in m_build.refs together with bind and the path
// and field to blame, so a clean finish() does not yet mean that the object exists. A null queues
// nothing, and bind is then dropped uncalled.
void JsonFieldReader::reference(std::string_view name, std::string_view kind,
                                std::function<bool(GameObject&)> bind) {
    if (const json* v = take(name)) {
        if (v->is_null()) return;
        if (!v->is_string())
            return fail(name, "expected the name or path of an object, found " + describe(*v));
        m_build.refs.push_back({m_objectPath, m_type + "." + std::string(name), std::string(kind),
                                v->get<std::string>(), std::move(bind)});
    }
}

// The name is noted even when the field is missing. The pointer returned leads into m_desc and is
// good only as long as that is.
const json* JsonFieldReader::take(std::string_view name) {
    m_seen.emplace(name);
    if (m_error) return nullptr;
    auto it = m_desc.find(name);
    return it == m_desc.end() ? nullptr : &*it;
}

// Later failures are ignored. Nothing is thrown, so the calling method has to return by itself,
// which "return fail(...)" does in one go.
void JsonFieldReader::fail(std::string_view name, std::string what) {
    if (!m_error) m_error = std::pair{m_type + "." + std::string(name), std::move(what)};
}

// On false the error is already recorded and the caller just returns. With an exclusive minimum of
// 0 and no maximum, -1 reads "-1 is out of range (above 0)".
bool JsonFieldReader::within(std::string_view name, double v, Bounds b) {
    if (b.contains(v)) return true;
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::string range;
    if (b.max == inf)
        range = (b.minExclusive ? "above " : "at least ") + numberText(b.min);
    else if (b.min == -inf)
        range = "at most " + numberText(b.max);
    else
        range = numberText(b.min) + " to " + numberText(b.max);
    fail(name, numberText(v) + " is out of range (" + range + ")");
    return false;
}

// A double beyond float range would silently become infinity.
bool JsonFieldReader::fitsFloat(std::string_view name, double v) {
    if (std::abs(v) <= std::numeric_limits<float>::max()) return true;
    // For example, 1e39 is a fine double but gives "1e+39 is out of range (beyond a float)".
    fail(name, numberText(v) + " is out of range (beyond a float)");
    return false;
}

// An empty result means missing, null or of the wrong kind. Callers need not tell these apart,
// since the last has already been recorded through fail().
std::optional<std::string> JsonFieldReader::assetName(std::string_view name, const char* kind) {
    const json* v = take(name);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string()) {
        fail(name, std::string("expected the name of a ") + kind + ", found " + describe(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

void JsonFieldReader::vector(std::string_view name, float* out, int n, Bounds bounds) {
    if (const json* v = take(name)) numbers(*v, name, out, n, bounds);
}

bool JsonFieldReader::numbers(const json& v, std::string_view where, float* out, int n, Bounds bounds) {
    const std::string wanted = "expected an array of " + std::to_string(n) + " numbers";
    if (!v.is_array() || static_cast<int>(v.size()) != n) {
        fail(where,
             wanted + ", found " + (v.is_array() ? std::to_string(v.size()) + " numbers" : describe(v)));
        return false;
    }
    // Room for the largest n in use, the 4 of a vec4; a longer vector needs a longer array.
    // Collecting here first means that [1, 2, "x"] leaves out untouched and not two thirds
    // overwritten.
    float tmp[4];
    for (int i = 0; i < n; ++i) {
        const json& e = v[static_cast<std::size_t>(i)];
        if (!e.is_number()) {
            fail(where, wanted);
            return false;
        }
        const double d = e.get<double>();
        if (!within(where, d, bounds) || !fitsFloat(where, d)) return false;
        tmp[i] = static_cast<float>(d);
    }
    std::copy(tmp, tmp + n, out);
    return true;
}

}  // namespace Baizora
