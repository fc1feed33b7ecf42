#pragma once
// Reads a TrueType font file and checks every table, outline and character map entry that
// stb_truetype reads to draw Latin-1 text (codes 32 to 255), since stb trusts the file's offsets
// and a truncated or damaged font would make it read beyond the data.
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Baizora::render {

// Fonts larger than this are refused unread; DejaVu Sans is 0.7 MB.
inline constexpr std::size_t kMaxFontBytes = 32u << 20;

// The file's bytes, or why it cannot be used ("truncated: the table 'glyf' ends beyond the file").
std::variant<std::vector<unsigned char>, std::string> readFontFile(const std::filesystem::path& file);

// The same check on bytes already read; empty when stb_truetype may use them.
std::string fontProblem(const std::vector<unsigned char>& bytes);

}  // namespace Baizora::render
