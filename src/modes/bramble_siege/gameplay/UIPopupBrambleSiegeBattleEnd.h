#pragma once
// The battle-end popup of the tower-capture mode, so far the least its battle manager needs:
// its setup and what its three buttons do. The UI manager records its opening.

#include "base/TypeName.h"

namespace Model::Configs {
class BsLocationConfig;
}

namespace BrambleSiege::Gameplay {

struct UISetupPopupBrambleSiegeBattleEnd {
    const Model::Configs::BsLocationConfig* Location = nullptr;
    bool IsWin = false;
    bool IsFirstCompletion = false;
};

class UIPopupBrambleSiegeBattleEnd {
public:
    explicit UIPopupBrambleSiegeBattleEnd(UISetupPopupBrambleSiegeBattleEnd setup) : setup_(setup) {}
    // Recorded by the UI manager and traced as the UI manager traces an opened popup.
    static void Open(const UISetupPopupBrambleSiegeBattleEnd& setup);
    const UISetupPopupBrambleSiegeBattleEnd& Setup() const { return setup_; }

    // Claim and exit both leave for the map; replay asks for the same location again.
    void OnClaim() const;
    void OnExit() const;
    void OnReplay() const;

private:
    UISetupPopupBrambleSiegeBattleEnd setup_;
};

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::UIPopupBrambleSiegeBattleEnd, "BrambleSiege.Gameplay.UIPopupBrambleSiegeBattleEnd")
