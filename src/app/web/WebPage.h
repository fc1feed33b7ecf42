#pragma once
// What the game says to the page around it (index.html): a problem shown as one plain message in
// place of the game, each frame shown (the page hides its loading bar at the first), and the size
// the page gives the canvas.
#include <string>

#include <glm/glm.hpp>

namespace Baizora::web {

// Replaces the game with `message`; the page stays responsive and says what went wrong.
void showProblem(const std::string& message);
// A line the player should see without losing the game, such as settings that cannot be kept.
void showNotice(const std::string& message);
// Counts a drawn frame; the first one takes the loading bar away.
void frameShown();
// The canvas's size in CSS pixels, as the page's style sheet lays it out.
glm::ivec2 canvasSize();

}  // namespace Baizora::web
