#include "game/GameComponents.h"

#include "game/cue/PoolCue.h"
#include "game/table/Constraint.h"
#include "game/table/PocketTrigger.h"
#include "game/table/PoolBall.h"
#include "game/table/TableBounds.h"
#include "game/table/WhiteBall.h"

namespace Baizora {

ComponentRegistry gameComponents() {
    ComponentRegistry r;
    r.add<PoolBall>("PoolBall");
    r.add<WhiteBall>("WhiteBall");
    r.add<PocketTrigger>("PocketTrigger");
    r.add<Constraint>("Constraint");
    r.add<TableBounds>("TableBounds");
    r.add<PoolCue>("PoolCue");
    return r;
}

}  // namespace Baizora
