// libFuzzer target: arbitrary bytes as the font file. Whatever the check lets through, stb_truetype
// must read without a fault, as the renderer's atlas and ImGui's font builder read it.
#include <cstddef>
#include <cstdint>
#include <vector>

// Compiled here, instrumented, rather than taken from the system's uninstrumented library.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/render/FontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    if (!Baizora::render::fontProblem(bytes).empty()) return 0;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), 0)) __builtin_trap();  // the check promised a usable font
    std::vector<unsigned char> pixels(512 * 512);
    std::vector<stbtt_packedchar> chars(224);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, pixels.data(), 512, 512, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, 2, 1);
    stbtt_PackFontRange(&pack, bytes.data(), 0, 20.0f, 32, 224, chars.data());
    stbtt_PackEnd(&pack);
    return 0;
}
