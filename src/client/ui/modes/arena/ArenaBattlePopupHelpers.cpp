/*
 * Shows translated hints and tells whether a given popup object is open, comparing addresses and
 * not types.
 */
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"

#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"

namespace Client::Arena::Popups {

void ShowHintOf(const std::string& key) {
    // Without a UI manager the hint is dropped.
    if (auto ui = UIManager::Instance()) ui->ShowHint(Localization::Get(key));
}

bool IsOpen(const UIOverlayBase& popup) {
    for (const auto& opened : UIManager::Instance()->OpenedPopups()) {
        if (opened.get() == &popup) return true;
    }
    return false;
}

}  // namespace Client::Arena::Popups
