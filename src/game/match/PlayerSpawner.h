#pragma once
// Creates a match's players from templates on its first frame, then announces the game start.
// The menu scene (index 0) always gets two computer players for its demonstration game; a match
// scene seats at most two, and at least one person when the stored counts seat nobody.
#include <string>

#include "host/Component.h"

namespace Baizora {

class PlayerSpawner final : public Component {
public:
    std::string aiToSpawn = "9Ball";  // prefix of the computer-player templates
    static constexpr int kSeats = 2;  // players a match is played by

    void visitFields(FieldVisitor& v) override;

protected:
    void start() override;
    void spawnPlayer(int i);
    void spawnAI(int i);
    int storedCount(const char* key, int seats);
};

}  // namespace Baizora
