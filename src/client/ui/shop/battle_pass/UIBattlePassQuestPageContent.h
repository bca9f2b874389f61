/*
 * Declares the quests page as three nested components: the page holds a list of groups, each group
 * holds a list of entry views, and both levels pair their list with an object pool and a node
 * template. Quest data reaches an entry through QuestSortElement, which carries the flags and the
 * number that decide its place in the list. The entry and the page both override Subscribe and
 * Unsubscribe and have handlers for bus events, while a group has neither and is driven by calls
 * from outside. An entry also tells reward effects where on the screen they should start.
 */
#pragma once
// The quests page of the battle pass window: the daily and the special quest group, each with
// its title and countdown and one entry per quest, in the page's own order. An entry's button
// leads to the quest's activity, claims its reward, or opens the premium pass offer.

#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/Color.h"
#include "platform/math/Rect.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "records/progression/QuestGroupType.h"

namespace Model::Configs {
class QuestConfig;
}
namespace Meta::Managers {
class AbstractQuestGroup;
class EventDailyQuestRegenerated;
class EventDailyQuestReward;
class EventQuestProgressChanged;
class EventQuestRewardClaimed;
class ICriteriaChecker;
namespace SaveData::Quests {
class QuestManagerEntry;
}
}  // namespace Meta::Managers
namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
class EventBattlePassUpgraded;
}  // namespace Meta::BusEvents::BattlePass
namespace Platform {
class Image;
class Label;
class LayoutElement;
class NodeTemplate;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace Client {

class UIButtonStyleSwitcher;
class UIButtonText;
class UICloudTimer;
template <typename T>
class ComponentObjectPoolSceneNode;

// One quest of a group as the page lists it.
struct QuestSortElement {
    // The strongest sort key: an unclaimed premium quest with Order 9 still comes before a claimed
    // non-premium quest with Order 1.
    bool IsRewardClaimed = false;
    std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> Quest;
    // Plain pointer without ownership, so the config has to outlive the element.
    const Model::Configs::QuestConfig* QuestConfig = nullptr;
    // Decides only between elements whose three flags are equal. Two unclaimed, non-premium,
    // unfinished quests with Order 2 and 5 appear in that order, and two with the same Order stay
    // as they came in.
    int32_t Order = 0;
    // Ranks above IsCompleted, so an unfinished non-premium quest is listed before a completed
    // premium one.
    bool IsPremium = false;
    // Whether the quest's criteria are met (claimed quests count as met).
    bool IsCompleted = false;
};

// Unclaimed before claimed, non-premium before premium, completed before unfinished, then by
// order; stable, so ties keep the manager's order.
void SortQuestElements(std::vector<QuestSortElement>& elements);

// A view for one quest that doubles as the starting point for reward effects. It is told its quest
// through SetContent, and the premium and claimed flags are passed in by the caller next to the
// quest itself, so a caller has to keep the three consistent.
class UIQuestEntryView : public UIBase, public IDelayedRewardEmitSource {
public:
    enum class UIQuestEntryViewState { Normal = 0, Claim = 1, Done = 2 };

    UIQuestEntryView();
    ~UIQuestEntryView() override;

    void SetContent(std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> questEntry,
                    const Model::Configs::QuestConfig* questConfig, bool isPremium, bool isRewardClaimed,
                    Meta::Progression::QuestGroupType questType);
    void RefreshContent();
    void SetState(UIQuestEntryViewState state);
    bool IsUnavailableByPremium() const;
    void OnButtonClick();

    UIQuestEntryViewState State() const { return state_; }
    bool IsPremium() const { return isPremium_; }
    const Model::Configs::QuestConfig* Config() const { return config_; }
    std::shared_ptr<Platform::RectTransform> Rect() const;

    // Seven reward kinds share three points. Soft, hard and battle pass points each have their
    // own, while troop chest, hero chest, hunt medal and talent currency all start from the soft
    // point. A new kind of reward needs an override here that picks one of them.
    Platform::Vector2 GetEmitSoftPosition() const override { return PointOf(emitSoft_); }
    Platform::Vector2 GetEmitHardPosition() const override { return PointOf(emitHard_); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return PointOf(emitBattlePassPoints_); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return PointOf(emitSoft_); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return PointOf(emitSoft_); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return PointOf(emitSoft_); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return PointOf(emitSoft_); }

    static const Platform::SerializedMembers<UIQuestEntryView>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Platform::Vector2 PointOf(const Platform::NodeHandle& point) const;
    Meta::Managers::ICriteriaChecker* Checker() const;
    void OnRewardClaimed(Meta::Managers::EventQuestRewardClaimed& event);
    void OnProgressChanged(Meta::Managers::EventQuestProgressChanged& event);

    // The references to other components are weak, so each has to be locked and tested before use:
    // the component may already be gone, and this view does not keep it alive.
    std::weak_ptr<UIButtonText> button_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonStyle_;
    std::weak_ptr<Platform::Label> description_;
    std::vector<Platform::NodeHandle> doneNodes_;
    std::weak_ptr<Platform::Label> rewardSoft_;
    std::weak_ptr<Platform::Label> rewardHard_;
    std::weak_ptr<Platform::Label> rewardBattlePassPoints_;
    std::weak_ptr<Platform::LayoutElement> layoutElement_;
    // With these starting values a premium entry is 42 higher than a plain one (232 against 190),
    // so entries of one list can differ in height and positions cannot be computed from an index
    // alone.
    float heightDefault_ = 190.0f;
    float heightPremium_ = 232.0f;
    std::weak_ptr<Platform::Image> background_;
    // Both colours start as opaque white, so plain and premium entries have the same tint until
    // other values are set.
    Platform::Color colorDefault_{1, 1, 1, 1};
    Platform::Color colorPremium_{1, 1, 1, 1};
    Platform::NodeHandle premiumPart_;
    Platform::NodeHandle premiumShine_;
    Platform::NodeHandle emitSoft_;
    Platform::NodeHandle emitHard_;
    Platform::NodeHandle emitBattlePassPoints_;

    // Shared ownership keeps the quest's saved entry alive while this view refers to it; config_
    // below is a plain pointer and gives no such guarantee.
    std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> entry_;
    const Model::Configs::QuestConfig* config_ = nullptr;
    Meta::Progression::QuestGroupType questType_ = Meta::Progression::QuestGroupType::Daily;
    UIQuestEntryViewState state_ = UIQuestEntryViewState::Normal;
    bool isPremium_ = false;
    bool isRewardClaimed_ = false;
    bool subscribed_ = false;
};

class UIQuestGroup : public Platform::Component {
public:
    UIQuestGroup();
    // Defined out of line because pool_ is a unique_ptr to a type that is only forward-declared in
    // this header. A destructor defaulted here would have to delete an incomplete type and would
    // not compile where the pool's definition is not included.
    ~UIQuestGroup() override;

    void SetContent(Meta::Progression::QuestGroupType type);
    void UpdateQuestList();
    // Static, as it depends on the group type alone: the order of a group's quests can be asked
    // for without a group on screen.
    static std::vector<QuestSortElement> GetSorted(Meta::Progression::QuestGroupType type);
    static const Model::Configs::QuestConfig* GetQuest(const std::string& questId);
    // The raw pointer does not keep the view alive. Ownership is shared through taken_, so use the
    // result at once instead of storing it across a list update.
    UIQuestEntryView* FindViewForQuest(const std::string& questId) const;
    UIQuestEntryView* GetFirstClaimQuest() const;
    // The shown entries in display order.
    std::vector<std::shared_ptr<UIQuestEntryView>> Entries() const;
    Meta::Progression::QuestGroupType Type() const { return type_; }
    std::shared_ptr<Platform::RectTransform> Rect() const;

    static const Platform::SerializedMembers<UIQuestGroup>& Serialized();

private:
    std::shared_ptr<const Platform::NodeTemplate> entryTemplate_;
    Platform::NodeHandle entriesContainer_;
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<UICloudTimer> countdown_;
    // By group name ("Daily", "Special").
    std::vector<std::pair<std::string, std::string>> titleKeys_;
    std::vector<std::pair<std::string, std::string>> countdownKeys_;

    std::unique_ptr<ComponentObjectPoolSceneNode<UIQuestEntryView>> pool_;
    std::vector<std::shared_ptr<UIQuestEntryView>> taken_;
    Meta::Progression::QuestGroupType type_ = Meta::Progression::QuestGroupType::Daily;
};

class UIBattlePassQuestPageContent : public UIBase {
public:
    static constexpr float ScrollTime = 0.5f;

    UIBattlePassQuestPageContent();
    ~UIBattlePassQuestPageContent() override;

    void Refresh();
    // x, y, 0, height of the topmost claimable entry of the first group with one; zero for none.
    Platform::Rect GetFirstClaimElementRect() const;
    // Takes a rect in the form GetFirstClaimElementRect gives. Since that one has width 0 even
    // when an entry was found, the height is the value that tells a found entry from none.
    void ScrollToElement(const Platform::Rect& rect);
    const std::vector<std::shared_ptr<UIQuestGroup>>& Groups() const { return groups_; }

    static const Platform::SerializedMembers<UIBattlePassQuestPageContent>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void OnDailyQuestRegenerated(Meta::Managers::EventDailyQuestRegenerated& event);
    void OnDailyQuestReward(Meta::Managers::EventDailyQuestReward& event);
    // The entry view has a handler for this same event, so a single claim concerns both levels.
    // Code in either handler should not count on the other having run first.
    void OnQuestRewardClaimed(Meta::Managers::EventQuestRewardClaimed& event);
    void OnBattlePassUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded& event);
    void OnBattlePassActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);

    std::shared_ptr<const Platform::NodeTemplate> groupTemplate_;
    Platform::NodeHandle contentRoot_;
    std::weak_ptr<Platform::ScrollRect> scrollView_;

    std::unique_ptr<ComponentObjectPoolSceneNode<UIQuestGroup>> pool_;
    std::vector<std::shared_ptr<UIQuestGroup>> groups_;
    Platform::TweenHandle scrollTween_;
    // Signed because it starts at -1, below any real count of frames.
    int32_t framesToScroll_ = -1;
    bool subscribed_ = false;
};

}  // namespace Client

// Stands outside the namespace and therefore spells out the qualified name. The string repeats
// that name with a dot in place of the colons, so renaming a class means changing both parts
// together.
EMBER_TYPE_NAME(Client::UIQuestEntryView, "Client.UIQuestEntryView")
EMBER_TYPE_NAME(Client::UIQuestGroup, "Client.UIQuestGroup")
EMBER_TYPE_NAME(Client::UIBattlePassQuestPageContent, "Client.UIBattlePassQuestPageContent")
