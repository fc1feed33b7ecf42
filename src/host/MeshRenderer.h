#pragma once
// Draws a mesh at its object's transform with a material. The renderer resolves both names; with no
// window it is state that tests read.
#include "host/Component.h"
#include "host/RenderAssetNames.h"

namespace Baizora {

class MeshRenderer final : public Component {
public:
    MeshName mesh;
    MaterialName material;
    bool castShadows = true;
    // Never moves once loaded (the table, the room): the renderer may draw it once into a cached image.
    bool isStatic = false;

    void visitFields(FieldVisitor& v) override;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora
