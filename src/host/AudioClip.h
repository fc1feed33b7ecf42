#pragma once
// A sound from content/sounds/<name>.ogg, or a piece of music from content/music/<name>.ogg. The
// audio device decodes the file; the clip knows where it is and how long it plays.
#include <memory>
#include <string>

namespace Baizora {

struct AudioClip {
    std::string name;
    std::string file;      // path of the Ogg Vorbis file
    float seconds = 0.0f;  // playing time at normal speed
    bool music = false;    // it came from content/music: streamed rather than held in memory
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Baizora
