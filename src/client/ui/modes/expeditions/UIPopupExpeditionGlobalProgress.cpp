/*
 * Shows the expedition level reached and either the way to the next level or the limits of the
 * last one. The popup's SetContent picks the mode by whether the setup has a next level. With one,
 * it fills two level views side by side and builds a pooled row per progress requirement of the
 * next level; without one, it writes the two limits. Initialize must come first, since it fetches
 * the service that supplies goal progress and creates the row pool.
 */
#include "client/ui/modes/expeditions/UIPopupExpeditionGlobalProgress.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/modes/expeditions/ExpeditionViewHelpers.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ExpeditionGlobalGoalConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client::Expeditions {
// Adds up the counts of the availability entries, whatever their keys: entries of 2 and 3 give 5,
// and a level with no entries gives 0.
int32_t MapTotal(const Model::Configs::ExpeditionGlobalLevelConfig& level) {
    int32_t total = 0;
    for (auto&& entry : level.ExpeditionAvailability()) total += entry.second;
    return total;
}

// ---- level view

UIPopupExpeditionGlobalProgressLevel::UIPopupExpeditionGlobalProgressLevel() = default;
UIPopupExpeditionGlobalProgressLevel::~UIPopupExpeditionGlobalProgressLevel() = default;

void UIPopupExpeditionGlobalProgressLevel::Initialize() {
    // The handler captures this without a lifetime check, so it relies on the view being alive
    // whenever the button raises its click.
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ShowInfo(); });
}

void UIPopupExpeditionGlobalProgressLevel::Activate() {
    // Hides the info popup on activation, so a view shown again does not start with the details
    // left open from last time.
    if (auto popup = infoPopup_.lock()) popup->SetVisibility(false);
}

void UIPopupExpeditionGlobalProgressLevel::ShowInfo() {
    if (auto popup = infoPopup_.lock()) popup->SetVisibility(true);
}

// The flag decides which limit the main line shows, while the info popup gets both. If the two
// compared levels allow 2 expeditions at once and have map totals of 5 and 6, the views show 5 and
// 6 under the map caption. If they allow 2 and 3 at once, the views show 2 and 3 instead. Both
// views must receive the same flag, or they would show different kinds of limit.
void UIPopupExpeditionGlobalProgressLevel::SetContent(const Model::Configs::ExpeditionGlobalLevelConfig& level,
                                                      bool simultaneousLimitsEqual) {
    const std::string levelText = Ember::Format(Localization::Get("caption_expedition_level"), level.Level());
    SetText(captionLevel_, levelText);
    SetText(infoCaptionLevel_, levelText);
    const int32_t mapTotal = MapTotal(level);
    if (simultaneousLimitsEqual) {
        // Between such levels only the number of expeditions on the map changes.
        SetText(captionExpeditions_, Localization::Get("caption_expeditions_limit_map"));
        SetText(captionExpeditionsValue_, std::to_string(mapTotal));
    } else {
        SetText(captionExpeditions_, Localization::Get("caption_expeditions_limit"));
        SetText(captionExpeditionsValue_, std::to_string(level.SimultaneousExpeditions()));
    }
    SetText(infoCaptionSimultaneous_, std::to_string(level.SimultaneousExpeditions()));
    SetText(infoCaptionMap_, std::to_string(mapTotal));
}

const Platform::SerializedMembers<UIPopupExpeditionGlobalProgressLevel>&
UIPopupExpeditionGlobalProgressLevel::Serialized() {
    using T = UIPopupExpeditionGlobalProgressLevel;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::captionExpeditions_>("_captionExpeditions"),
                           M::Member<&T::captionExpeditionsValue_>("_captionExpeditionsValue"),
                           M::Member<&T::infoPopup_>("_infoPopup"),
                           M::Member<&T::infoCaptionLevel_>("_infoCaptionLevel"),
                           M::Member<&T::infoCaptionSimultaneous_>("_infoCaptionSimultaneous"),
                           M::Member<&T::infoCaptionMap_>("_infoCaptionMap")};
    return members;
}

// ---- requirement row

UIPopupExpeditionGlobalProgressRequirements::UIPopupExpeditionGlobalProgressRequirements() = default;
UIPopupExpeditionGlobalProgressRequirements::~UIPopupExpeditionGlobalProgressRequirements() = default;

void UIPopupExpeditionGlobalProgressRequirements::SetContent(const std::string& text, int32_t currentProgress,
                                                             int32_t requiredProgress) {
    SetText(caption_, text);
    // Progress past the goal is cut to the requirement, so 12 of 10 reads "10/10" and the slider
    // stops at 1.
    const int32_t current = std::min(currentProgress, requiredProgress);
    if (auto slider = slider_.lock()) {
        // A requirement of 0 counts as met and gives a full bar, which also avoids the division by
        // zero. Otherwise 3 of 4 gives 0.75.
        slider->SetValue(requiredProgress > 0 ? static_cast<float>(current) / static_cast<float>(requiredProgress) : 1.0f);
    }
    SetText(captionProgress_, Ember::Format("{0}/{1}", current, requiredProgress));
}

const Platform::SerializedMembers<UIPopupExpeditionGlobalProgressRequirements>&
UIPopupExpeditionGlobalProgressRequirements::Serialized() {
    using T = UIPopupExpeditionGlobalProgressRequirements;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::caption_>("_caption"), M::Member<&T::slider_>("_slider"),
                           M::Member<&T::captionProgress_>("_captionProgress")};
    return members;
}

// ---- popup

UISetupPopupExpeditionGlobalProgress::UISetupPopupExpeditionGlobalProgress(
    const Model::Configs::ExpeditionGlobalLevelConfig* currentLevel,
    const Model::Configs::ExpeditionGlobalLevelConfig* nextLevel)
    : CurrentLevel(currentLevel), NextLevel(nextLevel) {}
UISetupPopupExpeditionGlobalProgress::~UISetupPopupExpeditionGlobalProgress() = default;

UIPopupExpeditionGlobalProgress::UIPopupExpeditionGlobalProgress() = default;
UIPopupExpeditionGlobalProgress::~UIPopupExpeditionGlobalProgress() = default;

void UIPopupExpeditionGlobalProgress::Initialize() {
    UIPopupBase<UISetupPopupExpeditionGlobalProgress>::Initialize();
    expeditionService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::ExpeditionService>();
    // Without a row template the pool stays null. The popup still works then, but
    // SetCurrentAndNextLevels stops after the two level views and shows no requirement rows.
    if (requirementTemplate_) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionGlobalProgressRequirements>>(
            requirementTemplate_, requirementsRoot_.Get());
    }
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupExpeditionGlobalProgress::SetContent(UISetupPopupExpeditionGlobalProgress& setup) {
    // A current level is mandatory, and a setup without one is refused before any widget changes.
    // A missing next level is valid and means the maximum is reached.
    if (setup.CurrentLevel == nullptr) return false;
    const std::string caption = Ember::Format(Localization::Get("caption_expedition_level_short"), setup.CurrentLevel->Level());
    SetText(captionLevel1_, caption);
    SetText(captionLevel2_, caption);
    // The two conditions are opposites, so each call switches one mode object on and the other
    // off, whichever mode was shown before.
    NodeActivation::SetActive(objectProgressMode_, setup.NextLevel != nullptr);
    NodeActivation::SetActive(objectMaxMode_, setup.NextLevel == nullptr);
    if (setup.NextLevel != nullptr) {
        SetCurrentAndNextLevels(*setup.CurrentLevel, *setup.NextLevel);
    } else {
        SetMaxLevel(*setup.CurrentLevel);
    }
    return true;
}

void UIPopupExpeditionGlobalProgress::SetMaxLevel(const Model::Configs::ExpeditionGlobalLevelConfig& level) {
    SetText(captionMaxLimit_, std::to_string(level.SimultaneousExpeditions()));
    SetText(captionMaxMapLimit_, std::to_string(MapTotal(level)));
}

void UIPopupExpeditionGlobalProgress::SetCurrentAndNextLevels(const Model::Configs::ExpeditionGlobalLevelConfig& current,
                                                              const Model::Configs::ExpeditionGlobalLevelConfig& next) {
    // Compared once here and given to both views, so that they show the same kind of limit and the
    // two numbers can be compared.
    const bool same = current.SimultaneousExpeditions() == next.SimultaneousExpeditions();
    if (auto view = levelCurrent_.lock()) view->SetContent(current, same);
    if (auto view = levelNext_.lock()) view->SetContent(next, same);
    if (!pool_) return;
    // Rows from an earlier call go back to the pool before new ones are taken. Clearing the list
    // alone would lose track of them and leave them on screen beside the new rows.
    for (const auto& row : rows_) pool_->Release(row);
    rows_.clear();
    const auto* tasks = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->ExpeditionTaskTable();
    // Requirements are keyed by goal id, but the goal config is reached through a task, so each id
    // needs a search of the task table. Tasks without a global goal are skipped, and if several
    // tasks share a goal the first one in table order is used.
    for (auto&& [goalId, required] : next.ProgressRequirements()) {
        const Model::Configs::ExpeditionTaskConfig* task = nullptr;
        if (tasks != nullptr) {
            for (auto&& entry : *tasks) {
                const auto* goal = entry.second->GlobalGoalIdRef();
                if (goal != nullptr && goal->Key() == goalId) {
                    task = entry.second;
                    break;
                }
            }
        }
        // A goal without a task, or a missing task table, counts as a config error and ends the
        // fill here. Rows made for earlier goals are already in rows_, so the next call releases
        // them.
        if (task == nullptr) throw Ember::GameDesignException("Can't find task config: [ " + goalId + " ]");
        // The goal can be dereferenced because the search accepts only tasks whose goal is not
        // null.
        const auto& goal = *task->GlobalGoalIdRef();
        auto row = pool_->Get();
        // Recorded before it is filled, so the row can still be released later if filling it
        // throws.
        rows_.push_back(row);
        // A goal without a description gets an empty caption. The progress is passed as the
        // service returns it, and the row itself caps it at the requirement.
        row->SetContent(goal.DescriptionRef() != nullptr ? goal.DescriptionRef()->Value() : std::string(),
                        expeditionService_->GetCurrentProgressOfGoal(goal), required);
    }
}

const Platform::SerializedMembers<UIPopupExpeditionGlobalProgress>& UIPopupExpeditionGlobalProgress::Serialized() {
    using T = UIPopupExpeditionGlobalProgress;
    using M = Platform::SerializedMembers<T>;
    // Lists the inherited buttonClose_ and targetTransform_ together with the popup's own fields.
    // requirementTemplate_ and requirementsRoot_ are the two that Initialize needs for the row
    // pool, so they have to be bound before it runs.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::objectProgressMode_>("_objectProgressMode"),
                           M::Member<&T::objectMaxMode_>("_objectMaxMode"),
                           M::Member<&T::captionLevel1_>("_captionLevel1"),
                           M::Member<&T::captionLevel2_>("_captionLevel2"),
                           M::Member<&T::levelCurrent_>("_levelCurrent"),
                           M::Member<&T::levelNext_>("_levelNext"),
                           M::Member<&T::captionMaxLimit_>("_captionMaxLimit"),
                           M::Member<&T::captionMaxMapLimit_>("_captionMaxMapLimit"),
                           M::Member<&T::requirementsRoot_>("_requirementsRoot"),
                           M::Member<&T::requirementTemplate_>("_requirementTemplate")};
    return members;
}

}  // namespace Client::Expeditions
