#pragma once
// The render components that are enabled, kind by kind, in the order the renderer draws them (screen
// pictures and texts are layered in it). The engine owns them; the components join and leave them
// as they are enabled and disabled; the renderer and the content loader read them.
#include <tuple>

#include "engine/core/EnabledList.h"

namespace Baizora {

class Bloom;
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ScreenText;
class ScreenTexture;
class TableModel;
class World;

class RenderLists {
public:
    // The lists of the engine behind `world`.
    static RenderLists& of(World& world);
    static const RenderLists& of(const World& world);

    template <class T>
    EnabledList<T>& all() {
        return std::get<EnabledList<T>>(m_lists);
    }
    template <class T>
    const EnabledList<T>& all() const {
        return std::get<EnabledList<T>>(m_lists);
    }

private:
    std::tuple<EnabledList<Camera>, EnabledList<Light>, EnabledList<TableModel>, EnabledList<MeshRenderer>,
               EnabledList<LineRenderer>, EnabledList<ScreenTexture>, EnabledList<ScreenText>,
               EnabledList<Bloom>>
        m_lists;
};

}  // namespace Baizora
