#pragma once
// What the shop windows are opened with and what the missing-currency redirect asks of them.
// The windows themselves register their classes under these names.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IWindowTargetPage.h"

namespace Model::Configs {
class CurrencyConfig;
class PlacementOfferBattlepassLevelsConfig;
class PlacementOfferTroopsOneTimeConfig;
}
namespace Meta::Managers {
class AbstractBattlePassManager;
class BattlePassArenaManager;
}  // namespace Meta::Managers

namespace Client {

inline constexpr std::string_view UIWindowBankTypeName = "Client.UIWindowBank";
inline constexpr std::string_view UIWindowBankMiniTypeName = "Client.UIWindowBankMini";
inline constexpr std::string_view UIWindowOneTimeOfferTypeName = "Client.UIWindowOneTimeOffer";
inline constexpr std::string_view UIWindowBattlePassAndQuestsTypeName = "Client.UIWindowBattlePassAndQuests";
inline constexpr std::string_view UIWindowBattlePassArenaTypeName = "Client.UIWindowBattlePassArena";

// The shop window's scroll to a currency's section.
class IBankCurrencyScroll {
public:
    virtual ~IBankCurrencyScroll();
    virtual void ScrollToCurrency(const Model::Configs::CurrencyConfig* currency, bool resetPosition) = 0;
};

class UISetupWindowBankMini final : public AbstractUISetup {
public:
    UISetupWindowBankMini(const Model::Configs::CurrencyConfig* currency,
                          std::optional<AnalyticsOverlayMetadata> analyticsMetadata)
        : AbstractUISetup(std::move(analyticsMetadata)), Currency(currency) {}
    // What an opening by name gets; the window refuses it without a currency.
    UISetupWindowBankMini() : UISetupWindowBankMini(nullptr, std::nullopt) {}
    ~UISetupWindowBankMini() override;
    std::string_view TypeName() const override { return "UISetupWindowBankMini"; }

    const Model::Configs::CurrencyConfig* Currency;
};

class UISetupWindowBank final : public AbstractUISetup {
public:
    UISetupWindowBank(const Model::Configs::CurrencyConfig* scrollToCurrency,
                      std::optional<AnalyticsOverlayMetadata> analyticsMetadata)
        : AbstractUISetup(std::move(analyticsMetadata)), ScrollToCurrency(scrollToCurrency) {}
    // What an opening by name gets: no section to scroll to.
    UISetupWindowBank() : UISetupWindowBank(nullptr, std::nullopt) {}
    ~UISetupWindowBank() override;
    std::string_view TypeName() const override { return "UISetupWindowBank"; }

    // The section the window scrolls to; none keeps its position.
    const Model::Configs::CurrencyConfig* ScrollToCurrency;
};

// The pages of the pass window.
enum class BattlePassAndQuestsPage { None = -1, Rewards = 0, Quests = 1 };

class UISetupWindowBattlePassAndQuests final : public AbstractUISetup, public IWindowTargetPage {
public:
    UISetupWindowBattlePassAndQuests(BattlePassAndQuestsPage page, int32_t level) : Page(page), Level(level) {}
    // What an opening by name gets: the quests, as the daily-quests widget and the quests' go
    // action open the window.
    UISetupWindowBattlePassAndQuests() : UISetupWindowBattlePassAndQuests(BattlePassAndQuestsPage::Quests, -1) {}
    ~UISetupWindowBattlePassAndQuests() override;
    std::string_view TypeName() const override { return "UISetupWindowBattlePassAndQuests"; }

    // For the quests' go actions, which open the window by name.
    void SetTarget(int32_t page, int32_t level) override {
        Page = static_cast<BattlePassAndQuestsPage>(page);
        Level = level;
    }

    BattlePassAndQuestsPage Page;
    // The reward level to show first; -1 for none.
    int32_t Level;
};

class UISetupWindowBattlePassArena final : public AbstractUISetup {
public:
    explicit UISetupWindowBattlePassArena(int32_t level) : Level(level) {}
    UISetupWindowBattlePassArena() : UISetupWindowBattlePassArena(-1) {}
    ~UISetupWindowBattlePassArena() override;
    std::string_view TypeName() const override { return "UISetupWindowBattlePassArena"; }

    int32_t Level;
};

// What the pass bar asks of a pass window that is already open.
class IBattlePassWindow {
public:
    virtual ~IBattlePassWindow();
    virtual void ClearEffects() = 0;
    virtual void SetContent(const std::shared_ptr<AbstractUISetup>& setup) = 0;
    virtual void PlayEffects() = 0;
};

class UISetupWindowOneTimeOffer final : public AbstractUISetup {
public:
    UISetupWindowOneTimeOffer(const Model::Configs::PlacementOfferTroopsOneTimeConfig* placement,
                              std::function<void()> onClose)
        : Placement(placement), OnClose(std::move(onClose)) {}
    ~UISetupWindowOneTimeOffer() override;
    std::string_view TypeName() const override { return "UISetupWindowOneTimeOffer"; }

    const Model::Configs::PlacementOfferTroopsOneTimeConfig* Placement;
    // The window runs it when it closes.
    std::function<void()> OnClose;
};


// The pass offer popups, opened by these names from other folders.
inline constexpr std::string_view UIPopupBattlePassOfferTypeName = "Client.UIPopupBattlePassOffer";
inline constexpr std::string_view UIPopupBattlePassArenaOfferTypeName = "Client.UIPopupBattlePassArenaOffer";
inline constexpr std::string_view UIPopupBattlePassOfferLevelsTypeName = "Client.UIPopupBattlePassOfferLevels";
inline constexpr std::string_view UIPopupBattlePassOfferRewardsTypeName = "Client.UIPopupBattlePassOfferRewards";

class UISetupPopupBattlePassOffer final : public AbstractUISetup {
public:
    explicit UISetupPopupBattlePassOffer(std::shared_ptr<Meta::Managers::AbstractBattlePassManager> manager = nullptr)
        : BattlePassManager(std::move(manager)) {}
    ~UISetupPopupBattlePassOffer() override;
    std::string_view TypeName() const override { return "UISetupPopupBattlePassOffer"; }

    std::shared_ptr<Meta::Managers::AbstractBattlePassManager> BattlePassManager;
};

class UISetupPopupBattlePassArenaOffer final : public AbstractUISetup {
public:
    explicit UISetupPopupBattlePassArenaOffer(std::shared_ptr<Meta::Managers::BattlePassArenaManager> manager = nullptr)
        : BattlePassArenaManager(std::move(manager)) {}
    ~UISetupPopupBattlePassArenaOffer() override;
    std::string_view TypeName() const override { return "UISetupPopupBattlePassArenaOffer"; }

    std::shared_ptr<Meta::Managers::BattlePassArenaManager> BattlePassArenaManager;
};

class UISetupPopupBattlePassOfferLevels final : public AbstractUISetup {
public:
    // The overlay's analytics name is the pass type's key followed by "BattlePassLevelsOffer".
    UISetupPopupBattlePassOfferLevels(const Model::Configs::PlacementOfferBattlepassLevelsConfig* placement,
                                      std::shared_ptr<Meta::Managers::AbstractBattlePassManager> manager);
    UISetupPopupBattlePassOfferLevels() = default;
    ~UISetupPopupBattlePassOfferLevels() override;
    std::string_view TypeName() const override { return "UISetupPopupBattlePassOfferLevels"; }

    const Model::Configs::PlacementOfferBattlepassLevelsConfig* Placement = nullptr;
    std::shared_ptr<Meta::Managers::AbstractBattlePassManager> BattlePassManager;
};

class UISetupPopupBattlePassOfferRewards final : public AbstractUISetup {
public:
    ~UISetupPopupBattlePassOfferRewards() override;
    std::string_view TypeName() const override { return "UISetupPopupBattlePassOfferRewards"; }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowBankMini, "Client.UISetupWindowBankMini")
EMBER_TYPE_NAME(Client::UISetupWindowBank, "Client.UISetupWindowBank")
EMBER_TYPE_NAME(Client::UISetupWindowBattlePassAndQuests, "Client.UISetupWindowBattlePassAndQuests")
EMBER_TYPE_NAME(Client::UISetupWindowBattlePassArena, "Client.UISetupWindowBattlePassArena")
EMBER_TYPE_NAME(Client::UISetupWindowOneTimeOffer, "Client.UISetupWindowOneTimeOffer")
EMBER_TYPE_NAME(Client::UISetupPopupBattlePassOffer, "Client.UISetupPopupBattlePassOffer")
EMBER_TYPE_NAME(Client::UISetupPopupBattlePassArenaOffer, "Client.UISetupPopupBattlePassArenaOffer")
EMBER_TYPE_NAME(Client::UISetupPopupBattlePassOfferLevels, "Client.UISetupPopupBattlePassOfferLevels")
EMBER_TYPE_NAME(Client::UISetupPopupBattlePassOfferRewards, "Client.UISetupPopupBattlePassOfferRewards")
