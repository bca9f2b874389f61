#pragma once
// The battle's view of the formation grid, answered by the meta cell manager of the player's
// state. The client registers it as Battle::IMetaCellManager.

#include <cstdint>
#include <memory>
#include <utility>

#include "base/TypeName.h"
#include "battle/setup/IMetaCellManager.h"
#include "meta/army/CellManager.h"

namespace Client {

class MetaCellManager final : public Battle::IMetaCellManager {
public:
    explicit MetaCellManager(std::shared_ptr<Meta::Managers::CellManager> cellManager)
        : cellManager_(std::move(cellManager)) {}

    bool IsCellAvailable(int32_t cellIndex) override { return cellManager_->IsCellAvailable(cellIndex); }
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override {
        return cellManager_->GetCurrentBattlefieldSize();
    }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override { return cellManager_->GetMaxBattlefieldSize(); }

private:
    std::shared_ptr<Meta::Managers::CellManager> cellManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MetaCellManager, "Client.MetaCellManager")
