/*
 * Fills the board menu and offers last season's results inside its opened list. CallForContent
 * rebuilds the option texts and entryTypes_ together, so an index raised through
 * SelectedIndexChanged can be turned back into a board type. Each opening of the dropdown starts
 * its own check for last season's board, which finishes later and reaches the button only through
 * a weak pointer. Registration of the arena board and reward types is gathered here too.
 */
#include "client/ui/modes/arena/UILeaderboardMenu.h"

#include <mutex>
#include <utility>

#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/PageArena.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UIPageArenaUserElement.h"
#include "client/ui/modes/arena/UIPopupPvpLastSeasonLeaderboards.h"
#include "client/ui/modes/arena/UIPopupPvpRewards.h"
#include "client/util/Localization.h"
#include "client/util/ScenePools.h"
#include "config/economy/PvpRoomConfig.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Arena {

LeaderboardMenuDropdownCustom::LeaderboardMenuDropdownCustom() = default;
LeaderboardMenuDropdownCustom::~LeaderboardMenuDropdownCustom() = default;

Platform::SceneNode& LeaderboardMenuDropdownCustom::CreateDropdownList(const Platform::NodeTemplate& listTemplate) {
    auto& list = Platform::Dropdown::CreateDropdownList(listTemplate);
    std::vector<std::shared_ptr<UIButton>> buttons;
    Detail::ComponentsInChildren(list, buttons);
    // The first UIButton found under the list is taken as the last season button, so a button
    // placed ahead of it in the template would be used instead.
    if (!buttons.empty()) {
        buttons.front()->SetVisibility(true);
        // The task is not awaited: the list is returned without waiting for the reply, and nobody
        // receives an exception from it. That is why CheckLastSeason catches request failures
        // itself.
        static_cast<void>(CheckLastSeason(buttons.front()));
    }
    return list;
}

// The button is taken by value so that the coroutine owns its copy; a reference could dangle once
// CreateDropdownList returns.
Tasks::Task<void> LeaderboardMenuDropdownCustom::CheckLastSeason(std::weak_ptr<UIButton> button) {
    // Taken before the first wait, because the dropdown may be gone when the coroutine resumes.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto manager = ServiceLocator::Instance().GetInstance<PvpLastSeasonLeaderboardManager>();
    bool available = false;
    if (manager != nullptr) {
        try {
            const auto board = co_await manager->GetLeaderboardAsync(PvpRegionManager::GlobalRegion);
            // A board without rows counts as no board: a total of 0 hides the button, 1 is enough
            // to keep it.
            available = board != nullptr && board->TotalCount() > 0;
        } catch (...) {
            // A failed request offers nothing: the button goes, as for an empty board.
            available = false;
        }
    }
    // The list may have been closed and destroyed during the wait, in which case there is nothing
    // left to update.
    const auto target = button.lock();
    if (!Platform::IsAlive(target.get())) co_return;
    if (!available) {
        target->SetVisibility(false);
        co_return;
    }
    // Subscribed only after a board is confirmed, so this handler doesn't run for a click made
    // during the check.
    target->OnClick.Subscribe([self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
            static_cast<LeaderboardMenuDropdownCustom&>(*alive).OpenLastSeason();
        }
    });
    if (auto* node = target->Node(); node != nullptr && node->Parent() != nullptr) {
        // Moves the button behind its siblings. The child count includes the button itself, so
        // with 5 children the last index is 4.
        Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
    }
}

void LeaderboardMenuDropdownCustom::OpenLastSeason() {
    // Opens on the global tab, which matches the region that CheckLastSeason asked for.
    UIManager::Instance()->ActivatePopup<UIPopupPvpLastSeasonLeaderboards>(
        std::make_shared<UISetupPopupPvpLastSeasonLeaderboards>(UIPopupPvpLastSeasonLeaderboards::Tab::Global));
    Hide();
}

const Platform::SerializedMembers<LeaderboardMenuDropdownCustom>& LeaderboardMenuDropdownCustom::Serialized() {
    using T = LeaderboardMenuDropdownCustom;
    using M = Platform::SerializedMembers<T>;
    // These fields are inherited from Dropdown, and their keys have no leading underscore, unlike
    // those of the other arena types.
    static const M members{M::Member<&T::interactable_>("interactable"), M::Member<&T::options_>("options"),
                           M::Member<&T::value_>("value"), M::Member<&T::template_>("template")};
    return members;
}

UILeaderboardMenu::UILeaderboardMenu() = default;
UILeaderboardMenu::~UILeaderboardMenu() = default;

void UILeaderboardMenu::Initialize() {
    if (auto dropdown = dropdown_.lock()) {
        std::weak_ptr<Platform::Component> self = weak_from_this();
        // Passes the dropdown's index on unchanged, so listeners depend on the menu and not on its
        // dropdown.
        dropdown->AddOnValueChanged([self](int32_t index) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UILeaderboardMenu&>(*alive).SelectedIndexChanged.Raise(index);
            }
        });
    }
}

// Entry order is room, region, global. With a room entry, 0, 1 and 2 stand for these three;
// without one, region is 0 and global is 1. The caller must choose selectedIndex for the list that
// results.
void UILeaderboardMenu::CallForContent(LeaderboardType leaderboardType, int32_t playerPoints, int32_t selectedIndex) {
    std::vector<std::string> entries;
    entryTypes_.clear();
    if (leaderboardType == LeaderboardType::Room) {
        const auto rooms = ServiceLocator::Instance().GetInstance<PvpRoomManager>();
        // Points that match no room add no entry, even for a room player. Text and type are pushed
        // as a pair, which keeps both lists the same length.
        if (const auto* room = rooms != nullptr ? rooms->PvpRoomForPoints(playerPoints) : nullptr) {
            entries.push_back(Localization::Get(room->Title_Localized().value_or("")));
            entryTypes_.push_back(LeaderboardType::Room);
        }
    }
    const auto regions = ServiceLocator::Instance().GetInstance<PvpRegionManager>();
    const std::string region = regions != nullptr ? regions->GetRegion() : std::string();
    std::string regionEntry = Localization::Get(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Region, true));
    // A handshake without a region leaves it unknown: no empty brackets after the name then.
    if (!region.empty()) regionEntry += " (" + region + ")";
    entries.push_back(std::move(regionEntry));
    entryTypes_.push_back(LeaderboardType::Region);
    entries.push_back(Localization::Get(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Global, true)));
    entryTypes_.push_back(LeaderboardType::Global);
    if (auto dropdown = dropdown_.lock()) {
        dropdown->ClearOptions();
        dropdown->SetOptions(std::move(entries));
        // Set without notifying, since otherwise refilling the menu would raise
        // SelectedIndexChanged as if the player had picked a board.
        dropdown->SetValueWithoutNotify(selectedIndex);
    }
}

const Platform::SerializedMembers<UILeaderboardMenu>& UILeaderboardMenu::Serialized() {
    using M = Platform::SerializedMembers<UILeaderboardMenu>;
    static const M members{M::Member<&UILeaderboardMenu::dropdown_>("_dropdown")};
    return members;
}

void RegisterLeaderboardMenuTypes() {
    Platform::ResourceTypes::Register<LeaderboardMenuDropdownCustom>();
    Platform::ResourceTypes::Register<UILeaderboardMenu>();
}

void RegisterArenaBoardAndRewardTypes() {
    static std::once_flag once;
    // Later or simultaneous callers register nothing again. If a registration throws, the flag
    // stays unset and the next call runs the whole list from the start.
    std::call_once(once, [] {
        RegisterPageArenaUserElementTypes();
        RegisterPageArenaTypes();
        RegisterLeaderBoardTypes();
        RegisterLeaderboardMenuTypes();
        RegisterLastSeasonLeaderboardsTypes();
        RegisterPvpRewardsTypes();
    });
}

}  // namespace Client::Arena
