/*
 * Reaches the managers and config tables through the stored locator on each call, and changes
 * formations by sending commands instead of writing to the formation service. A purchase passes
 * the availability check, then the wallet check, and only then sends the unlock command; a refusal
 * at either check fills the message and sends nothing. Initialize must run first, because the
 * other methods depend on the locator pointer it stores.
 */
#include "client/battle/army/FormationServiceClient.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "battle/setup/BattlefieldService.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/FormationService.h"
#include "meta/progression/LevelService.h"
#include "records/army/ArmyCommands.h"
#include "records/army/FormationAnalyticsData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

using Meta::CommandProcessor::Commands::Formations::FormationApplyCommand;
using Meta::CommandProcessor::Commands::Formations::FormationUnlockCommand;
using Model::Configs::PlayerFormationConfig;

std::string Translate(const std::string& key, int32_t argument) {
    return Ember::Format(Localization::Get(key), argument);
}

// Slot orders are plain table numbers: the one before or after is computed without overflow.
int32_t Step(int32_t order, int32_t by) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 stepped by 1
    // gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(order) + static_cast<uint32_t>(by));
}

}  // namespace

FormationServiceClient::FormationServiceClient() = default;
FormationServiceClient::~FormationServiceClient() = default;

// The battle's services are registered after this one; each is found when first needed.
void FormationServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) { locator_ = &locator; }

void FormationServiceClient::ApplyFormation(const std::string& key) {
    if (!locator_->GetInstance<Meta::Managers::FormationService>()->ContainsFormation(key)) {
        return;
    }
    // A missing hero or a missing battlefield only skips the removal; the formation is still
    // applied below.
    if (::Battle::Unit* hero = locator_->GetInstance<IHeroInstanceSource>()->HeroInstance()) {
        if (::Battle::Battlefield* battlefield =
                locator_->GetInstance<::Battle::BattlefieldService>()->CurrentBattlefield()) {
            std::erase(battlefield->Units, hero);
        }
    }
    ServiceLocatorExtensions::ProcessCommand(*locator_, FormationApplyCommand(key));
}

std::string FormationServiceClient::GetFormationName(const IFormationDataEntry* entry) {
    if (entry == nullptr) {
        return {};
    }
    const auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->PlayerFormationTable();
    PlayerFormationConfig* slot = nullptr;
    // The slot row is required even for a formation the player has named: without a row for its
    // key, the result is empty and the custom name is not used.
    if (table == nullptr || !table->TryGetValue(entry->Key(), slot) || slot == nullptr) {
        return {};
    }
    if (entry->Name().has_value() && !entry->Name()->empty()) {
        return *entry->Name();
    }
    // An empty custom name falls through to here as an absent one does. The number shown is the
    // order plus one, so order 0 reads as 1.
    return Translate("caption_formation_default_name", Step(slot->Order(), 1));
}

bool FormationServiceClient::IsFormationAvailableForBuy(const PlayerFormationConfig& config,
                                                        std::optional<std::string>& message) {
    message.reset();
    // Reaching the required level is not enough: with a requirement of 10, level 10 is refused and
    // level 11 passes.
    if (locator_->GetInstance<Meta::Managers::LevelService>()->CurrentLevel() <= config.RequiredCampaignLevel()) {
        message = Translate("caption_formation_requires_level", config.RequiredCampaignLevel());
        return false;
    }
    const PlayerFormationConfig* previous = nullptr;
    if (const auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->PlayerFormationTable()) {
        for (const auto& [key, row] : *table) {
            // Both orders are widened to 64 bits so that subtracting 1 from the smallest int32
            // cannot overflow. A slot of order 3 looks for order 2, and the first matching row
            // wins if several share it.
            if (row != nullptr && static_cast<int64_t>(row->Order()) == static_cast<int64_t>(config.Order()) - 1) {
                previous = row;
                break;
            }
        }
    }
    // A slot with no row directly before it, such as the first one or one after a gap in the
    // orders, needs no earlier purchase.
    if (previous == nullptr ||
        locator_->GetInstance<Meta::Managers::FormationService>()->GetFormation(previous->Key()) != nullptr) {
        return true;
    }
    // Names the slot that must be bought first, counted from one as in the default names: a
    // previous order of 2 is shown as 3.
    message = Translate("caption_formation_unavailable", Step(previous->Order(), 1));
    return false;
}

bool FormationServiceClient::TryBuyFormation(const PlayerFormationConfig& config, std::optional<std::string>& message) {
    // The refusal text has already been written to message by this call, so it is returned
    // untouched.
    if (!IsFormationAvailableForBuy(config, message)) {
        return false;
    }
    // A slot priced in no currency row costs nothing to check here; the unlock decides.
    const Model::Configs::CurrencyConfig* currency = config.PriceCurrencyIdRef();
    if (currency != nullptr &&
        !locator_->GetInstance<Meta::Managers::IPlayerWalletManager>()->Has(*currency, config.PriceCurrencyAmount())) {
        message = Localization::Get("NotEnought_" + config.PriceCurrencyId().value_or(std::string()));
        return false;
    }
    // This method takes nothing from the wallet itself; the price amount travels with the command
    // inside its analytics data.
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, FormationUnlockCommand(config.Key(), Meta::Army::FormationAnalyticsData(
                                                            Meta::Army::FormationUnlockReason::Bought, -1,
                                                            config.PriceCurrencyAmount())));
    message.reset();
    return true;
}

}  // namespace Client
