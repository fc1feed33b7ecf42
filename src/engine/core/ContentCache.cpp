/*
 * Reads content on the first request and hands out the kept result afterwards. Documents are kept
 * by path once they parse, and fonts as shared metrics.
 */
#include "engine/core/ContentCache.h"

#include <fstream>
#include <sstream>

namespace Baizora {

namespace fs = std::filesystem;

ContentCache::ContentCache(fs::path contentDir)
    : m_dir(std::move(contentDir)), m_textures(m_dir / "textures"), m_clips(m_dir) {
}

std::variant<const nlohmann::json*, ContentError> ContentCache::document(const fs::path& file) {
    const std::string key = file.string();
    // The pointer stays good while further files are added, since a std::map does not move its
    // elements.
    if (auto it = m_documents.find(key); it != m_documents.end()) return &it->second;
    const std::string shown = fs::relative(file, m_dir).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return ContentError{shown, "-", "-", "cannot open the file"};
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (
        const nlohmann::json::exception& e) {  // out_of_range too: a number beyond a double, such as 1e400
        return ContentError{shown, "-", "-", std::string("broken JSON: ") + e.what()};
    }
    return &m_documents.emplace(key, std::move(doc)).first->second;
}

std::shared_ptr<const render::FontMetrics> ContentCache::fontMetrics(
    const fs::path& file, const std::function<void(const std::string&)>& report) {
    // The first request makes an empty entry and fills it at once, so a later caller's report is
    // not used for the same file.
    auto& metrics = m_fonts[file];
    if (!metrics) metrics = std::make_shared<const render::FontMetrics>(file, report);
    return metrics;
}

}  // namespace Baizora
