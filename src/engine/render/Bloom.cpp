/*
 * Keeps the world's render list of Bloom components in step with which are enabled.
 */
#include "host/Bloom.h"

#include "engine/render/RenderLists.h"

namespace Baizora {

void Bloom::onEnable() {
    RenderLists::of(world()).all<Bloom>().join(*this);
}

void Bloom::onDisable() {
    RenderLists::of(world()).all<Bloom>().leave(*this);
}

}  // namespace Baizora
