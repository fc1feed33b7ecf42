#include "game/GameComponents.h"

#include "game/cue/PoolCue.h"
#include "game/cue/PoolCue8Ball.h"
#include "game/cue/PoolCue9Ball.h"
#include "game/display/CameraFOY.h"
#include "game/display/MyQualitySettings.h"
#include "game/display/RotateDevice.h"
#include "game/display/SetFramerate.h"
#include "game/match/LevelLoader.h"
#include "game/match/PlayerSpawner.h"
#include "game/match/PoolGameScript8Ball.h"
#include "game/match/PoolGameScript9Ball.h"
#include "game/players/AIPlayer.h"
#include "game/players/AIPlayer8Ball.h"
#include "game/players/AIPlayer9Ball.h"
#include "game/players/BasePlayer.h"
#include "game/players/HumanPlayer.h"
#include "game/screens/PoolIcons.h"
#include "game/screens/PoolIcons8Ball.h"
#include "game/table/Constraint.h"
#include "game/table/PocketTrigger.h"
#include "game/table/PoolBall.h"
#include "game/table/RackJitter.h"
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
    r.add<RackJitter>("RackJitter");
    r.add<PoolCue>("PoolCue");
    r.add<PoolCue8Ball>("PoolCue8Ball");
    r.add<PoolCue9Ball>("PoolCue9Ball");
    r.add<BasePlayer>("BasePlayer");
    r.add<HumanPlayer>("HumanPlayer");
    r.add<AIPlayer8Ball>("AIPlayer8Ball");
    r.add<AIPlayer9Ball>("AIPlayer9Ball");
    r.add<PoolGameScript8Ball>("PoolGameScript8Ball");
    r.add<PoolGameScript9Ball>("PoolGameScript9Ball");
    r.add<LevelLoader>("LevelLoader");
    r.add<PlayerSpawner>("PlayerSpawner");
    r.add<PoolIcons>("PoolIcons");
    r.add<PoolIcons8Ball>("PoolIcons8Ball");
    r.add<CameraFOY>("CameraFOY");
    r.add<MyQualitySettings>("MyQualitySettings");
    r.add<RotateDevice>("RotateDevice");
    r.add<SetFramerate>("SetFramerate");
    return r;
}

}  // namespace Baizora
