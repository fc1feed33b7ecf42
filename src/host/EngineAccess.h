#pragma once
// The one door from the engine into a host type's bookkeeping. A host class that keeps state only
// the engine may change declares `friend class EngineAccess<ThatClass>;`, and the engine defines the
// specialisation with the few static operations it needs. Game code never names it.

namespace Baizora {

template <class T>
class EngineAccess;

}  // namespace Baizora
