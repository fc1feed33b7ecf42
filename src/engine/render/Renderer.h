#pragma once
// Draws one frame of the world: cameras, meshes, lights, lines, screen textures and texts, from the
// state of their components. Only a window has one; headless runs draw nothing.
namespace Baizora {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawFrame(const World& world) = 0;
};

}  // namespace Baizora
