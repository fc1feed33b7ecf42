#pragma once
// The table's dimensions as a component of the table's scene object: what the renderer builds the
// visible table from and what the shot runner and the camera check against. The table generator writes
// them from the same constants as the colliders.
#include "host/Component.h"
#include "host/TableDimensions.h"

namespace Baizora {

class TableModel final : public Component, public TableDimensions {
public:
    void visitFields(FieldVisitor& v) override;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora
