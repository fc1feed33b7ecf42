/*
 * Keeps the plates of up to two players in step with the match. awake finds the parts of each seat
 * among the children, and the hub's handlers then record the turn, the groups and the pocketed
 * balls. refresh rebuilds everything shown from that record and from the players it looks up
 * afresh, so a handler must change the record before calling it.
 */
#include "game/screens/NamePlates.h"

#include "game/hub/BaseGameManager.h"
#include "game/match/PoolGameScript9Ball.h"
#include "game/players/BasePlayer.h"
#include "game/screens/PoolIcons.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

namespace {

template <class T>
Ref<T> part(const Transform& root, const std::string& path) {
    // A path that leads nowhere gives an empty reference, which refresh skips, so a seat may lack
    // a part.
    const Transform* t = root.find(path);
    return t ? t->gameObject().getComponent<T>() : Ref<T>();
}

}  // namespace

void NamePlates::visitFields(FieldVisitor& v) {
    v.field("solidPicture", solidPicture);
    v.field("stripePicture", stripePicture);
    v.field("playingTint", playingTint);
    v.field("waitingTint", waitingTint);
    v.field("playingText", playingText);
    v.field("waitingText", waitingText);
}

void NamePlates::awake() {
    for (std::size_t i = 0; i < m_seats.size(); ++i) {
        // Seat 0 has its parts at "Seat0/Plate", "Seat0/Ball" and "Seat0/Name".
        const std::string seat = "Seat" + std::to_string(i) + "/";
        m_seats[i].plate = part<ScreenTexture>(transform(), seat + "Plate");
        m_seats[i].ball = part<ScreenTexture>(transform(), seat + "Ball");
        m_seats[i].name = part<ScreenText>(transform(), seat + "Name");
    }
    refresh();
}

void NamePlates::onEnable() {
    subscribe<&NamePlates::onGameStart>(Hub::onGameStart);
    subscribe<&NamePlates::onPlayerTurn>(Hub::onPlayerTurn);
    subscribe<&NamePlates::onSetStripesOrSolids>(Hub::onSetStripesOrSolids);
    subscribe<&NamePlates::onEnterPocket>(Hub::onBallEnterPocket);
}

// The match gives the first turn from inside the same report, so the turn may already be known.
void NamePlates::onGameStart() {
    for (Seat& seat : m_seats) seat.group = 0;
    // Indexes left from the last match would make lowestBall pass over balls of the new one.
    m_pocketed.clear();
    refresh();
}

void NamePlates::onPlayerTurn(int playerIndex) {
    m_turn = playerIndex;
    refresh();
}

void NamePlates::onSetStripesOrSolids(int playerIndex, bool greater8) {
    // The sign is tested before the cast, since -1 as an unsigned size would become a huge number.
    if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) >= m_seats.size()) return;
    m_seats[static_cast<std::size_t>(playerIndex)].group = greater8 ? 1 : -1;
    refresh();
}

// The hub reports the drop before the ball leaves play, so it is still among the table's balls.
void NamePlates::onEnterPocket(const std::string&, Ref<PoolBall> ball) {
    // Remembering the index lets lowestBall skip this ball although the world still lists it. The
    // insert has to come before refresh.
    if (const PoolBall* b = ball.get(); b && b->ballType != PoolBall::WHITE) m_pocketed.insert(b->ballIndex);
    refresh();
}

int NamePlates::lowestBall() const {
    // Zero means none found yet, so ball indexes are taken to start at 1. With 1 pocketed and 2
    // and 5 left, the result is 2.
    int lowest = 0;
    for (const Ref<PoolBall>& ref : world().findAll<PoolBall>()) {
        const PoolBall* b = ref.get();
        if (!b || b->ballType == PoolBall::WHITE || m_pocketed.contains(b->ballIndex)) continue;
        if (lowest == 0 || b->ballIndex < lowest) lowest = b->ballIndex;
    }
    return lowest;
}

// Seats without a player (practice has one) show nothing; the players arrive with the match.
void NamePlates::refresh() {
    // Slots are filled by playerIndex, not by the order found. If two players share an index, the
    // later one found is shown.
    std::array<const BasePlayer*, 2> players{};
    const auto all = world().findAll<BasePlayer>();
    for (const Ref<BasePlayer>& ref : all)
        if (const BasePlayer* p = ref.get(); p && p->playerIndex >= 0 && p->playerIndex < 2)
            players[static_cast<std::size_t>(p->playerIndex)] = p;
    const bool nineBall = static_cast<bool>(world().findFirst<PoolGameScript9Ball>());
    // The search is made only in nine-ball and once a turn is known. Otherwise 0 keeps the ball
    // picture empty.
    const int lowest = nineBall && m_turn >= 0 ? lowestBall() : 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i) {
        Seat& seat = m_seats[i];
        const BasePlayer* player = players[i];
        const bool playing = player && m_turn == static_cast<int>(i);
        if (ScreenTexture* plate = seat.plate.get()) {
            plate->setEnabled(player != nullptr);
            plate->color = playing ? playingTint : waitingTint;
        }
        if (ScreenText* name = seat.name.get()) {
            name->setEnabled(player != nullptr);
            name->text = player ? player->playerName : std::string();
            name->color = playing ? playingText : waitingText;
        }
        if (ScreenTexture* ball = seat.ball.get()) {
            TextureRef picture;
            // In nine-ball only the seat at play shows a ball, the lowest one left. Otherwise a
            // seat with a group shows its group's picture whoever is at play.
            if (nineBall && playing && lowest > 0)
                picture = world().texture(PoolIcons::pictureName(lowest));
            else if (!nineBall && player && seat.group != 0)
                picture = seat.group > 0 ? stripePicture : solidPicture;
            ball->texture = picture;
            // With no picture chosen the part is switched off, which also clears the ball from the
            // seat whose turn has ended.
            ball->setEnabled(picture != nullptr);
        }
    }
}

}  // namespace Baizora
