#pragma once
// The content's lights against what the renderer draws (LightSetup::kMaxLamps point and spot lights,
// kMaxFills directional ones): a file whose lights, with those already in the scene, would go beyond
// that is refused while it loads, naming the first light that would not be drawn. Every light
// counts, enabled or not, since the game may switch any of them on; those of objects being destroyed
// do not, as they go at the end of the frame.
#include <optional>

#include "engine/core/ContentBuild.h"
#include "engine/core/ContentError.h"
#include "engine/core/ObjectStore.h"

namespace Baizora {

// `scene` holds the objects already there besides those `file` built; none when a file is checked
// on its own.
std::optional<ContentError> checkLightBudget(const ContentBuild& file, const ObjectStore* scene);

}  // namespace Baizora
