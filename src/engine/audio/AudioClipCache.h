#pragma once
// Audio clips by name: content/sounds/<name>.ogg, else content/music/<name>.ogg. Each file is opened
// once to learn its length; the audio device decodes it when it plays.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "host/AudioClip.h"

namespace Baizora {

class AudioClipCache {
public:
    explicit AudioClipCache(std::filesystem::path contentDir) : m_dir(std::move(contentDir)) {}
    // The clip, or why there is none (`no audio clip "x" in content/sounds or content/music`).
    std::variant<AudioClipRef, std::string> get(std::string_view name);

private:
    std::filesystem::path m_dir;
    std::map<std::string, std::variant<AudioClipRef, std::string>, std::less<>> m_cache;
};

}  // namespace Baizora
