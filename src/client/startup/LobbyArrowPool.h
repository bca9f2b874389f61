/*
 * Keeps no state of its own: a template's pool is ensured, arrows are taken from it at a position
 * and rotation, and they go back under the same template with a delay.
 */
#pragma once
// The lobby arrows' pool over the client's lifetime pools.

#include "client/features/lobby/LobbyArrow.h"

namespace Client {

class LobbyArrowPool final : public ILobbyArrowPool {
public:
    ~LobbyArrowPool() override;
    void EnsurePool(const std::shared_ptr<const Platform::NodeTemplate>& arrowTemplate) override;
    std::shared_ptr<LobbyArrow> Take(const Platform::NodeTemplate& arrowTemplate, Platform::Vector3 position,
                                     Platform::Quaternion rotation) override;
    void Return(const Platform::NodeTemplate& arrowTemplate, LobbyArrow& arrow, float delay) override;
};

}  // namespace Client
