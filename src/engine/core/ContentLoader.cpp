#include "engine/core/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Excerpt.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

namespace fs = std::filesystem;
using nlohmann::json;

struct ContentLoader::Build {
    std::string file;
    std::vector<std::shared_ptr<GameObject>> created;
    std::vector<std::shared_ptr<GameObject>> roots;
    struct PendingRef {
        std::string objectPath;
        std::string field;
        std::string kind;
        std::string target;
        std::function<bool(GameObject&)> bind;
    };
    std::vector<PendingRef> refs;
};

namespace {

std::string describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number with a fraction";
        default:
            return "a number";
    }
}

std::string numberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Reads one component's fields from its JSON object; the first problem is kept.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const json& desc, std::string type, ContentLoader::Build& build, std::string objectPath)
        : m_desc(desc), m_type(std::move(type)), m_build(build), m_objectPath(std::move(objectPath)) {}

    void field(std::string_view name, bool& value) override {
        if (const json* v = take(name)) {
            if (!v->is_boolean()) return fail(name, "expected true or false, found " + describe(*v));
            value = v->get<bool>();
        }
    }
    void field(std::string_view name, int& value, Bounds bounds) override {
        if (const json* v = take(name)) {
            if (!v->is_number_integer()) return fail(name, "expected a whole number, found " + describe(*v));
            // As a double, so that no integer wraps on the way: 2^64 - 1 is not -1.
            const double n = v->get<double>();
            if (!within(name, n, bounds)) return;
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return fail(name, numberText(n) + " is out of range (a whole number of 32 bits)");
            value = static_cast<int>(v->get<long long>());
        }
    }
    void field(std::string_view name, float& value, Bounds bounds) override {
        if (const json* v = take(name)) {
            if (!v->is_number()) return fail(name, "expected a number, found " + describe(*v));
            const double d = v->get<double>();
            if (!within(name, d, bounds) || !fitsFloat(name, d)) return;
            value = static_cast<float>(d);
        }
    }
    void field(std::string_view name, std::string& value) override {
        if (const json* v = take(name)) {
            if (!v->is_string()) return fail(name, "expected a string, found " + describe(*v));
            value = v->get<std::string>();
        }
    }
    void field(std::string_view name, glm::vec2& value) override { vector(name, &value.x, 2, {}); }
    void field(std::string_view name, glm::vec3& value, Bounds bounds) override {
        vector(name, &value.x, 3, bounds);
    }
    void field(std::string_view name, glm::vec4& value) override { vector(name, &value.x, 4, {}); }

    std::optional<std::pair<std::string, std::string>> finish() {
        if (m_error) return m_error;
        for (auto& [key, v] : m_desc.items()) {
            if (key == "type" || key == "enabled" || m_seen.count(key)) continue;
            return std::pair{m_type + "." + key, "no such field"};
        }
        return std::nullopt;
    }

protected:
    void choice(std::string_view name, int& index, std::initializer_list<const char*> names) override {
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
    void reference(std::string_view name, std::string_view kind,
                   std::function<bool(GameObject&)> bind) override {
        if (const json* v = take(name)) {
            if (v->is_null()) return;
            if (!v->is_string())
                return fail(name, "expected the name or path of an object, found " + describe(*v));
            m_build.refs.push_back({m_objectPath, m_type + "." + std::string(name), std::string(kind),
                                    v->get<std::string>(), std::move(bind)});
        }
    }

private:
    const json* take(std::string_view name) {
        m_seen.emplace(name);
        if (m_error) return nullptr;
        auto it = m_desc.find(name);
        return it == m_desc.end() ? nullptr : &*it;
    }
    void fail(std::string_view name, std::string what) {
        if (!m_error) m_error = std::pair{m_type + "." + std::string(name), std::move(what)};
    }
    bool within(std::string_view name, double v, Bounds b) {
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
    bool fitsFloat(std::string_view name, double v) {
        if (std::abs(v) <= std::numeric_limits<float>::max()) return true;
        fail(name, numberText(v) + " is out of range (beyond a float)");
        return false;
    }
    void vector(std::string_view name, float* out, int n, Bounds bounds) {
        const json* v = take(name);
        if (!v) return;
        if (!v->is_array() || static_cast<int>(v->size()) != n)
            return fail(name,
                        "expected an array of " + std::to_string(n) + " numbers, found " + describe(*v));
        float tmp[4];
        for (int i = 0; i < n; ++i) {
            if (!(*v)[static_cast<std::size_t>(i)].is_number())
                return fail(name, "expected an array of " + std::to_string(n) + " numbers");
            const double d = (*v)[static_cast<std::size_t>(i)].get<double>();
            if (!within(name, d, bounds) || !fitsFloat(name, d)) return;
            tmp[i] = static_cast<float>(d);
        }
        std::copy(tmp, tmp + n, out);
    }

    const json& m_desc;
    std::string m_type;
    ContentLoader::Build& m_build;
    std::string m_objectPath;
    std::set<std::string, std::less<>> m_seen;
    std::optional<std::pair<std::string, std::string>> m_error;
};

std::optional<glm::vec3> readVec3(const json& desc, const char* key, bool& bad) {
    auto it = desc.find(key);
    if (it == desc.end()) return std::nullopt;
    auto isFloat = [](const json& x) {
        return x.is_number() && std::abs(x.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (!it->is_array() || it->size() != 3 || !std::all_of(it->begin(), it->end(), isFloat)) {
        bad = true;
        return std::nullopt;
    }
    return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

}  // namespace

ContentLoader::ContentLoader(fs::path contentDir, const ComponentRegistry& registry, ObjectStore& store,
                             World& world)
    : m_dir(std::move(contentDir)), m_registry(registry), m_store(store), m_world(world) {
}

std::variant<const json*, ContentError> ContentLoader::document(const fs::path& file) {
    const std::string key = file.string();
    if (auto it = m_cache.find(key); it != m_cache.end()) return &it->second;
    const std::string shown = fs::relative(file, m_dir).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return ContentError{shown, "-", "-", "cannot open the file"};
    std::stringstream text;
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {  // out_of_range too: a number beyond a double, such as 1e400
        return ContentError{shown, "-", "-", std::string("broken JSON: ") + e.what()};
    }
    return &m_cache.emplace(key, std::move(doc)).first->second;
}

std::optional<ContentError> ContentLoader::buildObject(Build& b, const json& desc, Transform* parent,
                                                       const std::string& parentPath,
                                                       std::shared_ptr<GameObject>& out) {
    // Far deeper than any table needs, and far from what the stack holds.
    constexpr int kMaxDepth = 32;
    int depth = 0;
    for (const Transform* t = parent; t; t = t->parent()) ++depth;
    if (depth >= kMaxDepth)
        return ContentError{b.file, parentPath, "children",
                            "objects nested deeper than " + std::to_string(kMaxDepth) + " levels"};
    if (!desc.is_object())
        return ContentError{b.file, parentPath.empty() ? "-" : parentPath, "-",
                            "expected an object, found " + describe(desc)};
    auto nameIt = desc.find("name");
    const std::string name = nameIt != desc.end() && nameIt->is_string() ? nameIt->get<std::string>() : "";
    const std::string path = parentPath.empty() ? (name.empty() ? "-" : name) : parentPath + "/" + name;
    if (nameIt != desc.end() && !nameIt->is_string())
        return ContentError{b.file, path, "name", "expected a string, found " + describe(*nameIt)};

    if (desc.contains("template")) return buildInstance(b, desc, parent, path, out);
    if (name.empty()) return ContentError{b.file, path, "name", "every object needs a name"};

    static const std::set<std::string> known{"name",     "active", "layer",      "position",
                                             "rotation", "scale",  "components", "children"};
    for (auto& [key, v] : desc.items())
        if (!known.count(key)) return ContentError{b.file, path, key, "no such property of an object"};

    auto object = m_store.create(m_world, name, parent);
    object->m_dormant = true;
    b.created.push_back(object);
    out = object;

    if (auto a = desc.find("active"); a != desc.end()) {
        if (!a->is_boolean())
            return ContentError{b.file, path, "active", "expected true or false, found " + describe(*a)};
        object->m_activeSelf = a->get<bool>();
    }
    if (auto l = desc.find("layer"); l != desc.end()) {
        // Compared as a double: get<int>() would wrap 4294967306 to 10.
        if (!l->is_number_integer() || l->get<double>() < 0 || l->get<double>() > 31)
            return ContentError{b.file, path, "layer", "expected a whole number from 0 to 31"};
        object->setLayer(l->get<int>());
    }
    bool bad = false;
    Transform& t = object->transform();
    if (auto p = readVec3(desc, "position", bad)) t.setLocalPosition(*p);
    if (bad) return ContentError{b.file, path, "position", "expected an array of 3 numbers"};
    if (auto r = readVec3(desc, "rotation", bad)) t.setLocalRotation(Transform::fromEuler(*r));
    if (bad) return ContentError{b.file, path, "rotation", "expected an array of 3 numbers (Euler degrees)"};
    if (auto s = readVec3(desc, "scale", bad)) t.setLocalScale(*s);
    if (bad) return ContentError{b.file, path, "scale", "expected an array of 3 numbers"};

    if (auto comps = desc.find("components"); comps != desc.end()) {
        if (!comps->is_array()) return ContentError{b.file, path, "components", "expected an array"};
        for (std::size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            const std::string where = "components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return ContentError{b.file, path, where, "expected an object with a \"type\""};
            const std::string type = c["type"].get<std::string>();
            auto component = m_registry.create(type);
            if (!component) return ContentError{b.file, path, where, "unknown component \"" + type + "\""};
            if (auto e = c.find("enabled"); e != c.end()) {
                if (!e->is_boolean())
                    return ContentError{b.file, path, type + ".enabled", "expected true or false"};
                component->setEnabled(e->get<bool>());
            }
            JsonFieldReader reader(c, type, b, path);
            component->visitFields(reader);
            if (auto err = reader.finish()) return ContentError{b.file, path, err->first, err->second};
            object->attach(component);
        }
    }
    if (auto kids = desc.find("children"); kids != desc.end()) {
        if (!kids->is_array()) return ContentError{b.file, path, "children", "expected an array"};
        for (const json& k : *kids) {
            std::shared_ptr<GameObject> child;
            if (auto err = buildObject(b, k, &t, path, child)) return err;
        }
    }
    return std::nullopt;
}

std::optional<ContentError> ContentLoader::buildInstance(Build& b, const json& desc, Transform* parent,
                                                         const std::string& path,
                                                         std::shared_ptr<GameObject>& out) {
    static const std::set<std::string> known{"template", "name", "active", "position", "rotation", "scale"};
    for (auto& [key, v] : desc.items())
        if (!known.count(key))
            return ContentError{b.file, path, key, "no such property of a template instance"};
    if (!desc["template"].is_string())
        return ContentError{b.file, path, "template", "expected a template name"};
    const std::string name = desc["template"].get<std::string>();
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
        return ContentError{b.file, path, "template", "\"" + excerpt(name) + "\" is not a template name"};
    if (std::find(m_instantiating.begin(), m_instantiating.end(), name) != m_instantiating.end())
        return ContentError{b.file, path, "template", "template \"" + name + "\" contains itself"};
    const fs::path file = m_dir / "templates" / (name + ".json");
    // No file system error escapes: a name too long for a file name is simply no template.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return ContentError{b.file, path, "template", "no template \"" + excerpt(name) + "\""};
    auto doc = document(file);
    if (auto* err = std::get_if<ContentError>(&doc)) return *err;

    Build inner;
    inner.file = fs::relative(file, m_dir).string();
    m_instantiating.push_back(name);
    std::shared_ptr<GameObject> root;
    auto err = buildObject(inner, *std::get<const json*>(doc), parent, "", root);
    m_instantiating.pop_back();
    if (!err) {
        inner.roots.push_back(root);
        err = resolveReferences(inner);
    }
    b.created.insert(b.created.end(), inner.created.begin(), inner.created.end());
    if (err) return err;
    out = root;

    bool bad = false;
    Transform& t = root->transform();
    if (auto n = desc.find("name"); n != desc.end()) root->setName(n->get<std::string>());
    if (auto a = desc.find("active"); a != desc.end()) {
        if (!a->is_boolean()) return ContentError{b.file, path, "active", "expected true or false"};
        root->m_activeSelf = a->get<bool>();
    }
    if (auto p = readVec3(desc, "position", bad)) t.setLocalPosition(*p);
    if (bad) return ContentError{b.file, path, "position", "expected an array of 3 numbers"};
    if (auto r = readVec3(desc, "rotation", bad)) t.setLocalRotation(Transform::fromEuler(*r));
    if (bad) return ContentError{b.file, path, "rotation", "expected an array of 3 numbers (Euler degrees)"};
    if (auto s = readVec3(desc, "scale", bad)) t.setLocalScale(*s);
    if (bad) return ContentError{b.file, path, "scale", "expected an array of 3 numbers"};
    return std::nullopt;
}

std::optional<ContentError> ContentLoader::resolveReferences(Build& b) {
    for (auto& r : b.refs) {
        GameObject* target = nullptr;
        const auto slash = r.target.find('/');
        const std::string head = r.target.substr(0, slash);
        for (auto& root : b.roots) {
            if (root->name() != head) continue;
            if (slash == std::string::npos) {
                target = root.get();
            } else if (Transform* t = root->transform().find(std::string_view(r.target).substr(slash + 1))) {
                target = &t->gameObject();
            }
            if (target) break;
        }
        if (!target && slash == std::string::npos)
            for (auto& o : b.created)
                if (o->name() == r.target) {
                    target = o.get();
                    break;
                }
        if (!target)
            return ContentError{b.file, r.objectPath, r.field, "no object \"" + r.target + "\" in this file"};
        if (!r.bind(*target))
            return ContentError{b.file, r.objectPath, r.field,
                                "\"" + r.target + "\" has no " + r.kind + " of the needed type"};
    }
    b.refs.clear();
    return std::nullopt;
}

void ContentLoader::finish(Build& b) {
    for (auto& o : b.created) o->m_dormant = false;
    for (auto& o : b.created)
        if (!o->transform().parent() ||
            std::find(b.created.begin(), b.created.end(),
                      o->transform().parent()->gameObject().shared_from_this()) == b.created.end())
            o->refreshActivation();
}

void ContentLoader::discard(Build& b) {
    m_store.discard(b.created);
}

bool ContentLoader::hasTemplate(std::string_view name) const {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    std::error_code ec;
    return fs::is_regular_file(m_dir / "templates" / (std::string(name) + ".json"), ec);
}

std::optional<ContentError> ContentLoader::buildScene(int index, Build& b) {
    const fs::path file = m_dir / "scenes" / (std::to_string(index) + ".json");
    b.file = fs::relative(file, m_dir).string();
    if (!fs::exists(file)) return ContentError{b.file, "-", "-", "no such scene"};
    auto doc = document(file);
    if (auto* err = std::get_if<ContentError>(&doc)) return *err;
    const json& scene = *std::get<const json*>(doc);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return ContentError{b.file, "-", "objects", "a scene file is {\"objects\": [...]}"};
    for (const json& desc : scene["objects"]) {
        std::shared_ptr<GameObject> root;
        if (auto err = buildObject(b, desc, nullptr, "", root)) return err;
        b.roots.push_back(root);
    }
    return resolveReferences(b);
}

std::optional<ContentError> ContentLoader::buildTemplate(std::string_view name, glm::vec3 position,
                                                         glm::quat rotation, Build& b) {
    b.file = "templates/" + std::string(name) + ".json";
    const json desc = {{"template", std::string(name)}, {"position", {position.x, position.y, position.z}}};
    std::shared_ptr<GameObject> root;
    if (auto err = buildObject(b, desc, nullptr, "", root)) return err;
    root->transform().setLocalRotation(rotation);
    b.roots.push_back(root);
    return std::nullopt;
}

std::variant<std::vector<std::shared_ptr<GameObject>>, ContentError> ContentLoader::loadScene(int index) {
    Build b;
    if (auto err = buildScene(index, b)) {
        discard(b);
        return *err;
    }
    finish(b);
    return b.roots;
}

std::variant<std::shared_ptr<GameObject>, ContentError> ContentLoader::instantiate(std::string_view name,
                                                                                   glm::vec3 position,
                                                                                   glm::quat rotation) {
    Build b;
    if (auto err = buildTemplate(name, position, rotation, b)) {
        discard(b);
        return *err;
    }
    finish(b);
    return b.roots.front();
}

std::optional<ContentError> ContentLoader::validateAll() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const char* sub : {"scenes", "templates"})
        for (auto it = fs::directory_iterator(m_dir / sub, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        Build b;
        std::optional<ContentError> err;
        if (f.parent_path().filename() == "scenes") {
            const std::string stem = f.stem().string();
            if (stem.empty() ||
                !std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch); }))
                return ContentError{fs::relative(f, m_dir).string(), "-", "-",
                                    "scene files are named by their index"};
            err = buildScene(std::stoi(stem), b);
        } else {
            err = buildTemplate(f.stem().string(), {}, {1, 0, 0, 0}, b);
        }
        discard(b);  // nothing was woken, so nothing runs
        if (err) return err;
    }
    return std::nullopt;
}

}  // namespace Baizora
