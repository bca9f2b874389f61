#pragma once
// The formations window's way to the player's saved formations: their names, whether a slot
// may be bought and why not, buying it, and applying one to the army.

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "records/army/FormationSaveData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class PlayerFormationConfig;
}

namespace Client {

class FormationServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    using IFormationDataEntry = Meta::Managers::SaveData::Formations::IFormationDataEntry;

    FormationServiceClient();
    ~FormationServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    // A key the player does not own changes nothing. A placed hero's unit leaves the
    // battlefield before the army is rebuilt from the formation.
    void ApplyFormation(const std::string& key);
    // The player's name for it, else the slot's default name; empty without an entry or a
    // slot row of its key.
    std::string GetFormationName(const IFormationDataEntry* entry);
    // The campaign level must be above the slot's and the slot before it owned; message says
    // why not, and is empty when the slot is available.
    bool IsFormationAvailableForBuy(const Model::Configs::PlayerFormationConfig& config,
                                    std::optional<std::string>& message);
    // Unlocks the slot when it is available and the wallet holds its price.
    bool TryBuyFormation(const Model::Configs::PlayerFormationConfig& config, std::optional<std::string>& message);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::FormationServiceClient, "Client.FormationServiceClient")
