/*
 * Turns the catalogue's JSON into a RenderCatalogue, or stops at the first problem and returns
 * that instead. The document's frame is checked first: it parses, is an object, has exactly the
 * two parts, and names no entry with an empty string. Each entry then gets its own EntryReader,
 * which writes only values that pass, so a field left out keeps its struct's default. finish must
 * come after the reads, since it reports the keys that none of them asked for.
 */
#include "engine/pool/RenderCatalogueFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDescribe.h"
#include "engine/render/ShadowLimits.h"
#include "host/Fields.h"

namespace Baizora::pool {
namespace {

using nlohmann::json;

// Reads the fields of one entry, keeping the first problem; any key left unread is a problem too.
class EntryReader {
public:
    EntryReader(const json& entry, std::string file, std::string object)
        : m_entry(entry), m_file(std::move(file)), m_object(std::move(object)) {}

    void number(const char* key, float& out, Bounds bounds) {
        const json* v = take(key);
        if (!v) return;
        if (!v->is_number()) return fail(key, "expected a number, found " + describe(*v));
        const double d = v->get<double>();
        if (within(key, d, bounds)) out = static_cast<float>(d);
    }

    // Needs a JSON integer, so 32.0 is refused. The range is tested as a double before the cast:
    // 3000000000 for segments fails its bounds rather than overflowing an int.
    void whole(const char* key, int& out, Bounds bounds) {
        const json* v = take(key);
        if (!v) return;
        if (!v->is_number_integer()) return fail(key, "expected a whole number, found " + describe(*v));
        const double d = v->get<double>();
        if (within(key, d, bounds)) out = static_cast<int>(d);
    }

    void flag(const char* key, bool& out) {
        const json* v = take(key);
        if (!v) return;
        if (!v->is_boolean()) return fail(key, "expected true or false, found " + describe(*v));
        out = v->get<bool>();
    }

    void text(const char* key, std::string& out) {
        const json* v = take(key);
        if (!v) return;
        if (!v->is_string()) return fail(key, "expected a string, found " + describe(*v));
        out = v->get<std::string>();
    }

    // Fills a local vector first: if the third of four numbers is bad, out keeps its old value
    // whole rather than half replaced. N comes from the type of out.
    template <int N>
    void numbers(const char* key, glm::vec<N, float>& out, Bounds bounds) {
        const json* v = take(key);
        if (!v) return;
        const std::string wanted = "expected an array of " + std::to_string(N) + " numbers";
        if (!v->is_array() || v->size() != N)
            return fail(key, wanted + ", found " +
                                 (v->is_array() ? std::to_string(v->size()) + " numbers" : describe(*v)));
        glm::vec<N, float> read;
        for (int i = 0; i < N; ++i) {
            const json& e = (*v)[static_cast<std::size_t>(i)];
            if (!e.is_number()) return fail(key, wanted);
            if (!within(key, e.get<double>(), bounds)) return;
            read[i] = static_cast<float>(e.get<double>());
        }
        out = read;
    }

    // Callers read on after a failure, so the problem kept is the earliest in reading order, not
    // in the order of the file.
    void fail(const std::string& field, std::string what) {
        if (!m_error) m_error = ContentError{m_file, m_object, field, std::move(what)};
    }

    // The first problem, including a key that names no field of this kind of entry.
    std::optional<ContentError> finish(const std::string& kind) {
        // A bad value is reported ahead of an unknown key, because fail drops whatever comes
        // second. A misspelt "radus" was never asked for, so it is named here.
        for (const auto& [key, value] : m_entry.items())
            if (!m_seen.count(key)) fail(key, "no such field of " + kind);
        return m_error;
    }

private:
    // Marks the key as known even when the entry lacks it; null tells the caller to leave its
    // default alone.
    const json* take(const char* key) {
        m_seen.insert(key);
        const auto it = m_entry.find(key);
        return it == m_entry.end() ? nullptr : &*it;
    }

    bool within(const char* key, double v, Bounds b) {
        // Beyond a float's range a value would silently become infinity.
        if (b.contains(v) && std::abs(v) <= std::numeric_limits<float>::max()) return true;
        // Reached for a value outside the bounds or too large for a float: 1e39 is a finite double
        // above zero, yet fails. An infinite upper bound is worded as a one-sided range.
        constexpr double inf = std::numeric_limits<double>::infinity();
        std::string range;
        if (b.max == inf)
            range = (b.minExclusive ? "above " : "at least ") + numberText(b.min);
        else
            range = numberText(b.min) + " to " + numberText(b.max);
        fail(key, numberText(v) + " is out of range (" + range + ")");
        return false;
    }

    const json& m_entry;
    std::string m_file, m_object;
    std::set<std::string, std::less<>> m_seen;
    std::optional<ContentError> m_error;
};

// Builds the mesh only to ask the renderer whether it can cast a shadow, then throws it away. A
// field that failed has kept its default, so buildMesh still gets numbers in range.
std::optional<ContentError> finishMesh(EntryReader& r, const NamedMesh& mesh, const std::string& kind) {
    if (mesh.castsShadow && !render::castsShadow(buildMesh(mesh.shape)))
        r.fail("castsShadow", "the renderer draws shadows of spheres only, not of " + kind);
    return r.finish(kind);
}

// Zero must not get through for the cue's tip radius, since makeCue divides by it.
const Bounds kPositive = Bounds::above(0.0);
const Bounds kNotNegative = Bounds::atLeast(0.0);

std::optional<ContentError> readMesh(const std::string& name, const json& entry, const std::string& file,
                                     NamedMesh& out) {
    const std::string object = "meshes/" + name;
    if (!entry.is_object())
        return ContentError{file, object, "-", "expected an object, found " + describe(entry)};
    EntryReader r(entry, file, object);
    std::string shape;
    r.text("shape", shape);
    r.flag("castsShadow", out.castsShadow);
    out.name = name;
    if (shape == "sphere") {
        SphereShape s;
        r.number("radius", s.radius, kPositive);
        // Past these a ball's outline is no smoother, only dearer to upload.
        r.whole("segments", s.segments, Bounds{3, 256});
        r.whole("rings", s.rings, Bounds{2, 128});
        out.shape = s;
        return finishMesh(r, out, "a sphere mesh");
    }
    if (shape == "cue") {
        CueDimensions c;
        r.number("length", c.length, kPositive);
        r.number("tipRadius", c.tipRadius, kPositive);
        r.number("buttRadius", c.buttRadius, kPositive);
        out.shape = c;
        return finishMesh(r, out, "a cue mesh");
    }
    // A shape of the wrong type is already reported by text, so an unknown word and a missing key
    // are left. Keys such as radius stay unread on this path, but finish cannot put them in place
    // of the shape problem.
    if (entry.contains("shape") && entry["shape"].is_string())
        r.fail("shape", "\"" + shape + "\" is not one of sphere, cue");
    else if (!entry.contains("shape"))
        r.fail("shape", "every mesh needs a shape: sphere or cue");
    return r.finish("a mesh");
}

// No field is required: an empty object gives a material with the defaults of render::Material.
std::optional<ContentError> readMaterial(const std::string& name, const json& entry, const std::string& file,
                                         NamedMaterial& out) {
    const std::string object = "materials/" + name;
    if (!entry.is_object())
        return ContentError{file, object, "-", "expected an object, found " + describe(entry)};
    EntryReader r(entry, file, object);
    render::Material& m = out.material;
    out.name = name;
    r.text("texture", m.texture);
    r.numbers("colour", m.colour, kNotNegative);
    r.numbers("uvScale", m.uvScale, kPositive);
    r.number("specular", m.specular, kNotNegative);
    r.number("shininess", m.shininess, Bounds{1.0, 10000.0});
    r.number("gloss", m.gloss, kNotNegative);
    r.number("sheen", m.sheen, Bounds{0.0, 1.0});
    r.number("metal", m.metal, Bounds{0.0, 1.0});
    return r.finish("a material");
}

}  // namespace

std::variant<RenderCatalogue, ContentError> readRenderCatalogue(const std::filesystem::path& contentDir) {
    const std::string file = kRenderCatalogueFile;
    std::ifstream in(contentDir / file, std::ios::binary);
    if (!in) return ContentError{file, "-", "-", "cannot open the file (in " + contentDir.string() + ")"};
    std::stringstream text;
    // An empty file leaves the text empty, which the parser rejects, so it is reported as broken
    // JSON.
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {  // out_of_range too: a number beyond a double
        return ContentError{file, "-", "-", std::string("broken JSON: ") + e.what()};
    }
    if (!doc.is_object()) return ContentError{file, "-", "-", "expected an object, found " + describe(doc)};
    for (const auto& [key, value] : doc.items())
        if (key != "meshes" && key != "materials")
            return ContentError{file, "-", key, "no such part of the render catalogue (meshes, materials)"};
    RenderCatalogue out;
    // Both parts must be known to be present before the loops below index them: operator[] on a
    // document without the key would add a null.
    for (const char* part : {"meshes", "materials"}) {
        const auto it = doc.find(part);
        if (it == doc.end()) return ContentError{file, "-", part, "missing"};
        if (!it->is_object())
            return ContentError{file, "-", part,
                                "expected an object of entries by name, found " + describe(*it)};
    }
    for (const char* part : {"meshes", "materials"})
        if (doc[part].contains(""))
            return ContentError{file, part, "-",
                                "an entry with an empty name: an empty name means no mesh or material"};
    // The json type keeps its keys sorted, so entries come out in name order whatever their order
    // in the file, and the first bad one in that order ends the read.
    for (const auto& [name, entry] : doc["meshes"].items()) {
        NamedMesh mesh;
        if (auto error = readMesh(name, entry, file, mesh)) return *error;
        out.meshes.push_back(std::move(mesh));
    }
    for (const auto& [name, entry] : doc["materials"].items()) {
        NamedMaterial material;
        if (auto error = readMaterial(name, entry, file, material)) return *error;
        out.materials.push_back(std::move(material));
    }
    return out;
}

}  // namespace Baizora::pool
