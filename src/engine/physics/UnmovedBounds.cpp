#include "engine/physics/UnmovedBounds.h"

namespace Baizora {

#if BT_BULLET_VERSION == 324

namespace {

// btDbvtBroadphase's own stage lists (btDbvtBroadphase.cpp, listappend and listremove).
void unlink(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0])
        item->links[0]->links[1] = item->links[1];
    else
        list = item->links[1];
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

void link(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

}  // namespace

// Bullet hands every awake object's bounds to the broadphase on each pass. For bounds it already
// has, in the tree of moving objects, that only counts the call and moves the object to the head of
// the current stage's list (it stays among the moving objects while it is handed its bounds): the
// order of those lists decides when objects pass to the tree of still ones, and so the tree's shape
// and the order in which pairs are found later. An object in the tree of still ones is handed its
// bounds the usual way, which moves it to the other tree.
void refreshUnmovedBounds(btCollisionWorld& world, btDbvtBroadphase& broadphase) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (!o->isActive()) continue;
        auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
        if (proxy->stage == btDbvtBroadphase::STAGECOUNT) {
            world.updateSingleAabb(o);
            continue;
        }
        ++broadphase.m_updates_call;
        unlink(proxy, broadphase.m_stageRoots[proxy->stage]);
        proxy->stage = broadphase.m_stageCurrent;
        link(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
    }
}

#else

// Another Bullet may keep its broadphase otherwise: its own pass is the one that is sure.
void refreshUnmovedBounds(btCollisionWorld& world, btDbvtBroadphase&) {
    world.updateAabbs();
}

#endif

}  // namespace Baizora
