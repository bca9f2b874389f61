#pragma once
// What the shop windows are opened with and what the missing-currency redirect asks of them.
// The windows themselves register their classes under these names.

#include <functional>
#include <optional>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"

namespace Model::Configs {
class CurrencyConfig;
class PlacementOfferTroopsOneTimeConfig;
}

namespace Client {

inline constexpr std::string_view UIWindowBankTypeName = "Client.UIWindowBank";
inline constexpr std::string_view UIWindowBankMiniTypeName = "Client.UIWindowBankMini";
inline constexpr std::string_view UIWindowOneTimeOfferTypeName = "Client.UIWindowOneTimeOffer";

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
    ~UISetupWindowBankMini() override;
    std::string_view TypeName() const override { return "UISetupWindowBankMini"; }

    const Model::Configs::CurrencyConfig* Currency;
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

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowBankMini, "Client.UISetupWindowBankMini")
EMBER_TYPE_NAME(Client::UISetupWindowOneTimeOffer, "Client.UISetupWindowOneTimeOffer")
