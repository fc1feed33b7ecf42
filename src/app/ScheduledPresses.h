#pragma once
// Presses on-screen buttons at given times, as a player's mouse would, for runs with no player such
// as screenshots: at a press's time the left button goes down on the middle of the button's touch
// zone and comes up a frame later, fed through the same InputFeeder as the window's own events.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"

namespace Baizora {

class Engine;

class ScheduledPresses final : public EngineSystem {
public:
    struct Press {
        std::string button;  // the button's id: its object's name, as the hub reports its presses
        double at = 0.0;     // seconds since start-up, time spent paused included
    };
    // Reads "ID@T", such as "StartGame@2.5" or "Main Menu@40"; nothing unless it is that.
    static std::optional<Press> parse(const std::string& text);

    // Joins `engine`'s frames, which must not run once this is gone. Presses come in time order,
    // one a frame; two due in the same frame go one after the other.
    ScheduledPresses(Engine& engine, std::vector<Press> presses);

    // Why a press could not be made (no such button on the screen at its time), as one line; the
    // run should stop with it.
    const std::optional<std::string>& error() const { return m_error; }

    void beginFrame() override;

private:
    std::optional<glm::vec2> centreOf(const std::string& button, std::string& onScreen) const;

    Engine& m_engine;
    std::vector<Press> m_presses;
    std::size_t m_next = 0;
    bool m_holding = false;
    std::optional<std::string> m_error;
};

}  // namespace Baizora
