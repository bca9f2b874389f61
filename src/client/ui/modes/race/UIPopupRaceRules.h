/*
 * Declares the popup, its setup and the views it is built from. The popup owns the race id, the
 * current view and the running load, and passes finished data down: the rules tab reads configs
 * itself, while the rewards tab only displays the rows, error or loading state it is given. Place
 * rows sit below the rewards tab and turn one entry into cells. References to other components are
 * weak, so each use has to lock them and cope with null.
 */
#pragma once
// The race rules popup: race points per rarity and level, and the place rewards of the
// player's group and of the global board from the server's "leagueReward" table.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/server_configs/ServerRewardConfigTable.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "client/util/UniqueTaskProcessor.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
class NodeTemplate;
class Sprite;
}  // namespace Platform

namespace Client {
class InfinityScrollRect;
// Declared only by name, while the popup holds it in a unique_ptr. That works because the popup's
// destructor is defined in the source file, where the full type is known.
class StandardExceptionHandler;
class UIEffectLoadingAnimation;
class UIEffectToggleGroup;
class UIReward;
}  // namespace Client

namespace Client::Race {

using ServerConfigs::ServerRewardConfigTableEntry;

// Carries the race id to the popup, which copies it in SetContent. The default empty id lets the
// setup be created without arguments.
class UISetupPopupRaceRules final : public AbstractUISetup {
public:
    explicit UISetupPopupRaceRules(std::string raceId = {});
    ~UISetupPopupRaceRules() override;
    std::string_view TypeName() const override { return "UISetupPopupRaceRules"; }
    std::string RaceId;
};

// One place range with its reward cells.
class UIPopupRacePlaceElement final : public UIBase {
public:
    // Both bounds are inclusive: places 1, 2 and 3 can have a medal.
    static constexpr int32_t FirstPlaceMin = 1;
    static constexpr int32_t FirstPlaceMax = 3;

    UIPopupRacePlaceElement();
    ~UIPopupRacePlaceElement() override;

    // Can be called again for another entry; the cells of the previous one are released first.
    void SetContent(const ServerRewardConfigTableEntry& entry);
    // The cells in use, in row order.
    const std::vector<std::shared_ptr<UIReward>>& Cells() const { return cells_; }

    static const Platform::SerializedMembers<UIPopupRacePlaceElement>& Serialized();

protected:
    void Initialize() override;

private:
    // Returns null when no cell template is set.
    std::shared_ptr<UIReward> TakeCell();

    // The pool copies its cells from this template and places them under rewardsRoot_.
    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    Platform::NodeHandle rewardsRoot_;
    std::weak_ptr<Platform::Image> medalImage_;
    std::weak_ptr<Platform::Label> captionMedalPlace_;
    std::weak_ptr<Platform::Label> captionPlace_;
    // Indexed by place minus FirstPlaceMin, so the first sprite belongs to place 1; medalColors_
    // follows the same order.
    std::vector<std::shared_ptr<const Platform::Sprite>> medalSprites_;
    std::vector<Platform::Color> medalColors_;
    // Created by Initialize or by the first TakeCell, whichever comes first.
    std::unique_ptr<ComponentObjectPoolSceneNode<UIReward>> pool_;
    std::vector<std::shared_ptr<UIReward>> cells_;
};

// Serves the group and the global rewards alike and doesn't know which of them it shows.
// SetContent, SetError and SetLoading each replace the whole view, so the caller can use them in
// any order.
class UIPopupRaceRulesTabRewards final : public UIBase {
public:
    enum class Mode : int32_t { Content = 0, Error = 1, Loading = 2 };

    UIPopupRaceRulesTabRewards();
    ~UIPopupRaceRulesTabRewards() override;

    void SetContent(std::vector<ServerRewardConfigTableEntry> rewards);
    void SetError(const std::string& description);
    void SetLoading();
    // Changes visibility only; rows and error text are set by the callers.
    void SetMode(Mode mode);
    Mode CurrentMode() const { return mode_; }
    const std::vector<ServerRewardConfigTableEntry>& Rewards() const { return rewards_; }

    static const Platform::SerializedMembers<UIPopupRaceRulesTabRewards>& Serialized();

private:
    std::weak_ptr<InfinityScrollRect> list_;
    // The reusable row views. There can be fewer of them than rewards, as the list binds them
    // again while scrolling.
    std::vector<std::weak_ptr<UIPopupRacePlaceElement>> elements_;
    std::weak_ptr<Platform::Label> captionError_;
    Platform::NodeHandle contentNode_;
    Platform::NodeHandle errorNode_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    // Has to stay in place while the list is shown, because its callbacks read from here.
    std::vector<ServerRewardConfigTableEntry> rewards_;
    // Starts as loading, but nothing is switched on or off until SetMode runs.
    Mode mode_ = Mode::Loading;
};

class UIPopupRaceRulesTabRules final : public UIBase {
public:
    // Exclusive limit: rows below level 5 count, so level 4 is shown and level 5 is not.
    static constexpr int32_t LevelRestriction = 5;
    // Ids as the race point table spells them. Their order is tied to the caption groups in
    // RefreshContent, so both must change together.
    static constexpr std::array<const char*, 4> Rarities{"common", "rare", "epic", "legendary"};

    UIPopupRaceRulesTabRules();
    ~UIPopupRaceRulesTabRules() override;

    void RefreshContent();

    static const Platform::SerializedMembers<UIPopupRaceRulesTabRules>& Serialized();

private:
    // One caption per shown row of the rarity. At most four get a number and further ones are
    // blanked.
    std::vector<std::weak_ptr<Platform::Label>> captionsCommon_;
    std::vector<std::weak_ptr<Platform::Label>> captionsRare_;
    std::vector<std::weak_ptr<Platform::Label>> captionsEpic_;
    std::vector<std::weak_ptr<Platform::Label>> captionsLegendary_;
};

class UIPopupRaceRules final : public UIPopupBase<UISetupPopupRaceRules> {
public:
    // The values equal the toggle indices, but OpenRules and OpenRewards pass those indices
    // separately, so a new order needs a change in both places.
    enum class Mode : int32_t { Rules = 0, GroupRewards = 1, GlobalRewards = 2 };
    // Name under which the reward table is requested; one table serves both boards, and the league
    // id picks the rows.
    static constexpr const char* ConfigName = "leagueReward";

    UIPopupRaceRules();
    ~UIPopupRaceRules() override;

    void OpenRules();
    void OpenGroupRewards();
    void OpenGlobalRewards();
    Mode CurrentMode() const { return mode_; }

    static const Platform::SerializedMembers<UIPopupRaceRules>& Serialized();

protected:
    void Initialize() override;
    // Runs on each showing and resets the popup to the rules view.
    bool SetContent(UISetupPopupRaceRules& setup) override;
    void TearDown() override;

private:
    void SetMode(Mode mode);
    // toggle is the index within toggleGroup_ that belongs to mode.
    void OpenRewards(Mode mode, int32_t toggle);
    // Takes its arguments by value because they have to survive the wait inside the coroutine.
    Tasks::Task<void> LoadRewards(bool isGlobal, Tasks::CancellationToken cancellation);

    std::weak_ptr<UIButton> buttonRules_;
    std::weak_ptr<UIButton> buttonGroup_;
    std::weak_ptr<UIButton> buttonGlobal_;
    std::weak_ptr<UIEffectToggleGroup> toggleGroup_;
    Platform::NodeHandle groupRewardsNode_;
    Platform::NodeHandle globalRewardsNode_;
    Platform::NodeHandle rulesNode_;
    std::weak_ptr<UIPopupRaceRulesTabRewards> tabRewards_;
    std::weak_ptr<UIPopupRaceRulesTabRules> tabRules_;

    // Copied from the setup, so the popup doesn't depend on how long the setup lives.
    std::string raceServerId_;
    Mode mode_ = Mode::Rules;
    // Set in Initialize; LoadRewards skips it when it is null.
    std::unique_ptr<StandardExceptionHandler> exceptionHandler_;
    // Only the shown tab's load draws.
    UniqueTaskProcessor loads_;
};

}  // namespace Client::Race

// Gives each type a fixed name as text; for the setup, the TypeName override returns the short
// form without the namespace.
EMBER_TYPE_NAME(Client::Race::UISetupPopupRaceRules, "Client.Race.UISetupPopupRaceRules")
EMBER_TYPE_NAME(Client::Race::UIPopupRacePlaceElement, "Client.Race.UIPopupRacePlaceElement")
EMBER_TYPE_NAME(Client::Race::UIPopupRaceRulesTabRewards, "Client.Race.UIPopupRaceRulesTabRewards")
EMBER_TYPE_NAME(Client::Race::UIPopupRaceRulesTabRules, "Client.Race.UIPopupRaceRulesTabRules")
EMBER_TYPE_NAME(Client::Race::UIPopupRaceRules, "Client.Race.UIPopupRaceRules")
