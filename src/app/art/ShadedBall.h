// A flat picture of a lit glossy sphere (the icon look), with a label inked over its surface.
#pragma once

#include <functional>

#include "art/Canvas.h"
#include "art/Coverage.h"

namespace Baizora::Art {

// `surface` gives the colour at a point of the disc, (-1..1, -1..1) with y down; `ink` (size x size)
// is painted over it in `inkColour`, then the light from the upper left, a highlight and a darker rim.
Canvas shadedBall(int size, const Coverage& ink, Rgb inkColour,
                  const std::function<Rgb(float, float)>& surface);

// Ball `number` (1 to 15) as the HUD shows it: a number disc facing the viewer, stripes as a band.
class Font;
Canvas ballIcon(const Font& font, int number, int size);

}  // namespace Baizora::Art
