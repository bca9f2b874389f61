/*
 * The declarations build a popup from three tabs, each described by the same small bundle of
 * button, toggle and view, so that switching pages can treat them alike. Two tabs derive from a
 * loading base and report through IsLoaded whether they already hold their data, while the rules
 * tab has nothing to load. The history rows extend a general place card, which owns a pool of
 * currency cells and tells the reward emitter where its icons are. UI parts are held weakly, so
 * code has to lock them and cope with a null result.
 */
#pragma once
// The arena season rewards popup: the season history with its claims, the current season's
// qualifying leagues under the reward points' exchange rule, and the rules text, with the
// player's league badge above the tabs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/handlers/IExceptionHandler.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/framework/AbstractUIPopupPvpRewardsTabWithLoading.h"
#include "client/util/ScenePools.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {
class InfinityScrollRect;
class UICurrencyReward;
class UIEffectToggle;
class UILeaguePlacement;
}  // namespace Client

namespace Client::Arena {

using PvpSeasonRewardDto = Meta::Managers::SaveData::Pvp::PvpSeasonRewardDto;

// A season's place card: title, dates, the reward cells and the claim button.
class UIPopupPvpPlaceView : public UIBase, public IDelayedRewardEmitSource {
public:
    // Equality is defaulted and compares both fields, so 5 and 6 of one currency are different
    // rewards.
    struct UIPopupPvpPlaceViewReward {
        std::string CurrencyId;
        int32_t Amount = 0;
        bool operator==(const UIPopupPvpPlaceViewReward&) const = default;
    };

    // The constructor and destructor are only declared here because UICurrencyReward is just
    // forward-declared in this header. The pool of cells can then be created and destroyed where
    // that type is complete.
    UIPopupPvpPlaceView();
    ~UIPopupPvpPlaceView() override;

    void SetRound(const std::string& text);
    void SetDate(int64_t startAt, int64_t endAt);
    // Cells in the class-wide order; none shows the unranked node and leaves the cells.
    void SetRewards(const std::vector<UIPopupPvpPlaceViewReward>& rewards);
    void SetClaimAvailable(bool isClaimAvailable);
    // The currency ids of the cells in use, in order.
    const std::vector<std::string>& ShownCurrencies() const { return shownCurrencies_; }

    // The emit interface asks for seven positions, but the card keeps icon handles for soft, hard
    // and hunt medal alone. The other four have no icon member of their own in this class.
    Platform::Vector2 GetEmitSoftPosition() const override;
    Platform::Vector2 GetEmitHardPosition() const override;
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override;
    Platform::Vector2 GetEmitTroopChestPosition() const override;
    Platform::Vector2 GetEmitHeroChestPosition() const override;
    Platform::Vector2 GetEmitHuntMedalPosition() const override;
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override;

    // Currencies missing from the order come first (-1); filled on the first card's start.
    static int32_t SortOrderOf(const std::string& currencyId);

protected:
    void Initialize() override;
    // The empty body makes claiming optional: a card with nothing to claim can leave it alone, and
    // the history row overrides it.
    virtual void ButtonClaimRewardClicked() {}

    // These parts are protected and this class declares no Serialized table, so a derived card can
    // list them in its own table, next to the parts it adds.
    std::weak_ptr<Platform::Label> captionTitle_;
    std::vector<std::weak_ptr<Platform::Label>> captionDates_;
    Platform::NodeHandle qualifying_;
    Platform::NodeHandle unranked_;
    std::shared_ptr<const Platform::NodeTemplate> cellTemplate_;
    Platform::NodeHandle cellRoot_;
    std::weak_ptr<UIButton> buttonClaim_;
    Platform::NodeHandle claimedMark_;

private:
    // It is static and works from the handle alone, so the position getters can share it for
    // different icons.
    static Platform::Vector2 PositionOf(const Platform::NodeHandle& icon);
    ComponentObjectPoolSceneNode<UICurrencyReward>& Cells();

    // The pointer starts null, so the pool cannot be used until it has been created. Cells()
    // returns a reference and has no way to report a missing pool to its caller.
    std::unique_ptr<ComponentObjectPoolSceneNode<UICurrencyReward>> cells_;
    // This holds ids without amounts. ShownCurrencies hands it out by reference, so a caller that
    // needs the list beyond the next change of rewards has to copy it.
    std::vector<std::string> shownCurrencies_;
    // The three icon handles and the three ids below go in pairs: soft, hard and hunt medal. A new
    // currency with its own emit position would need both.
    Platform::NodeHandle softIcon_;
    Platform::NodeHandle hardIcon_;
    Platform::NodeHandle huntMedalIcon_;
    std::string softId_;
    std::string hardId_;
    std::string huntMedalId_;
};

// Adds the league badge, points and place to the general card, and remembers which season it shows
// so that a claim can refer to it.
class UIPopupPvpRewardsTabHistoryElement : public UIPopupPvpPlaceView {
public:
    UIPopupPvpRewardsTabHistoryElement();
    ~UIPopupPvpRewardsTabHistoryElement() override;
    void SetContent(const PvpSeasonRewardDto& entry);
    // Empty until a season has been stored, so test it before dereferencing. The row holds the
    // entry by value and does not depend on the lifetime of the tab's history vector.
    const std::optional<PvpSeasonRewardDto>& Entry() const { return entry_; }
    // League rewards then points rewards, summed per currency in order of first appearance.
    static std::vector<UIPopupPvpPlaceViewReward> GroupRewards(const PvpSeasonRewardDto& entry);
    static const Platform::SerializedMembers<UIPopupPvpRewardsTabHistoryElement>& Serialized();

protected:
    void Initialize() override;
    void ButtonClaimRewardClicked() override;

private:
    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    std::weak_ptr<Platform::Label> captionPoints_;
    std::weak_ptr<Platform::Label> captionPlace_;
    std::optional<PvpSeasonRewardDto> entry_;
};

// The loaded flag is kept apart from the data, so a player with no past seasons still counts as
// loaded. With zero entries and isLoaded_ true, IsLoaded answers true, whereas a test on the
// vector would ask for the history again.
class UIPopupPvpRewardsTabHistory : public AbstractUIPopupPvpRewardsTabWithLoading {
public:
    UIPopupPvpRewardsTabHistory();
    ~UIPopupPvpRewardsTabHistory() override;
    const std::vector<PvpSeasonRewardDto>& History() const { return history_; }
    static const Platform::SerializedMembers<UIPopupPvpRewardsTabHistory>& Serialized();

protected:
    bool IsLoaded() override { return isLoaded_; }
    void CallAsyncLoadContent() override;
    void SetContent() override;

private:
    std::weak_ptr<InfinityScrollRect> list_;
    // These are row views, not seasons. The seasons are in history_, and nothing here ties the two
    // sizes together, so an index into one is not valid for the other.
    std::vector<std::weak_ptr<UIPopupPvpRewardsTabHistoryElement>> rows_;
    Platform::NodeHandle noContent_;
    std::vector<PvpSeasonRewardDto> history_;
    bool isLoaded_ = false;
};

// A display part without state of its own: it keeps neither the threshold nor the currency id, so
// a change of either needs another SetContent call.
class UIPvpRewardsExchangeHeader : public UIBase {
public:
    UIPvpRewardsExchangeHeader();
    ~UIPvpRewardsExchangeHeader() override;
    void SetContent(int32_t rewardPointsThreshold, const std::string& rewardPointsCurrencyId);
    static const Platform::SerializedMembers<UIPvpRewardsExchangeHeader>& Serialized();

private:
    Platform::NodeHandle inner_;
    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Label> captionCurrency_;
    std::weak_ptr<Platform::Label> captionCount_;
};

// One league's row. It has its own cell pool, as the place card does, but shares no base with it,
// so a change to the card's cells does not reach this row.
class UIPopupPvpRewardsTabQualifyingRewardsElement : public UIBase {
public:
    using LeagueEntry = Net::NetGetSeasonInfoResult::LeagueEntry;
    UIPopupPvpRewardsTabQualifyingRewardsElement();
    ~UIPopupPvpRewardsTabQualifyingRewardsElement() override;
    // The league is not kept as a member, so whatever the row shows has to be taken from it during
    // this call.
    void SetContent(const LeagueEntry& league);
    static const Platform::SerializedMembers<UIPopupPvpRewardsTabQualifyingRewardsElement>& Serialized();

protected:
    void Initialize() override;

private:
    ComponentObjectPoolSceneNode<UICurrencyReward>& Cells();

    std::weak_ptr<Platform::Label> captionPoints_;
    std::shared_ptr<const Platform::NodeTemplate> cellTemplate_;
    Platform::NodeHandle cellRoot_;
    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UICurrencyReward>> cells_;
};

// The tab is also an exception handler, which lets it be asked about a failed load before the
// standard handling runs. The league vector serves as both the data and the loaded state.
class UIPopupPvpRewardsTabQualifyingRewards : public AbstractUIPopupPvpRewardsTabWithLoading, public IExceptionHandler {
public:
    using LeagueEntry = Net::NetGetSeasonInfoResult::LeagueEntry;
    UIPopupPvpRewardsTabQualifyingRewards();
    ~UIPopupPvpRewardsTabQualifyingRewards() override;
    // The tab itself declines every failure; the standard handler takes it after.
    bool Handle(const std::exception_ptr& exception, const std::vector<std::string>& codes) override;
    const std::vector<LeagueEntry>& Leagues() const { return leagues_; }
    static const Platform::SerializedMembers<UIPopupPvpRewardsTabQualifyingRewards>& Serialized();

protected:
    // Only with a league: a season without any shows an empty list and loads again next time.
    bool IsLoaded() override { return !leagues_.empty(); }
    void CallAsyncLoadContent() override;
    void SetContent() override;

private:
    // A task can resume after the tab has gone, so code behind a suspension has to make sure the
    // tab still exists before it touches the members.
    Tasks::Task<void> Load();
    // The failure comes as an exception_ptr, so it can be handled after the catch block has ended.
    // That matters in a coroutine, where co_await is not allowed inside a catch block.
    void HandleFailure(const std::exception_ptr& failure);

    std::weak_ptr<InfinityScrollRect> list_;
    std::vector<std::weak_ptr<UIPopupPvpRewardsTabQualifyingRewardsElement>> rows_;
    std::weak_ptr<UIPvpRewardsExchangeHeader> header_;
    // Clearing this also makes IsLoaded answer false, so an emptied list means that the tab counts
    // as not loaded.
    std::vector<LeagueEntry> leagues_;
};

// It derives from UIBase directly and not from the loading base, so it has no loaded state and no
// request of its own.
class UIPopupPvpRewardsTabRules : public UIBase {
public:
    UIPopupPvpRewardsTabRules();
    ~UIPopupPvpRewardsTabRules() override;
    static const Platform::SerializedMembers<UIPopupPvpRewardsTabRules>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionRules_;
    std::string defaultRulesKey_;
    std::string additionalRulesKey_;
};

class UISetupPopupPvpRewards : public AbstractUISetup {
public:
    // The values follow the order of the popup's three TabParts members. A new tab needs a value
    // here, a member there and a case in Parts.
    enum class Tab : int32_t { History = 0, QualifyingRewards = 1, Rules = 2 };
    // Without an argument the popup is asked to open on the qualifying rewards, not on the tab
    // with value 0. The constructor is explicit, so a bare Tab does not turn into a setup by
    // accident.
    explicit UISetupPopupPvpRewards(Tab targetTab = Tab::QualifyingRewards);
    ~UISetupPopupPvpRewards() override;
    std::string_view TypeName() const override { return "UISetupPopupPvpRewards"; }
    Tab TargetTab;
};

class UIPopupPvpRewards : public UIPopupBase<UISetupPopupPvpRewards> {
public:
    using Tab = UISetupPopupPvpRewards::Tab;
    // The view is held as UIBase because the tabs have different classes, two of them with a
    // loading base and one without. The bundle has its own Serialized table, so the popup's three
    // copies are described once.
    struct TabParts {
        std::weak_ptr<UIButton> Button;
        std::weak_ptr<UIEffectToggle> Toggle;
        std::weak_ptr<UIBase> View;
        static const Platform::SerializedMembers<TabParts>& Serialized();
    };

    UIPopupPvpRewards();
    ~UIPopupPvpRewards() override;
    void SwitchPage(Tab tab);
    // The badge is stored weakly, so expect null when it is not bound or no longer exists.
    std::shared_ptr<UILeaguePlacement> Placement() const;
    static const Platform::SerializedMembers<UIPopupPvpRewards>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPvpRewards& setup) override;

private:
    Tasks::Task<void> SetLeague();
    // It returns a reference to the popup's own member, so changes made through it stay in the
    // popup.
    TabParts& Parts(Tab tab);

    TabParts history_;
    TabParts qualifying_;
    TabParts rules_;
    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    Platform::NodeHandle infoPanel_;
    std::weak_ptr<UIButton> buttonInfo_;
};

void RegisterPvpRewardsTypes();

}  // namespace Client::Arena

// The macros stand outside the namespaces and therefore use full names. The strings use dots in
// place of "::", also for the nested TabParts. Renaming a class does not change its string, so the
// two have to be kept in step by hand.
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpPlaceView, "Client.Arena.UIPopupPvpPlaceView")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewardsTabHistoryElement, "Client.Arena.UIPopupPvpRewardsTabHistoryElement")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewardsTabHistory, "Client.Arena.UIPopupPvpRewardsTabHistory")
EMBER_TYPE_NAME(Client::Arena::UIPvpRewardsExchangeHeader, "Client.Arena.UIPvpRewardsExchangeHeader")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewardsTabQualifyingRewardsElement,
                "Client.Arena.UIPopupPvpRewardsTabQualifyingRewardsElement")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewardsTabQualifyingRewards, "Client.Arena.UIPopupPvpRewardsTabQualifyingRewards")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewardsTabRules, "Client.Arena.UIPopupPvpRewardsTabRules")
EMBER_TYPE_NAME(Client::Arena::UISetupPopupPvpRewards, "Client.Arena.UISetupPopupPvpRewards")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewards, "Client.Arena.UIPopupPvpRewards")
EMBER_TYPE_NAME(Client::Arena::UIPopupPvpRewards::TabParts, "Client.Arena.UIPopupPvpRewards.TabParts")
