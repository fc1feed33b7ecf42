/*
 * Turns a clip name into a shared description of its Ogg file, holding the length but no decoded
 * sound. A lookup tries the cache, then the two folders, and stores whatever came out. Failures
 * are stored too, so a file added after a failed lookup stays unknown to this cache.
 */
#include "engine/audio/AudioClipCache.h"

// The library holds the decoder; this file needs only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Baizora {

namespace {

std::variant<AudioClipRef, std::string> open(const std::string& name, const std::filesystem::path& file,
                                             bool music) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!v)
        return "audio clip \"" + name + "\": " + file.string() +
               " is not an Ogg Vorbis file (stb_vorbis error " + std::to_string(error) + ")";
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->file = file.string();
    // The length must be read while the decoder is open; afterwards the clip needs only the path.
    clip->seconds = stb_vorbis_stream_length_in_seconds(v);
    clip->music = music;
    stb_vorbis_close(v);
    return AudioClipRef(std::move(clip));
}

}  // namespace

std::variant<AudioClipRef, std::string> AudioClipCache::get(std::string_view name) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    const std::string key(name);
    const std::string folders =
        (m_dir.filename() / "sounds").string() + " or " + (m_dir.filename() / "music").string();
    // This message stands unless the loop finds a file.
    std::variant<AudioClipRef, std::string> result = "no audio clip \"" + key + "\" in " + folders;
    // Names come from content files: keep them inside the sound folders.
    const bool safe = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
    std::error_code ec;
    // Sounds come first, so a name present in both folders gives the sound effect. A file that
    // exists but cannot be opened also ends the search, and its own error is returned.
    for (const bool music : {false, true}) {
        const std::filesystem::path file = m_dir / (music ? "music" : "sounds") / (key + ".ogg");
        if (safe && std::filesystem::is_regular_file(file, ec)) {
            result = open(key, file, music);
            break;
        }
    }
    m_cache.emplace(key, result);
    return result;
}

}  // namespace Baizora
