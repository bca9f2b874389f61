/*
 * Declares the popup, its two tabs, the reward row and the setup object that opens it. The setup
 * carries the page to open with, and the popup passes that to SwitchPage. The qualifying tab owns
 * the loaded entries and lends them to row elements by index, so a row holds just what it
 * currently displays. Links to scene objects are weak pointers and have to be locked and checked
 * at each use. Errors from the tab travel back to the popup through a BossErrorCallback.
 */
#pragma once
// The boss season's rewards popup: a tab of the season rewards per place range, from the
// server's "bossLeague" config, and a tab of the rules.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/boss/BossLeagueConfig.h"
#include "client/ui/framework/AbstractUIPopupPvpRewardsTabWithLoading.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/Color.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {
class EventBossSeasonConfigExpired;
class InfinityScrollRect;
class UICurrencyReward;
class UIEffectToggle;
// Only named here although a class below holds it in a unique_ptr, so that class needs its
// constructor and destructor defined where the full type is known.
class UniqueTaskProcessor;
}  // namespace Client

namespace Client::Boss {

using BossErrorCallback =
    std::function<void(const std::exception_ptr& exception, const std::string& description, const std::vector<std::string>& codes)>;

// One row of the list: a place caption and a pooled cell per reward. The same object shows
// different entries over time, so SetContent replaces everything it showed before.
class UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement final : public UIBase {
public:
    UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement();
    ~UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement() override;
    void SetContent(const BossLeagueConfigEntry& entry);
    // The currency ids of the cells in use, in order.
    const std::vector<std::string>& ShownCurrencies() const { return shown_; }
    static const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement>& Serialized();

private:
    // Creates the pool on the first call; needs cellTemplate_ to be set.
    ComponentObjectPoolSceneNode<UICurrencyReward>& Cells();

    std::weak_ptr<Platform::Label> captionPlace_;
    // For ranges that end at place 100 or better. Both colours are white until the serialized
    // values replace them.
    Platform::Color colorTop100_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorOther_{1.0f, 1.0f, 1.0f, 1.0f};
    // When null, the row still shows its place but no reward cells.
    std::shared_ptr<const Platform::NodeTemplate> cellTemplate_;
    Platform::NodeHandle cellRoot_;
    // Null until the first SetContent that has a template.
    std::unique_ptr<ComponentObjectPoolSceneNode<UICurrencyReward>> cells_;
    std::vector<std::string> shown_;
};

// Loads the league config and shows its entries through a recycling list. The protected overrides
// are the steps the base class drives, and the private members hold the state of the current load.
class UIPopupHonorHuntRankingRewardsTabQualifyingRewards final : public AbstractUIPopupPvpRewardsTabWithLoading {
public:
    UIPopupHonorHuntRankingRewardsTabQualifyingRewards();
    ~UIPopupHonorHuntRankingRewardsTabQualifyingRewards() override;
    // Has to be set before a load fails for the popup to hear of it; the popup does so in
    // Initialize.
    void SetErrorHandler(BossErrorCallback callback) { errorCallback_ = std::move(callback); }
    // Empty while a load is pending and after a failed request. The reference sees later reloads,
    // so copy the entries to keep them.
    const std::vector<BossLeagueConfigEntry>& Content() const { return entries_; }
    // The list calls this pair with a position in rows_; dataIndex is a position in entries_.
    // Indexes out of range are ignored.
    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);
    static const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsTabQualifyingRewards>& Serialized();

protected:
    void Activate() override;
    void TearDown() override;
    bool IsLoaded() override { return isLoaded_; }
    void CallAsyncLoadContent() override;
    void SetContent() override;

private:
    // Keeps its failures to itself: they end in the error look and the error handler, not in the
    // returned task.
    Tasks::Task<void> AsyncLoadContent(Tasks::CancellationToken token);
    void OnConfigExpired(const EventBossSeasonConfigExpired& event);

    std::weak_ptr<InfinityScrollRect> list_;
    // A fixed set of views, independent of how many entries there are.
    std::vector<std::weak_ptr<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement>> rows_;

    // Holds a value only between Activate and TearDown, which is how CallAsyncLoadContent knows
    // whether it may start.
    std::optional<Tasks::CancellationTokenSource> cancellation_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    std::vector<BossLeagueConfigEntry> entries_;
    // Goes back to false when the config expires or a load fails, so that a refresh can fetch
    // again.
    bool isLoaded_ = false;
    // Mirrors the bus subscription, so that it is made once and removed once, by TearDown or the
    // destructor.
    bool subscribed_ = false;
    BossErrorCallback errorCallback_;
};

class UIPopupHonorHuntRankingRewardsRules final : public UIBase {
public:
    UIPopupHonorHuntRankingRewardsRules();
    ~UIPopupHonorHuntRankingRewardsRules() override;
    static const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsRules>& Serialized();
};

// Declared ahead because the popup's base takes it as a template argument, while its own
// definition needs the popup's Tab.
class UISetupWindowHonorHuntRankingRewards;

class UIPopupHonorHuntRankingRewards final : public UIPopupBase<UISetupWindowHonorHuntRankingRewards> {
public:
    // The values are fixed explicitly, so reordering the names doesn't change them.
    enum class Tab : int32_t { QualifyingRewards = 0, Rules = 1 };

    UIPopupHonorHuntRankingRewards();
    ~UIPopupHonorHuntRankingRewards() override;

    void SwitchPage(Tab tab);
    void SwitchPageQualifyingRewards() { SwitchPage(Tab::QualifyingRewards); }
    void SwitchPageRules() { SwitchPage(Tab::Rules); }
    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    // Null when the tab isn't linked or no longer exists.
    std::shared_ptr<UIPopupHonorHuntRankingRewardsTabQualifyingRewards> QualifyingTab() const { return qualifyingTab_.lock(); }

    static const Platform::SerializedMembers<UIPopupHonorHuntRankingRewards>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowHonorHuntRankingRewards& setup) override;

private:
    std::weak_ptr<UIButton> buttonQualifying_;
    std::weak_ptr<UIButton> buttonRules_;
    std::weak_ptr<UIEffectToggle> toggleQualifying_;
    std::weak_ptr<UIEffectToggle> toggleRules_;
    std::weak_ptr<UIPopupHonorHuntRankingRewardsTabQualifyingRewards> qualifyingTab_;
    std::weak_ptr<UIPopupHonorHuntRankingRewardsRules> rulesTab_;
};

class UISetupWindowHonorHuntRankingRewards final : public AbstractUISetup {
public:
    explicit UISetupWindowHonorHuntRankingRewards(
        UIPopupHonorHuntRankingRewards::Tab targetTab = UIPopupHonorHuntRankingRewards::Tab::QualifyingRewards);
    ~UISetupWindowHonorHuntRankingRewards() override;
    std::string_view TypeName() const override { return "UISetupWindowHonorHuntRankingRewards"; }
    // Read once, when the popup takes its content; changing it later doesn't switch the page.
    UIPopupHonorHuntRankingRewards::Tab TargetTab;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement,
                "Client.Boss.UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement")
EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntRankingRewardsTabQualifyingRewards,
                "Client.Boss.UIPopupHonorHuntRankingRewardsTabQualifyingRewards")
EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntRankingRewardsRules, "Client.Boss.UIPopupHonorHuntRankingRewardsRules")
EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntRankingRewards, "Client.Boss.UIPopupHonorHuntRankingRewards")
EMBER_TYPE_NAME(Client::Boss::UISetupWindowHonorHuntRankingRewards, "Client.Boss.UISetupWindowHonorHuntRankingRewards")
