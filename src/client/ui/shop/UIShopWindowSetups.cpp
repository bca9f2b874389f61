#include "client/ui/shop/UIShopWindowSetups.h"

namespace Client {

IBankCurrencyScroll::~IBankCurrencyScroll() = default;
UISetupWindowBankMini::~UISetupWindowBankMini() = default;
UISetupWindowBank::~UISetupWindowBank() = default;
UISetupWindowBattlePassAndQuests::~UISetupWindowBattlePassAndQuests() = default;
UISetupWindowBattlePassArena::~UISetupWindowBattlePassArena() = default;
IBattlePassWindow::~IBattlePassWindow() = default;
UISetupWindowOneTimeOffer::~UISetupWindowOneTimeOffer() = default;

}  // namespace Client
