#include "client/ui/shop/UIShopWindowSetups.h"

namespace Client {

IBankCurrencyScroll::~IBankCurrencyScroll() = default;
UISetupWindowBankMini::~UISetupWindowBankMini() = default;
UISetupWindowOneTimeOffer::~UISetupWindowOneTimeOffer() = default;

}  // namespace Client
