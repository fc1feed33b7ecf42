#pragma once
// The renderer's shape of a table from the table's own dimensions: the one place where the table's
// pocket positions (the shelf of slate in front of each opening, as the colliders are built) become
// the renderer's (each hole's centre beyond the nose lines).
#include "engine/render/mesh/TableShape.h"

namespace Baizora {

class TableModel;

render::TableShape tableShapeOf(const TableModel& model);

}  // namespace Baizora
