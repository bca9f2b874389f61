/*
 * Carries a league key from the setup object to the popup and on to its badge. RegisterArenaTypes
 * makes the popup and its setup known to the resource system and the UI manager.
 */
#include "client/features/arena/UIPopupNewLeagueTransition.h"

#include <mutex>
#include <utility>

#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Arena {

UISetupPopupNewLeagueTransition::UISetupPopupNewLeagueTransition(std::string leagueConfigKey)
    : LeagueConfigKey(std::move(leagueConfigKey)) {}
UISetupPopupNewLeagueTransition::~UISetupPopupNewLeagueTransition() = default;

UIPopupNewLeagueTransition::UIPopupNewLeagueTransition() = default;
UIPopupNewLeagueTransition::~UIPopupNewLeagueTransition() = default;

const Platform::SerializedMembers<UIPopupNewLeagueTransition>& UIPopupNewLeagueTransition::Serialized() {
    using M = Platform::SerializedMembers<UIPopupNewLeagueTransition>;
    // Built once, on the first call. buttonClose_ comes from the base class; only placement_ is
    // declared here.
    static const M members{M::Member<&UIPopupNewLeagueTransition::buttonClose_>("_buttonClose"),
                           M::Member<&UIPopupNewLeagueTransition::placement_>("_placement")};
    return members;
}

bool UIPopupNewLeagueTransition::SetContent(UISetupPopupNewLeagueTransition& setup) {
    leagueConfigKey_ = setup.LeagueConfigKey;
    // The key is stored first, so LeagueConfigKey() is right even when the badge is gone; the
    // content still counts as set.
    if (auto placement = placement_.lock()) placement->SetContent(leagueConfigKey_);
    return true;
}

void RegisterArenaTypes() {
    static std::once_flag once;
    // Repeated calls do nothing, so several start-up paths may call this.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPopupNewLeagueTransition>();
        UIManager::RegisterOverlayClass<UIPopupNewLeagueTransition>();
        UIManager::RegisterSetupClass<UISetupPopupNewLeagueTransition>();
    });
}

}  // namespace Client::Arena
