#pragma once
// What a price the player cannot pay leads to: nothing, the shop for the hard currency, or a
// hint naming the missing currency.

#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIServiceSlots.h"

namespace Client {

class CurrencyRedirector final : public ICurrencyRedirector {
public:
    ~CurrencyRedirector() override;
    // A mode outside the three fails with ArgumentOutOfRangeException.
    void NotEnoughCurrencyAction(NotEnoughCurrencyMode mode, const Model::Configs::CurrencyConfig* currency,
                                 const std::string& analyticsSource) override;
    // Another currency than the hard one only hints; the open shop window scrolls to it; else
    // the mini shop opens as a popup.
    void Redirect(const Model::Configs::CurrencyConfig* currency, const std::string& source);

private:
    static void ShowNotEnoughHint(const Model::Configs::CurrencyConfig* currency);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CurrencyRedirector, "Client.CurrencyRedirector")
