#include "engine/platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

namespace Baizora {
namespace {

// Asked once: a device does not change its main pointer while the page is open.
EM_JS(int, coarsePointer, (),
      { return (typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches) ? 1 : 0; });

}  // namespace

Platform webPlatform() {
    static const Platform platform = coarsePointer() ? Platform::ANDROID : Platform::DESKTOP;
    return platform;
}

}  // namespace Baizora
