/*
 * Holds the out-of-line destructors of the shop setups and window interfaces, and the one setup
 * constructor that needs the full pass manager and pass type classes. Keeping that constructor
 * here lets the header get by with forward declarations.
 */
#include "client/ui/shop/UIShopWindowSetups.h"

#include "config/economy/BattlepassTypeConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"

namespace Client {

IBankCurrencyScroll::~IBankCurrencyScroll() = default;
UISetupWindowBankMini::~UISetupWindowBankMini() = default;
UISetupWindowBank::~UISetupWindowBank() = default;
UISetupWindowBattlePassAndQuests::~UISetupWindowBattlePassAndQuests() = default;
UISetupWindowBattlePassArena::~UISetupWindowBattlePassArena() = default;
IBattlePassWindow::~IBattlePassWindow() = default;
UISetupWindowOneTimeOffer::~UISetupWindowOneTimeOffer() = default;
UISetupPopupBattlePassOffer::~UISetupPopupBattlePassOffer() = default;
UISetupPopupBattlePassArenaOffer::~UISetupPopupBattlePassArenaOffer() = default;
UISetupPopupBattlePassOfferLevels::~UISetupPopupBattlePassOfferLevels() = default;
UISetupPopupBattlePassOfferRewards::~UISetupPopupBattlePassOfferRewards() = default;

UISetupPopupBattlePassOfferLevels::UISetupPopupBattlePassOfferLevels(
    const Model::Configs::PlacementOfferBattlepassLevelsConfig* placement,
    std::shared_ptr<Meta::Managers::AbstractBattlePassManager> manager)
    : Placement(placement), BattlePassManager(std::move(manager)) {
    // Reads the member, since the parameter has been moved from and is empty by now. Without a
    // manager or a type the key counts as empty, and the window name is plain
    // "BattlePassLevelsOffer"; a key of "Gold" would give "GoldBattlePassLevelsOffer".
    const auto* type = BattlePassManager != nullptr ? BattlePassManager->BattlePassType() : nullptr;
    AnalyticsMetadata = AnalyticsOverlayMetadata::WithWindowName((type != nullptr ? type->Key() : std::string()) +
                                                                 "BattlePassLevelsOffer");
}

}  // namespace Client
