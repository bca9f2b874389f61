/*
 * Holds the out-of-line constructors and destructor of the battle-end setup, together with the
 * destructor of the battle screen interface.
 */
#include "modes/bramble_siege/gameplay/UISetupPopupBrambleSiegeBattleEnd.h"

#include "modes/bramble_siege/gameplay/IBrambleSiegeBattleScreen.h"

namespace BrambleSiege::Gameplay {

// Leaves the defaults: a null location and both flags false.
UISetupPopupBrambleSiegeBattleEnd::UISetupPopupBrambleSiegeBattleEnd() = default;

// Stores the location's address without copying the row, so the row must outlive this setup.
UISetupPopupBrambleSiegeBattleEnd::UISetupPopupBrambleSiegeBattleEnd(const Model::Configs::BsLocationConfig* location,
                                                                     bool isWin, bool isNotPreviouslyCompleted)
    : Location(location), IsWin(isWin), IsNotPreviouslyCompleted(isNotPreviouslyCompleted) {}

UISetupPopupBrambleSiegeBattleEnd::~UISetupPopupBrambleSiegeBattleEnd() = default;

IBrambleSiegeBattleScreen::~IBrambleSiegeBattleScreen() = default;

}  // namespace BrambleSiege::Gameplay
