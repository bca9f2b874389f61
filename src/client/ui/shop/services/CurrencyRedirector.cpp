/*
 * Decides what the player sees when a price cannot be paid. The entry point switches on a mode and
 * either does nothing, shows a hint or redirects. Redirecting prefers an already open bank window
 * and otherwise opens the mini bank popup, but falls back to the hint for anything except the hard
 * currency.
 */
#include "client/ui/shop/services/CurrencyRedirector.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Client {

CurrencyRedirector::~CurrencyRedirector() = default;

namespace {

std::string KeyOf(const Model::Configs::CurrencyConfig* currency) {
    // Both the hint and the redirect get their key here, so a null currency fails in either; the
    // Nothing mode returns without looking at it.
    if (currency == nullptr) throw Ember::ArgumentNullException("currency");
    return currency->Key();
}

const OverlayClass& RequireOverlayClass(std::string_view name) {
    const auto* overlayClass = UIManager::FindOverlayClass(name);
    if (overlayClass == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("{0} is not registered", name));
    }
    return *overlayClass;
}

}  // namespace

void CurrencyRedirector::NotEnoughCurrencyAction(NotEnoughCurrencyMode mode,
                                                 const Model::Configs::CurrencyConfig* currency,
                                                 const std::string& analyticsSource) {
    switch (mode) {
        case NotEnoughCurrencyMode::Nothing:
            return;
        case NotEnoughCurrencyMode::MoveToShop:
            Redirect(currency, analyticsSource);
            return;
        case NotEnoughCurrencyMode::ShowHint:
            ShowNotEnoughHint(currency);
            return;
    }
    // Reached only by a value outside the enumerators, such as a cast integer, since every case
    // returns.
    throw Ember::ArgumentOutOfRangeException("mode", Ember::Format("Unknown mode {0}", static_cast<int32_t>(mode)));
}

void CurrencyRedirector::ShowNotEnoughHint(const Model::Configs::CurrencyConfig* currency) {
    // The prefix is part of the lookup key and must match the localization entries letter for
    // letter.
    UIManager::Instance()->ShowHint(Localization::Get("NotEnought_" + KeyOf(currency)));
}

void CurrencyRedirector::Redirect(const Model::Configs::CurrencyConfig* currency, const std::string& source) {
    const std::string key = KeyOf(currency);
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs ? configs->Alias() : nullptr;
    // Missing configs and a missing alias end in the same hint as a soft currency, so the player
    // still gets an answer.
    if (alias == nullptr || alias->HardCurrencyId() != key) {
        ShowNotEnoughHint(currency);
        return;
    }
    auto& manager = *UIManager::Instance();
    if (const auto window = manager.GetActiveWindow()) {
        // An unregistered bank class is tolerated here and leads on to the popup, whereas an
        // unregistered mini bank throws below.
        if (const auto* bank = UIManager::FindOverlayClass(UIWindowBankTypeName); bank != nullptr && bank->IsA(*window)) {
            if (auto* scroll = dynamic_cast<IBankCurrencyScroll*>(window.get())) {
                scroll->ScrollToCurrency(currency, false);
                return;
            }
        }
    }
    manager.ActivatePopup(RequireOverlayClass(UIWindowBankMiniTypeName),
                          std::make_shared<UISetupWindowBankMini>(currency, AnalyticsOverlayMetadata::WithCurrentScreen(source)),
                          ActivationSettings::Default());
}

}  // namespace Client
