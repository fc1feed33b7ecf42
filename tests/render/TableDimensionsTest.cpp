// The one description of the table, as the generator writes it: its defaults are the generated table,
// and each hole the renderer cuts in the cloth is where the physics table's opening is, so a ball
// falls where the player sees a pocket.
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/pool/mesh/PocketHoles.h"
#include "game/table/PocketTrigger.h"
#include "host/CylinderCollider.h"
#include "host/TableModel.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

TEST(TableDimensions, DefaultsAreTheGeneratedNineFootTable) {
    // The renderer's first table and the lamp without a table use the defaults; every field the
    // generator writes is read (the loader refuses a field it does not know).
    for (const char* game : {"8Ball", "9Ball"}) {
        TableFixture f(game);
        const auto models = f.setup->getComponentsInChildren<TableModel>();
        ASSERT_EQ(models.size(), 1u) << game;
        const TableDimensions& generated = *models.front();
        EXPECT_EQ(generated, TableDimensions{}) << game;
    }
}

TEST(TableDimensions, DrawnHolesAreTheOpeningsOfTheGeneratedTable) {
    // In pocketHoles' order. The generator rounds positions to 0.0001 unit; tolerance 0.001 (0.06 mm).
    const std::array<std::string, 6> names{"TopHead",    "TopFoot", "BottomHead",
                                           "BottomFoot", "TopSide", "BottomSide"};
    for (const char* game : {"8Ball", "9Ball"}) {
        TableFixture f(game);
        const auto models = f.setup->getComponentsInChildren<TableModel>();
        ASSERT_EQ(models.size(), 1u) << game;
        const auto holes = pool::pocketHoles(*models.front());
        const auto triggers = f.setup->getComponentsInChildren<PocketTrigger>();
        ASSERT_EQ(triggers.size(), names.size()) << game;
        for (const auto& trigger : triggers) {
            const auto at = std::find(names.begin(), names.end(), trigger->triggerID);
            ASSERT_NE(at, names.end()) << trigger->triggerID;
            const pool::PocketHole& hole = holes[static_cast<std::size_t>(at - names.begin())];
            const glm::vec3 opening = trigger->transform().position();
            EXPECT_NEAR(hole.centre.x, opening.x, 1e-3f) << game << " " << trigger->triggerID;
            EXPECT_NEAR(hole.centre.y, opening.z, 1e-3f) << game << " " << trigger->triggerID;
            const auto cylinder = trigger->gameObject().getComponent<CylinderCollider>();
            ASSERT_TRUE(cylinder) << trigger->triggerID;
            EXPECT_FLOAT_EQ(hole.radius, cylinder->radius) << game << " " << trigger->triggerID;
        }
    }
}

}  // namespace
}  // namespace Baizora::test
