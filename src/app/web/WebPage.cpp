/*
 * Passes messages and frame ticks from C++ to the page's `window.baizoraPage` object through
 * inline JavaScript, and reads the canvas's laid-out size back.
 */
#include "app/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace Baizora::web {
namespace {

// The page defines window.baizoraPage (index.html); a page without it still gets the console line.
EM_JS(void, pageProblem, (const char* text), {
    const message = UTF8ToString(text);
    console.error(message);
    if (window.baizoraPage) window.baizoraPage.problem(message);
});
EM_JS(void, pageNotice, (const char* text), {
    const message = UTF8ToString(text);
    console.warn(message);
    if (window.baizoraPage) window.baizoraPage.notice(message);
});
EM_JS(void, pageFrame, (), {
    if (window.baizoraPage) window.baizoraPage.frame();
});

}  // namespace

void showProblem(const std::string& message) {
    // The pointer need only last for this call: the JavaScript side copies the text into its own
    // string at once.
    pageProblem(message.c_str());
}

void showNotice(const std::string& message) {
    pageNotice(message.c_str());
}

void frameShown() {
    pageFrame();
}

glm::ivec2 canvasSize() {
    double w = 0.0, h = 0.0;
    // A failed query, or a side under one CSS pixel, falls back to 1280 x 720, so no caller
    // receives a zero dimension.
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1.0 || h < 1.0)
        return {1280, 720};
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace Baizora::web
