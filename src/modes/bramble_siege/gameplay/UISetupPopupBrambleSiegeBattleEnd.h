#pragma once
// What the battle manager hands the battle-end popup: the level and how it ended. The popup
// lives in the screens folder and is opened by its registered name.

#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"

namespace Model::Configs {
class BsLocationConfig;
}

namespace BrambleSiege::Gameplay {

struct UISetupPopupBrambleSiegeBattleEnd;

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::UISetupPopupBrambleSiegeBattleEnd,
                "BrambleSiege.Gameplay.UISetupPopupBrambleSiegeBattleEnd")

namespace BrambleSiege::Gameplay {

struct UISetupPopupBrambleSiegeBattleEnd : Client::AbstractUISetup {
    static constexpr std::string_view PopupName = "BrambleSiege.Screens.UIPopupBrambleSiegeBattleEnd";

    UISetupPopupBrambleSiegeBattleEnd();
    UISetupPopupBrambleSiegeBattleEnd(const Model::Configs::BsLocationConfig* location, bool isWin,
                                      bool isNotPreviouslyCompleted);
    ~UISetupPopupBrambleSiegeBattleEnd() override;
    std::string_view TypeName() const override { return "UISetupPopupBrambleSiegeBattleEnd"; }

    const Model::Configs::BsLocationConfig* Location = nullptr;
    bool IsWin = false;
    bool IsNotPreviouslyCompleted = false;
};

}  // namespace BrambleSiege::Gameplay
