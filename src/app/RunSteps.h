#pragma once
// What the window and the headless runs of the game share: how a scene is started and how a run
// comes to its end, with the line and exit status each kind of end gets.
#include <optional>
#include <string>

#include "app/GameOptions.h"
#include "engine/core/Engine.h"

namespace Baizora {

// When the match ended, on the clock that runs on through pauses. The demonstration behind the menu
// is no match of the player's: it ends only to make way for the next one.
class MatchEnd {
public:
    explicit MatchEnd(Engine& engine);
    ~MatchEnd();
    MatchEnd(const MatchEnd&) = delete;
    MatchEnd& operator=(const MatchEnd&) = delete;

    void over(const std::string&);
    std::optional<double> at;

private:
    Engine& m_engine;
};

// A match scene started from the command line is a game against the computer, as the menu would
// set it up, unless the menu has already stored a choice of players.
void choosePlayers(Engine& engine, int scene);

// Whether the run is over: its seconds are up, or the wait after the match's end is. Both count
// time spent paused, so a paused game still comes to an end.
bool runIsOver(const GameOptions& o, const Time& time, const MatchEnd& end, double afterGameOver);

// The line for a run asked to wait for the match's end that ran out of time first; 0 otherwise.
int reportUnfinishedMatch(const GameOptions& o, const Time& time, const MatchEnd& end);

// A stop asked for with SIGTERM is a clean end; Ctrl-C (SIGINT) says so to the shell, as 128 + 2.
int stoppedStatus();

int reportContentError(const Engine& engine);

// A press that found no button is a command line that cannot be carried out.
int reportPressError(const std::string& error);

// The last frame's screen, element by element (see ScreenLayout.h).
int writeLayout(Engine& engine, const std::string& file);

}  // namespace Baizora
