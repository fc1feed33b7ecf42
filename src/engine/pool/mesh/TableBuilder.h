#pragma once
// Builds the visual table from its dimensions: cloth bed with the pocket holes cut out, cloth
// cushions with angled pocket facings, wooden rails with sights, dark pocket liners, brass corner
// castings, apron and legs, the floor and the room around it. Each part is drawn with its own
// material.
#include <string>
#include <vector>

#include "engine/pool/mesh/PocketHoles.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/MeshData.h"
#include "host/TableDimensions.h"

namespace Baizora::pool {

enum class TablePartKind { Cloth, Cushion, Rail, Sight, PocketLiner, Casting, Frame, Floor, Room };

struct TablePart {
    TablePartKind kind;
    render::MeshData mesh;  // in world coordinates: draw with the identity model matrix
};

std::vector<TablePart> buildTable(const TableDimensions& table);

// The look of each part: the table, room and floor textures under content/textures.
render::Material tableMaterial(TablePartKind kind);

}  // namespace Baizora::pool
