#pragma once
// The driver's own debug messages (errors, undefined behaviour, slow paths) passed to the
// renderer's report line, in debug builds on desktop contexts that offer KHR_debug. Each message
// is said once: drivers repeat them every frame.
#include <functional>
#include <set>
#include <string>

#include "engine/render/gl/GlApi.h"

namespace Baizora::render {

class GlDriverLog {
public:
    using Report = std::function<void(const std::string&)>;
    // Listens while it lives; does nothing where the context has no debug output.
    explicit GlDriverLog(Report report);
    ~GlDriverLog();
    GlDriverLog(const GlDriverLog&) = delete;
    GlDriverLog& operator=(const GlDriverLog&) = delete;

    bool listening() const { return m_listening; }

private:
#if !defined(NDEBUG) && !defined(__EMSCRIPTEN__)
    static void APIENTRY receive(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                 const GLchar* message, const void* self);
    Report m_report;
    std::set<std::pair<GLenum, GLuint>> m_said;  // (source, id) of the messages already reported
#endif
    bool m_listening = false;
};

}  // namespace Baizora::render
