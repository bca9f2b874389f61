/*
 * Shows the daily and special quests in two tabs and lets a developer complete one quest or all of
 * them. Activate builds the rows, shows the day of the battle pass and subscribes to four quest
 * events; each of these leads to a RefreshContent overload, so the lists follow the game. A
 * rebuild returns the rows to a pool, takes them out again in sorted order and has each row write
 * its own texts. Buttons only send commands. The event subscription holds the panel's address, so
 * the destructor must undo what SubscribeEvents did.
 */
#include "tools/dev/QuestsEditor.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/QuestGroupOrder.h"
#include "config/IConfig.h"
#include "config/IConfigManager.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "config/economy/IQuestCriteria.h"
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestSetConfig.h"
#include "config/economy/QuestSetSpecialNestedConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/QuestManager.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/cheats/CheatCommands.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/progression/ICriteriaChecker.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

namespace Cheats = Meta::CommandProcessor::Commands::Cheats;
using Meta::Managers::EventQuestActivated;
using Meta::Managers::EventQuestDeactivated;
using Meta::Managers::EventQuestProgressChanged;
using Meta::Managers::EventQuestRewardClaimed;
using Meta::Progression::QuestGroupType;

// A label that is not bound or is already gone is skipped, so one missing widget does not stop the
// rest of a row from being filled.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto locked = label.lock()) locked->SetText(text);
}

// An empty handle is skipped in the same way.
void SetShown(const Platform::NodeHandle& handle, bool shown) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, shown);
}

std::string CriteriaKind(const Model::Configs::QuestConfig* config) {
    const auto* criteria = config != nullptr ? config->Criteria() : nullptr;
    // The criteria interface is cast across to IConfig to reach its config name. The cast gives
    // null both for a null pointer and for criteria that are no config row, so one fallback text
    // covers both cases.
    const auto* row = dynamic_cast<const Model::Configs::IConfig*>(criteria);
    return row != nullptr ? std::string(row->ConfigName()) : std::string("unknown criteria");
}

}  // namespace

// ---- row ----

UICheatsEditorQuestsElement::UICheatsEditorQuestsElement() = default;

UICheatsEditorQuestsElement::~UICheatsEditorQuestsElement() = default;

// Subscribed once per row object. The handler uses whichever entry the row holds when clicked, so
// a row reused from the pool needs no new subscription.
void UICheatsEditorQuestsElement::Initialize() {
    if (auto button = buttonComplete_.lock()) button->OnClick.Subscribe([this] { ButtonCompleteClicked(); });
}

void UICheatsEditorQuestsElement::SetContent(std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> entry,
                                             const Model::Configs::QuestConfig* config, bool isRewardClaimed,
                                             QuestGroupType group) {
    // The row shares ownership of the entry, because the button needs it later and questId below
    // is a reference into it. Rows are reused, so after this point each caption is written again,
    // with a fallback where data is missing, to clear what the previous quest left.
    questManagerEntry_ = std::move(entry);
    if (!questManagerEntry_) return;
    const std::string& questId = questManagerEntry_->QuestId;
    auto* checker = Meta::Managers::QuestManager::Checker(*questManagerEntry_);
    const auto* progress = questManagerEntry_->Criteria.get();
    // Live criteria are preferred. Without them the progress saved in the entry is used and the
    // target is 0. A quest with live progress 3 and target 10 is captioned "3/10".
    const int32_t current = progress != nullptr ? progress->Progress() : questManagerEntry_->SavedProgress;
    const int32_t target = progress != nullptr ? progress->TargetProgress() : 0;

    SetText(captionKey_, config != nullptr ? config->Key() : questId);
    // Declared outside the try block, so a failure leaves it empty and the text of the row's
    // previous quest is still cleared.
    std::string description;
    try {
        if (checker != nullptr) description = checker->GetDescriptionLocalized();
    } catch (const std::exception& error) {
        // A text that cannot be made must not cost the other rows.
        DevPanelKit::LogError(error.what());
    }
    SetText(captionLocalizedDescription_, description);
    SetText(captionCriteriaProgress_, Ember::Format("{0}/{1}", current, target));
    if (auto slider = sliderQuestProgress_.lock()) {
        slider->SetValueWithoutNotify(static_cast<float>(current) / static_cast<float>(target));
    }
    // The colour is a hint only: gray for a completed quest, gold for an open one or one without a
    // checker. The button stays active either way.
    if (auto button = buttonComplete_.lock()) {
        if (auto style = button->Node() != nullptr ? button->Node()->GetComponent<Client::UIButtonStyleSwitcher>() : nullptr) {
            const bool completed = checker != nullptr && checker->IsCompleted();
            style->SetStyle(completed ? Client::UIButtonStyle::Gray : Client::UIButtonStyle::Gold);
        }
    }
    // Without a config the rewards read 0 instead of keeping the numbers of the row's last quest.
    SetText(rewardSoft_, std::to_string(config != nullptr ? config->RewardSoft() : 0));
    SetText(rewardHard_, std::to_string(config != nullptr ? config->RewardHard() : 0));
    SetText(rewardBattlepass_, std::to_string(config != nullptr ? config->RewardBattlepass() : 0));
    SetText(captionCriteriaKey_, CriteriaKind(config));
    SetShown(objectIsPremium_, config != nullptr && config->IsPremium());

    const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    if (group == QuestGroupType::Special) {
        // The nested rows are searched by quest id because the table is not keyed by it. The first
        // match ends the search and supplies both the day and the set, so the two captions always
        // belong together.
        const Model::Configs::QuestSetSpecialNestedConfig* found = nullptr;
        if (const auto* table = configs ? configs->QuestSetSpecialNestedTable() : nullptr) {
            for (auto&& [key, row] : *table) {
                if (row->QuestId() == questId) {
                    found = row;
                    break;
                }
            }
        }
        SetText(captionDay_, "D: " + (found != nullptr ? std::to_string(found->Day()) : std::string("not applicable")));
        SetText(captionQuestSet_, "S: " + (found != nullptr ? found->QuestSetSpecialId().value_or(std::string())
                                                             : std::string("unknown set")));
    } else {
        SetText(captionDay_, "D: not applicable");
        // Other quests have no day of their own. Their set is the first one whose quest collection
        // contains the id, and its key is shown.
        const Model::Configs::QuestSetConfig* found = nullptr;
        if (const auto* table = configs ? configs->QuestSetTable() : nullptr) {
            for (auto&& [key, row] : *table) {
                if (row->Quests().ContainsKey(questId)) {
                    found = row;
                    break;
                }
            }
        }
        SetText(captionQuestSet_, "S: " + (found != nullptr ? found->Key() : std::string("unknown set")));
    }
    // Follows the claimed reward and not the completion, so a finished quest whose reward is still
    // waiting does not show this object.
    SetShown(objectCompleted_, isRewardClaimed);
}

void UICheatsEditorQuestsElement::ButtonCompleteClicked() {
    // Null before the first SetContent, or when the row was given no entry.
    if (!questManagerEntry_) return;
    const auto* progress = questManagerEntry_->Criteria.get();
    // Completes the quest by setting its progress to the target: for 3 of 10 the command carries
    // 10. The row is not touched here; its captions change when the panel next rebuilds the list.
    DevPanelKit::SendCheat(Cheats::Quests::CheatSetQuestProgressCommand(
        questManagerEntry_->QuestId, progress != nullptr ? progress->TargetProgress() : 0));
}

const Platform::SerializedMembers<UICheatsEditorQuestsElement>& UICheatsEditorQuestsElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorQuestsElement>;
    using T = UICheatsEditorQuestsElement;
    // Ties each widget to its name in the serialized data. The quest entry is left out because
    // SetContent supplies it.
    static const M members{M::Member<&T::captionKey_>("_captionKey"),
                           M::Member<&T::captionLocalizedDescription_>("_captionLocalizedDescription"),
                           M::Member<&T::captionCriteriaProgress_>("_captionCriteriaProgress"),
                           M::Member<&T::sliderQuestProgress_>("_sliderQuestProgress"),
                           M::Member<&T::objectCompleted_>("_objectCompleted"),
                           M::Member<&T::rewardSoft_>("_rewardSoft"),
                           M::Member<&T::rewardHard_>("_rewardHard"),
                           M::Member<&T::rewardBattlepass_>("_rewardBattlepass"),
                           M::Member<&T::captionCriteriaKey_>("_captionCriteriaKey"),
                           M::Member<&T::captionQuestSet_>("_captionQuestSet"),
                           M::Member<&T::captionDay_>("_captionDay"),
                           M::Member<&T::objectIsPremium_>("_objectIsPremium"),
                           M::Member<&T::buttonComplete_>("_buttonComplete")};
    return members;
}

// ---- panel ----

UICheatsEditorQuests::UICheatsEditorQuests() = default;

UICheatsEditorQuests::~UICheatsEditorQuests() {
    // A panel that was never activated with the game's services present has nothing to remove, and
    // then the bus is not touched.
    if (!subscribed_) return;
    auto& bus = Client::ServiceBus::Instance();
    using P = UICheatsEditorQuests;
    // These four calls mirror SubscribeEvents. An event added there needs its line here too, or
    // the bus would go on calling a destroyed panel.
    bus.Unsubscribe<EventQuestProgressChanged>(this, static_cast<void (P::*)(const EventQuestProgressChanged&)>(&P::RefreshContent));
    bus.Unsubscribe<EventQuestRewardClaimed>(this, static_cast<void (P::*)(const EventQuestRewardClaimed&)>(&P::RefreshContent));
    bus.Unsubscribe<EventQuestActivated>(this, static_cast<void (P::*)(const EventQuestActivated&)>(&P::RefreshContent));
    bus.Unsubscribe<EventQuestDeactivated>(this, static_cast<void (P::*)(const EventQuestDeactivated&)>(&P::RefreshContent));
}

void UICheatsEditorQuests::Initialize() {
    DevPanelKit::OnClick(buttonCompleteAll_, [this] { ButtonCompleteAllClicked(); });
    DevPanelKit::OnClick(buttonModeDaily_, [this] { ButtonModeDaily(); });
    DevPanelKit::OnClick(buttonModeSpecial_, [this] { ButtonModeSpecial(); });
    // Finds the optional highlight on a tab button. An expired button, a button without a node and
    // one without the component all give null, which SelectTab tests for.
    auto toggleOf = [](const std::weak_ptr<Client::UIButton>& button) -> std::shared_ptr<Client::UIEffectToggle> {
        auto locked = button.lock();
        return locked && locked->Node() != nullptr ? locked->Node()->GetComponent<Client::UIEffectToggle>() : nullptr;
    };
    buttonModeDailyToggle_ = toggleOf(buttonModeDaily_);
    buttonModeSpecialToggle_ = toggleOf(buttonModeSpecial_);
    if (buttonModeDailyToggle_) buttonModeDailyToggle_->SetState(true);
    if (buttonModeSpecialToggle_) buttonModeSpecialToggle_->SetState(false);
    // Starts on the daily tab. This also shows one mode object and hides the other, whatever state
    // the scene was saved in.
    ButtonModeDaily();
}

void UICheatsEditorQuests::Activate() {
    // Before the game's services exist (the menu shows each panel once as it is made) there is
    // nothing to list.
    if (!DevPanelKit::FindService<Meta::Managers::QuestManager>()) return;
    // Subscribing comes last. If SetDay throws because no schedule is running, the rows are
    // already listed, the error is logged, and subscribed_ stays false so the next activation
    // tries again.
    try {
        SetScroll();
        SetDay();
        SubscribeEvents();
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

void UICheatsEditorQuests::SubscribeEvents() {
    // Never removed while the panel lives: hidden, it still follows the quests.
    if (subscribed_) return;
    // The flag keeps a later activation from subscribing a second time, which would rebuild the
    // lists twice for each event. The destructor relies on it as well.
    subscribed_ = true;
    auto& bus = Client::ServiceBus::Instance();
    using P = UICheatsEditorQuests;
    // RefreshContent is overloaded, so the cast is needed to choose the version that takes this
    // event.
    bus.Subscribe<EventQuestProgressChanged>(this, static_cast<void (P::*)(const EventQuestProgressChanged&)>(&P::RefreshContent));
    bus.Subscribe<EventQuestRewardClaimed>(this, static_cast<void (P::*)(const EventQuestRewardClaimed&)>(&P::RefreshContent));
    bus.Subscribe<EventQuestActivated>(this, static_cast<void (P::*)(const EventQuestActivated&)>(&P::RefreshContent));
    bus.Subscribe<EventQuestDeactivated>(this, static_cast<void (P::*)(const EventQuestDeactivated&)>(&P::RefreshContent));
}

// The second state is the opposite of the first, so one tab is shown at a time. Both lists are
// filled on each rebuild, so switching tabs only shows and hides and loads nothing.
void UICheatsEditorQuests::SelectTab(bool daily) {
    SetShown(modeDaily_, daily);
    SetShown(modeSpecial_, !daily);
    if (buttonModeDailyToggle_) buttonModeDailyToggle_->SetState(daily);
    if (buttonModeSpecialToggle_) buttonModeSpecialToggle_->SetState(!daily);
}

void UICheatsEditorQuests::ButtonModeDaily() { SelectTab(true); }

void UICheatsEditorQuests::ButtonModeSpecial() { SelectTab(false); }

void UICheatsEditorQuests::ButtonCompleteAllClicked() {
    // Only the command is sent. The rows catch up through the quest events the panel is subscribed
    // to.
    DevPanelKit::SendCheat(Cheats::Quests::CheatCompleteAllQuestsCommand());
}

void UICheatsEditorQuests::RefreshContent() {
    // Errors end here, so they do not reach the code that raised the event. The list is rebuilt
    // first and is therefore up to date even when SetDay finds no schedule.
    try {
        SetScroll();
        SetDay();
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

void UICheatsEditorQuests::SetScroll() {
    auto scroll1 = customScrollRect1_.lock();
    auto scroll2 = customScrollRect2_.lock();
    // Read before the rows are released, since emptying and refilling the lists can move the
    // scroll position. Both are put back at the end.
    if (scroll1) scrollPosition1_ = scroll1->NormalizedPosition();
    if (scroll2) scrollPosition2_ = scroll2->NormalizedPosition();
    // Made at the first rebuild that has a template and kept for later ones. Without a template
    // there is no pool and nothing is listed.
    if (!pool_ && elementTemplate_) {
        pool_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorQuestsElement>>(elementTemplate_,
                                                                                                      root_.Get());
    }
    if (!pool_) return;
    // All rows go back before the quest manager is looked up, so a missing manager gives an empty
    // list instead of stale quests. rows_ must be cleared as well, or the next rebuild would
    // release the same rows twice.
    for (const auto& row : rows_) pool_->Release(row);
    rows_.clear();
    auto quests = DevPanelKit::FindService<Meta::Managers::QuestManager>();
    if (!quests) return;
    auto fill = [&](QuestGroupType group, const Platform::NodeHandle& parent) {
        for (const auto& element : Client::DailyQuestSortComparer::GetSorted(*quests, group)) {
            auto row = pool_->Get();
            // Noted before the row is filled. If SetContent throws, the next rebuild still finds
            // the row here and returns it to the pool.
            rows_.push_back(row);
            if (Platform::SceneNode* node = row->Node(); node != nullptr && parent.Get() != nullptr) {
                Platform::Engine::Current()->SetParent(*node, parent.Get(), false);
                // The row already counts as a child at this point, so the last index is the count
                // less one: as the fifth child it gets index 4. Moving each row to the end keeps
                // the screen in sorted order even when a pooled row was placed elsewhere among the
                // children.
                Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(parent.Get()->Children().size()) - 1);
            }
            row->SetContent(element.Quest, element.QuestConfig, element.IsRewardClaimed, group);
        }
    };
    // Daily rows are taken from the pool first, then special ones; both kinds share the pool and
    // rows_, so either can reuse the other's rows.
    fill(QuestGroupType::Daily, rootDaily_);
    fill(QuestGroupType::Special, rootSpecial_);
    // Restored after both lists are full, so an event that arrives while someone is reading does
    // not throw the view back to the start.
    if (scroll1) scroll1->SetNormalizedPosition(scrollPosition1_);
    if (scroll2) scroll2->SetNormalizedPosition(scrollPosition2_);
}

void UICheatsEditorQuests::SetDay() {
    auto passes = DevPanelKit::FindService<Meta::Managers::BattlePassManager>();
    const auto* schedule = passes ? passes->CurrentBattlepassScheduleConfig() : nullptr;
    // Without a schedule there is no start to count from. Activate and RefreshContent catch this
    // and log it, and the caption keeps its previous text.
    if (schedule == nullptr) throw Ember::InvalidOperationException("No current battle pass schedule");
    auto clock = DevPanelKit::FindService<Client::CloudTimeManager>();
    const int64_t now = clock ? clock->Timestamp() : 0;
    // Counts whole days of 86400 seconds since the start, beginning at 0: 200000 seconds after the
    // start gives 2, since 2.31 is cut down. Before the start the difference is negative and is
    // raised to 0, so the caption never shows a negative day.
    const int64_t day = std::max<int64_t>(now - schedule->StartAt(), 0) / 86400;
    SetText(captionCurrentDay_, Ember::Format("Current Day: {0}", day));
}

const Platform::SerializedMembers<UICheatsEditorQuests>& UICheatsEditorQuests::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorQuests>;
    using T = UICheatsEditorQuests;
    // Only what the scene supplies is bound. The pool, the rows, the saved scroll positions and
    // the tab toggles are made or found at run time.
    static const M members{M::Member<&T::root_>("_root"),
                           M::Member<&T::customScrollRect1_>("_customScrollRect1"),
                           M::Member<&T::customScrollRect2_>("_customScrollRect2"),
                           M::Member<&T::captionCurrentDay_>("_captionCurrentDay"),
                           M::Member<&T::modeDaily_>("_modeDaily"),
                           M::Member<&T::modeSpecial_>("_modeSpecial"),
                           M::Member<&T::buttonModeDaily_>("_buttonModeDaily"),
                           M::Member<&T::buttonModeSpecial_>("_buttonModeSpecial"),
                           M::Member<&T::rootDaily_>("_rootDaily"),
                           M::Member<&T::rootSpecial_>("_rootSpecial"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::buttonCompleteAll_>("_buttonCompleteAll")};
    return members;
}

void RegisterQuestsEditorTypes() {
    static std::once_flag once;
    // Registers both types once per process, however often this is called. The row type is listed
    // with the panel because the panel's template is one of its rows.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorQuestsElement>();
        Platform::ResourceTypes::Register<UICheatsEditorQuests>();
    });
}

}  // namespace DevTools
