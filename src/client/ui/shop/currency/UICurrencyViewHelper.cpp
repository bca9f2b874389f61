/*
 * Answers whether currency counters and buy marks may show, judged from what is open at the moment
 * of the call. The generic rule asks the top overlay's currency set first and turns to the lobby
 * only when there is no set, while the medal and talent rules look at the set alone. Nothing is
 * cached here, so an answer holds only until overlays or pages change.
 */
#include "client/ui/shop/currency/UICurrencyViewHelper.h"

#include <algorithm>

#include "client/ui/framework/CurrencyVisibilityEntry.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/UIManager.h"

namespace Client {
namespace {

// The top overlay's set; null without an overlay or when it has none.
const CurrencyVisibilitySet* TopOverlaySet() {
    const auto overlay = UIManager::Instance()->GetTopOverlay();
    return overlay != nullptr ? overlay->CurrencyVisibilityEntries() : nullptr;
}

bool TopOverlayHolds(CurrencyVisibilityEntry entry) {
    const auto* set = TopOverlaySet();
    return set != nullptr && set->Contains(entry);
}

}  // namespace

bool UICurrencyViewHelper::IsGeneric() {
    if (const auto* set = TopOverlaySet()) {
        // A set that is present has the last word: one holding only HuntMedal gives false here,
        // even over the Main page.
        return set->Contains(CurrencyVisibilityEntry::Coins) || set->Contains(CurrencyVisibilityEntry::Gems);
    }
    return IsAllowedGenericPages() || IsAllowedGenericScreens();
}

bool UICurrencyViewHelper::IsHuntMedal() { return TopOverlayHolds(CurrencyVisibilityEntry::HuntMedal); }

bool UICurrencyViewHelper::IsTalentCurrency() { return TopOverlayHolds(CurrencyVisibilityEntry::Talents); }

bool UICurrencyViewHelper::IsAllowedGenericPages() {
    const auto lobby = ILobbyScreens::Current();
    if (lobby == nullptr) return false;
    const auto page = lobby->VisiblePage();
    return page && std::find(PageIdentifiersAllowed.begin(), PageIdentifiersAllowed.end(), *page) !=
                       PageIdentifiersAllowed.end();
}

bool UICurrencyViewHelper::IsAllowedGenericScreens() {
    const auto lobby = ILobbyScreens::Current();
    return lobby != nullptr && lobby->IsBattleSettingsVisible();
}

bool UICurrencyViewHelper::IsBuyContentVisible() {
    const auto popups = UIManager::Instance()->OpenedPopups();
    for (const auto name : BuyContentVisibleTypes) {
        const auto* overlayClass = UIManager::FindOverlayClass(name);
        // A name without a registered class is skipped and so hides nothing; a single open popup
        // that passes IsA for a listed class is enough for false.
        if (overlayClass == nullptr) continue;
        for (const auto& popup : popups) {
            if (popup != nullptr && overlayClass->IsA(*popup)) return false;
        }
    }
    return true;
}

}  // namespace Client
