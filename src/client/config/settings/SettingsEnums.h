#pragma once
// The enumerations the settings assets store, and the names their files write them by.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/config/settings/BattleReportRecordType.h"
#include "client/core/events/CameraTarget.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/utils/FactionConfigExtension.h"
#include "records/modes/BattleMode.h"

namespace Client {

// Stored as numbers; the gaps are part of the stored values.
enum class UIBannerStyle : int32_t {
    Red = 0,
    Violet = 1,
    FoggyBlue = 2,
    Blue = 3,
    FoggyRed = 4,
    FoggyBlue2 = 5,
    Blue2 = 6,
    Red2 = 7,
    Rose = 8,
    BlueGold = 9,
    RoseGold = 10,
};

enum class UIButtonStyle : int32_t {
    Gold = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Gray = 4,
    GoldSmall = 5,
    GraySmall = 7,
    GrayRedText = 11,
    GoldSmallPressed = 12,
};

template <typename E>
using EnumNames = std::span<const std::pair<std::string_view, E>>;

EnumNames<UIBannerStyle> SerializedEnumNames(UIBannerStyle);
EnumNames<UIButtonStyle> SerializedEnumNames(UIButtonStyle);
EnumNames<BattleReportRecordType> SerializedEnumNames(BattleReportRecordType);
EnumNames<CameraTarget> SerializedEnumNames(CameraTarget);

}  // namespace Client

// Found by argument lookup when an asset stores these enumerations by name.
namespace Meta::Modes {
Client::EnumNames<BattleMode> SerializedEnumNames(BattleMode);
}
namespace Meta::Extensions {
Client::EnumNames<FactionType> SerializedEnumNames(FactionType);
}
namespace Meta::Managers {
Client::EnumNames<GoCriteriaType> SerializedEnumNames(GoCriteriaType);
}

EMBER_TYPE_NAME(Client::UIBannerStyle, "Client.UIBannerStyle")
EMBER_TYPE_NAME(Client::UIButtonStyle, "Client.UIButtonStyle")
EMBER_TYPE_NAME(Client::BattleReportRecordType, "Client.BattleReportRecordType")
EMBER_TYPE_NAME(Client::CameraTarget, "Client.CameraTarget")
