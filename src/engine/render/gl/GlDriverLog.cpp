/*
 * Passes the GL driver's debug messages to a report callback, one line per distinct message. The
 * constructor registers a static function with the object's address, so control later comes from
 * the driver into `receive`, which casts that address back and filters repeats through a shared
 * set. Builds with NDEBUG or for Emscripten get an empty constructor and never listen.
 */
#include "engine/render/gl/GlDriverLog.h"

#include <cstring>

namespace Baizora::render {

#if !defined(NDEBUG) && !defined(__EMSCRIPTEN__)
namespace {

bool hasKhrDebug() {
    GLint major = 0, minor = 0, count = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 4.3 becomes 43 and has debug output in core; 4.1 becomes 41 and must offer the
    // extension by name.
    if (major * 10 + minor >= 43) return true;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::strcmp(name, "GL_KHR_debug") == 0) return true;
    }
    return false;
}

const char* severityName(GLenum severity) {
    switch (severity) {
        case GL_DEBUG_SEVERITY_HIGH:
            return "error";
        case GL_DEBUG_SEVERITY_MEDIUM:
            return "warning";
        case GL_DEBUG_SEVERITY_LOW:
            return "note";
        default:
            return "notice";
    }
}

}  // namespace

GlDriverLog::GlDriverLog(Report report) : m_report(std::move(report)) {
    if (!m_report || !hasKhrDebug()) return;
    glEnable(GL_DEBUG_OUTPUT);
    // On the drawing thread, so the report line needs no lock and names the call that caused it.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(&GlDriverLog::receive, this);
    // Notifications are the driver describing what it does (buffer placement, shader statistics).
    glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DEBUG_SEVERITY_NOTIFICATION, 0, nullptr, GL_FALSE);
    m_listening = true;
}

GlDriverLog::~GlDriverLog() {
    // The driver holds a bare pointer to this object, so it is withdrawn here, while the context
    // must still be current.
    if (m_listening) glDebugMessageCallback(nullptr, nullptr);
}

void APIENTRY GlDriverLog::receive(GLenum source, GLenum, GLuint id, GLenum severity, GLsizei length,
                                   const GLchar* message, const void* self) {
    auto* log = static_cast<GlDriverLog*>(const_cast<void*>(self));
    // `second` is false when the pair is already in the set, which drops the repeat before any
    // text is built.
    if (!log->m_said.emplace(source, id).second) return;
    const std::string text = length >= 0 ? std::string(message, static_cast<std::size_t>(length)) : message;
    log->m_report(std::string("GL driver ") + severityName(severity) + ": " + text);
}

#else

GlDriverLog::GlDriverLog(Report) {
}

GlDriverLog::~GlDriverLog() = default;

#endif

}  // namespace Baizora::render
