#pragma once
// The engine's access to the hierarchy links of a transform.
#include <algorithm>

#include "host/EngineAccess.h"
#include "host/Transform.h"

namespace Baizora {

template <>
class EngineAccess<Transform> {
public:
    // Drops `child` from the parent's list when the child goes away with no re-parenting.
    static void forgetChild(Transform& parent, Transform& child) { std::erase(parent.m_children, &child); }
    // The stamp of the latest change of any transform: while it stays the same, no transform changed.
    static std::uint64_t latestStamp();
};

using TransformAccess = EngineAccess<Transform>;

}  // namespace Baizora
