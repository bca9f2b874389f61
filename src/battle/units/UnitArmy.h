#pragma once
// An army ready to be placed on the battlefield, as the context's army factories make it.
// A shell for now; the army factories fill it in.

namespace Battle {

class UnitArmy {
public:
    virtual ~UnitArmy() = default;
};

}  // namespace Battle
