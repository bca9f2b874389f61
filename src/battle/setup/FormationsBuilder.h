#pragma once
// Turns formation documents into Formations with unit stats, built once per key and cached.
// The cached Formation itself is handed out and callers change it in place (power fields,
// stats mode, scaled stats), so a later battle of the same locator sees what the last one
// left: one builder per battle locator, never shared between battles or threads.

#include <memory>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/setup/Formation.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class FormationSharedDataRegistry;

class FormationsBuilder : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // The formation of the key, built on its first request. Every call stamps fresh squad
    // GUIDs: one shared by all troops, another by all heroes.
    std::shared_ptr<Formation> GetFormation(const std::string& formationKey);

private:
    std::shared_ptr<Formation> Build(const std::string& formationKey);

    std::shared_ptr<FormationSharedDataRegistry> provider_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<Formation>> formations_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FormationsBuilder, "Battle.FormationsBuilder")
