#pragma once
// Reads the render catalogue from the content folder. A missing or damaged file, or an entry with a
// bad field, is a ContentError naming the file, the entry ("meshes/sphere") and the field.
#include <filesystem>
#include <variant>

#include "engine/core/ContentError.h"
#include "engine/pool/RenderCatalogue.h"

namespace Baizora::pool {

// Below the content folder.
inline constexpr const char* kRenderCatalogueFile = "render/assets.json";

std::variant<RenderCatalogue, ContentError> readRenderCatalogue(const std::filesystem::path& contentDir);

}  // namespace Baizora::pool
