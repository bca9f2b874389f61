#pragma once
// Whether the card-draw scene shows now, as the scene's manager reports it; offer windows hold
// their closing and fly-ins back while it plays.

#include "client/ui/framework/BackKeyTargets.h"

namespace Client {

inline bool IsCardDrawSceneVisible() {
    const auto& gacha = BackKeyTargets::Current().Gacha;
    return gacha != nullptr && gacha->IsVisible();
}

}  // namespace Client
