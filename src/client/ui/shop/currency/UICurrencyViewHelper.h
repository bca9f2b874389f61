#pragma once
// When the currency views show by their own rule: over a window or popup its currency set
// decides, elsewhere the lobby page or the game screen.

#include <array>
#include <string_view>

#include "client/core/events/LobbyIdentifiers.h"

namespace Client {

class UICurrencyViewHelper {
public:
    static constexpr std::array<PageIdentifier, 2> PageIdentifiersAllowed{PageIdentifier::Main, PageIdentifier::Heroes};
    // Popups that hide the buy plus marks, by registered type name.
    static constexpr std::array<std::string_view, 1> BuyContentVisibleTypes{"Client.UIPopupLuckyCard"};

    static bool IsGeneric();
    static bool IsHuntMedal();
    static bool IsTalentCurrency();
    static bool IsAllowedGenericPages();
    // The game screen with the battle set-up.
    static bool IsAllowedGenericScreens();
    static bool IsBuyContentVisible();
};

}  // namespace Client
