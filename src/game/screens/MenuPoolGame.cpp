#include "game/screens/MenuPoolGame.h"

#include "game/ButtonIds.h"
#include "game/cue/PoolCue.h"
#include "game/hub/BaseGameManager.h"
#include "game/players/BasePlayer.h"
#include "game/screens/StoredGameType.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void MenuPoolGame::onEnable() {
    subscribe<&MenuPoolGame::onGameOver>(Hub::onGameOver);
    subscribe<&MenuPoolGame::onButtonClickCBF>(Hub::onButtonPress);
}

void MenuPoolGame::onButtonClickCBF(const std::string& buttonID) {
    if (buttonID == ButtonId::kGameToggle) loadGame();
}

void MenuPoolGame::onGameOver(const std::string&) {
    if (world().sceneIndex() == 0) loadGame();
}

void MenuPoolGame::loadGame() {
    load(storedGameType(world(), 1) != 0 ? "9Ball" : "8Ball");
}

// The old table and its players are taken out of play at once, not at the end of the frame: the new
// table sits in the same place, and its pockets would otherwise catch the old balls, and its match
// find the old players. The cue leaves the table's hierarchy when it fires, so it goes on its own;
// left behind, it would be the first cue the new players find, and theirs would never shoot.
void MenuPoolGame::load(const std::string& str) {
    auto remove = [this](GameObject& old) {
        old.setActive(false);
        world().destroy(old);
    };
    for (const char* name : {"8Ball", "9Ball"})
        if (GameObject* old = world().find(name).get()) remove(*old);
    for (const Ref<BasePlayer>& player : world().findAll<BasePlayer>())
        if (BasePlayer* p = player.get()) remove(p->gameObject());
    for (const Ref<PoolCue>& cue : world().findAll<PoolCue>())
        if (PoolCue* c = cue.get()) remove(c->gameObject());
    if (GameObject* table = world().instantiate(str).get()) table->setName(str);
}

}  // namespace Baizora
