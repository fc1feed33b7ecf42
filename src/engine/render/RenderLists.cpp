/*
 * Reaches a world's render lists through its engine, for both changing and read-only callers.
 */
#include "engine/render/RenderLists.h"

#include "engine/core/Engine.h"

namespace Baizora {

RenderLists& RenderLists::of(World& world) {
    return Engine::of(world).renderLists();
}

const RenderLists& RenderLists::of(const World& world) {
    return Engine::of(world).renderLists();
}

}  // namespace Baizora
