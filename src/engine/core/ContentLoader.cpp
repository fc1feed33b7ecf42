/*
 * Turns scene and template files into live objects in two stages. The build stage creates dormant
 * objects depth first, expands template instances through the same code, and then binds references
 * by name. The second stage either wakes the whole build with finish or removes it with discard. A
 * ContentBuild carries the state between the stages: it lists every object made so far, so a
 * failure at any point can be undone. Loading, instantiating and validating share the build stage
 * and differ in what they do with the result.
 */
#include "engine/core/ContentLoader.h"

#include <algorithm>
#include <set>

#include "engine/core/Excerpt.h"
#include "engine/core/GameObjectAccess.h"
#include "engine/core/JsonDescribe.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/LightBudget.h"
#include "engine/core/PoseReader.h"
#include "host/World.h"

namespace Baizora {

namespace fs = std::filesystem;
using nlohmann::json;

ContentLoader::ContentLoader(ContentCache& content, const ComponentRegistry& registry, ObjectStore& store,
                             World& world, AssetLibrary& assets)
    : m_content(content),
      m_dir(content.dir()),
      m_registry(registry),
      m_store(store),
      m_world(world),
      m_assets(assets) {
}

std::optional<ContentError> ContentLoader::buildObject(ContentBuild& b, const json& desc, Transform* parent,
                                                       const std::string& parentPath,
                                                       std::shared_ptr<GameObject>& out) {
    // Far deeper than any table needs, and far from what the stack holds.
    constexpr int kMaxDepth = 32;
    // Counts the ancestors, so a top-level object has depth 0 and the 32nd level, with 31
    // ancestors, is the last one allowed. Levels inside template instances count too, because
    // their objects hang below the same parent.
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
    // The path only serves to locate errors: "Pocket1" below "Table" gives "Table/Pocket1", and a
    // top-level object without a name gives "-".
    const std::string path = parentPath.empty() ? (name.empty() ? "-" : name) : parentPath + "/" + name;
    if (nameIt != desc.end() && !nameIt->is_string())
        return ContentError{b.file, path, "name", "expected a string, found " + describe(*nameIt)};

    // Comes before the check for a name, because an instance may leave its name out and keep that
    // of the template's root.
    if (desc.contains("template")) return buildInstance(b, desc, parent, path, out);
    if (name.empty()) return ContentError{b.file, path, "name", "every object needs a name"};

    static const std::set<std::string> known{"name",     "active", "layer",      "position",
                                             "rotation", "scale",  "components", "children"};
    // An unknown key is an error, so a misspelt property is reported instead of being silently
    // ignored.
    for (auto& [key, v] : desc.items())
        if (!known.count(key)) return ContentError{b.file, path, key, "no such property of an object"};

    auto object = m_store.create(m_world, name, parent);
    // Dormant before any component is attached, so that nothing wakes during the build. The object
    // is listed in created before the next step that can fail, or discard would miss it.
    GameObjectAccess::setDormant(*object, true);
    b.created.push_back(object);
    out = object;

    if (auto err = PoseReader::read(desc, *object, b.file, path)) return err;
    if (auto l = desc.find("layer"); l != desc.end()) {
        // Compared as a double: get<int>() would wrap 4294967306 to 10.
        if (!l->is_number_integer() || l->get<double>() < 0 || l->get<double>() > 31)
            return ContentError{b.file, path, "layer", "expected a whole number from 0 to 31"};
        object->setLayer(l->get<int>());
    }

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
            // The flag is set before attach, while the component has no object yet, so setEnabled
            // just stores it and no hook runs.
            if (auto e = c.find("enabled"); e != c.end()) {
                if (!e->is_boolean())
                    return ContentError{b.file, path, type + ".enabled", "expected true or false"};
                component->setEnabled(e->get<bool>());
            }
            JsonFieldReader reader(c, type, b, path, m_assets);
            component->visitFields(reader);
            // Must follow visitFields, which makes the reader go through the component's fields. A
            // component with a bad field is never attached.
            if (auto err = reader.finish()) return ContentError{b.file, path, err->first, err->second};
            object->attach(component);
        }
    }
    if (auto kids = desc.find("children"); kids != desc.end()) {
        if (!kids->is_array()) return ContentError{b.file, path, "children", "expected an array"};
        for (const json& k : *kids) {
            std::shared_ptr<GameObject> child;
            // The child's pointer is not needed here: created already holds it, and its parent
            // link was made when it was created.
            if (auto err = buildObject(b, k, &object->transform(), path, child)) return err;
        }
    }
    return std::nullopt;
}

std::optional<ContentError> ContentLoader::buildInstance(ContentBuild& b, const json& desc, Transform* parent,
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
    // The depth limit alone would not stop every cycle. A template whose root is an instance of
    // itself makes no object on the way, so the depth would stay the same and the recursion would
    // not end.
    if (std::find(m_instantiating.begin(), m_instantiating.end(), name) != m_instantiating.end())
        return ContentError{b.file, path, "template", "template \"" + name + "\" contains itself"};
    const fs::path file = m_dir / "templates" / (name + ".json");
    if (!hasTemplate(name))
        return ContentError{b.file, path, "template", "no template \"" + excerpt(name) + "\""};
    auto doc = m_content.document(file);
    if (auto* err = std::get_if<ContentError>(&doc)) return *err;

    // The template gets a build of its own, so its references are looked up among its own objects.
    // Two instances of one template in a scene therefore each bind to their own parts, and errors
    // name the template's file.
    ContentBuild inner;
    inner.file = (fs::path("templates") / (name + ".json")).lexically_normal().string();
    m_instantiating.push_back(name);
    std::shared_ptr<GameObject> root;
    auto err = buildObject(inner, *std::get<const json*>(doc), parent, "", root);
    // Popped whether or not the build failed. The list holds just the templates now being
    // expanded, so siblings may use the same template.
    m_instantiating.pop_back();
    if (!err) {
        inner.roots.push_back(root);
        // References are bound before the instance's own name is applied below. A reference to
        // "Table/Pocket1" inside the template still works when the scene calls this instance
        // "Table2".
        err = resolveReferences(inner);
    }
    // Handed over even after an error, since the caller discards only what its own created list
    // holds.
    b.created.insert(b.created.end(), inner.created.begin(), inner.created.end());
    if (err) return err;
    out = root;

    // buildObject has already refused a name that is not a string, so get cannot fail on its type
    // here.
    if (auto n = desc.find("name"); n != desc.end()) root->setName(n->get<std::string>());
    // Read last, so that the pose given by the instance is applied over the one from the
    // template's root.
    return PoseReader::read(desc, *root, b.file, path);
}

// Runs once all objects of the file exist, so a reference may point to an object that comes later
// in the file. The first match in file order wins when names repeat.
std::optional<ContentError> ContentLoader::resolveReferences(ContentBuild& b) {
    for (auto& r : b.refs) {
        GameObject* target = nullptr;
        const auto slash = r.target.find('/');
        const std::string head = r.target.substr(0, slash);
        for (auto& root : b.roots) {
            if (root->name() != head) continue;
            if (slash == std::string::npos) {
                // For "Table/Pocket1" the root must be named "Table" and the search below it is
                // for "Pocket1". If that root has no such object, the next root with the same name
                // is tried.
                target = root.get();
            } else if (Transform* t = root->transform().find(std::string_view(r.target).substr(slash + 1))) {
                target = &t->gameObject();
            }
            if (target) break;
        }
        // A bare name that matches no root may still mean an object deeper down, including one
        // inside a template instance. A slash path gets no such second search.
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
    // Bound references are dropped, so a second call would not bind them again.
    b.refs.clear();
    return std::nullopt;
}

void ContentLoader::finish(ContentBuild& b) {
    // The flag is cleared on all objects before the first is activated, so that a component waking
    // up does not meet others of its build that are still dormant.
    for (auto& o : b.created) GameObjectAccess::setDormant(*o, false);
    // Activation is refreshed only at the top of each new tree, on objects with no parent or with
    // a parent outside this build. Those further down are left to that call.
    for (auto& o : b.created)
        if (!o->transform().parent() ||
            std::find(b.created.begin(), b.created.end(),
                      o->transform().parent()->gameObject().shared_from_this()) == b.created.end())
            GameObjectAccess::refreshActivation(*o);
}

void ContentLoader::discard(ContentBuild& b) {
    m_store.discard(b.created);
}

bool ContentLoader::hasTemplate(std::string_view name) const {
    // A leading slash would make the path operator drop the templates folder, and ".." could climb
    // out of it. The test is for ".." anywhere, so a name such as "a..b" is refused as well.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    const fs::path file = m_dir / "templates" / (std::string(name) + ".json");
    // Read once, it stays: the folder does not change while the program runs. No file system error
    // escapes: a name too long for a file name is simply no template.
    std::error_code ec;
    return m_content.holds(file) || fs::is_regular_file(file, ec);
}

std::optional<ContentError> ContentLoader::buildScene(int index, ContentBuild& b) {
    const fs::path name = fs::path("scenes") / (std::to_string(index) + ".json");
    const fs::path file = m_dir / name;
    b.file = name.string();
    // Tested apart from reading, so that an absent scene is reported as such and not as a file
    // that cannot be opened. A scene already in the cache needs no look at the disk.
    if (!m_content.holds(file) && !fs::exists(file)) return ContentError{b.file, "-", "-", "no such scene"};
    auto doc = m_content.document(file);
    if (auto* err = std::get_if<ContentError>(&doc)) return *err;
    const json& scene = *std::get<const json*>(doc);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return ContentError{b.file, "-", "objects", "a scene file is {\"objects\": [...]}"};
    for (const json& desc : scene["objects"]) {
        std::shared_ptr<GameObject> root;
        if (auto err = buildObject(b, desc, nullptr, "", root)) return err;
        // Roots are collected in file order, and references wait until the last one is built, so
        // top-level objects may refer to each other in either direction.
        b.roots.push_back(root);
    }
    return resolveReferences(b);
}

std::optional<ContentError> ContentLoader::buildTemplate(std::string_view name, glm::vec3 position,
                                                         glm::quat rotation, ContentBuild& b) {
    b.file = "templates/" + std::string(name) + ".json";
    // Describes an instance as a file would and sends it through buildObject, so the checks of the
    // name, the cycle test and the pose reading are the same as for an instance inside a scene.
    const json desc = {{"template", std::string(name)}, {"position", {position.x, position.y, position.z}}};
    std::shared_ptr<GameObject> root;
    if (auto err = buildObject(b, desc, nullptr, "", root)) return err;
    // Set directly because the file form holds Euler degrees, while the caller has a quaternion.
    // With no parent, the local pose is also the world pose.
    root->transform().setLocalRotation(rotation);
    b.roots.push_back(root);
    // No call to resolveReferences is needed: buildInstance has bound the template's references in
    // its inner build, and this one has none.
    return std::nullopt;
}

std::variant<std::vector<std::shared_ptr<GameObject>>, ContentError> ContentLoader::loadScene(int index) {
    ContentBuild b;
    std::optional<ContentError> err = buildScene(index, b);
    // Checked while everything is still dormant, so a scene that fails can be discarded before any
    // of its components has woken.
    if (!err) err = checkLightBudget(b, &m_store);
    if (err) {
        discard(b);
        return *err;
    }
    finish(b);
    return b.roots;
}

std::variant<std::shared_ptr<GameObject>, ContentError> ContentLoader::instantiate(std::string_view name,
                                                                                   glm::vec3 position,
                                                                                   glm::quat rotation) {
    ContentBuild b;
    std::optional<ContentError> err = buildTemplate(name, position, rotation, b);
    if (!err) err = checkLightBudget(b, &m_store);
    if (err) {
        discard(b);
        return *err;
    }
    finish(b);
    // A successful buildTemplate adds exactly one root, so front is there to return.
    return b.roots.front();
}

std::optional<ContentError> ContentLoader::validateAll() {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets the error code and adds no files, so a content folder
    // without templates passes.
    for (const char* sub : {"scenes", "templates"})
        for (auto it = fs::directory_iterator(m_dir / sub, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the first error reported the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        ContentBuild b;
        std::optional<ContentError> err;
        if (f.parent_path().filename() == "scenes") {
            const std::string stem = f.stem().string();
            // The lambda takes an unsigned char because isdigit is undefined for negative values,
            // which a plain char may hold for letters outside ASCII.
            if (stem.empty() ||
                !std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch); }))
                return ContentError{fs::relative(f, m_dir).string(), "-", "-",
                                    "scene files are named by their index"};
            err = buildScene(std::stoi(stem), b);
        } else {
            err = buildTemplate(f.stem().string(), {}, {1, 0, 0, 0}, b);
        }
        // Passes no store, unlike the loading calls, as each file is checked by itself and not as
        // an addition to a running game.
        if (!err) err = checkLightBudget(b, nullptr);
        discard(b);  // nothing was woken, so nothing runs
        if (err) return err;
    }
    return std::nullopt;
}

}  // namespace Baizora
