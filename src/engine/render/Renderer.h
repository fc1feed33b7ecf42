#pragma once
// Draws one frame of the world: cameras, meshes, lights, lines, screen textures and texts, from the
// state of their components. Only a window has one; headless runs draw nothing.
#include <functional>
#include <set>
#include <string>

namespace Baizora {

class World;

class Renderer {
public:
    using NameSet = std::set<std::string, std::less<>>;
    virtual ~Renderer() = default;
    virtual void drawFrame(World& world) = 0;
    // The mesh and material names a MeshRenderer may use with this renderer.
    virtual NameSet meshNames() const = 0;
    virtual NameSet materialNames() const = 0;
};

}  // namespace Baizora
