#pragma once
// What the race window opens with: the race's server id and the player's group in it. Here so
// that the lobby's race widget can open the window without including its folder.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"

namespace Client::Races {

class UISetupWindowRace final : public AbstractUISetup {
public:
    UISetupWindowRace();
    UISetupWindowRace(std::string raceId, int32_t groupIndex);
    ~UISetupWindowRace() override;
    std::string_view TypeName() const override { return "UISetupWindowRace"; }

    std::string RaceId;
    int32_t GroupIndex = 0;
};

}  // namespace Client::Races

EMBER_TYPE_NAME(Client::Races::UISetupWindowRace, "Client.Races.UISetupWindowRace")
