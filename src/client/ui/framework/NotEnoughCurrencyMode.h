#pragma once
// What a tap on a price the player cannot pay does.

#include <cstdint>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"

namespace Client {

enum class NotEnoughCurrencyMode : int32_t { Nothing = 0, MoveToShop = 1, ShowHint = 2 };
EnumNames<NotEnoughCurrencyMode> SerializedEnumNames(NotEnoughCurrencyMode);

}  // namespace Client

EMBER_TYPE_NAME(Client::NotEnoughCurrencyMode, "Client.NotEnoughCurrencyMode")
