/*
 * Declares two UI components, a list panel and the row element it shows, which meet in the panel's
 * pool and its vector of shared rows. Quest events reach the panel through four overloads that
 * drop the event argument and end in the same RefreshContent(). Scene widgets such as labels and
 * buttons are held weakly, while a row's quest entry sits in a shared_ptr, so Entry() can hand out
 * a plain pointer to it.
 */
#pragma once
// The quests panel: the player's Daily and Special quests with their progress, rewards,
// criteria kind, set and day, and the battle pass schedule's day; completing one quest or all
// active ones is a developer command, and the quest events rebuild the list.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "records/progression/QuestGroupType.h"

namespace Model::Configs {
// Forward declarations are enough here, since the header uses these types only through pointers,
// smart pointers and references; a source that calls their members needs the full headers.
class QuestConfig;
}

namespace Meta::Managers {
class EventQuestActivated;
class EventQuestDeactivated;
class EventQuestProgressChanged;
class EventQuestRewardClaimed;
}  // namespace Meta::Managers
namespace Meta::Managers::SaveData::Quests {
class QuestManagerEntry;
}

namespace Client {
class CustomScrollRect;
class UIButton;
class UIButtonText;
class UIEffectToggle;
}  // namespace Client

namespace Platform {
class Label;
class NodeTemplate;
class Slider;
}  // namespace Platform

namespace DevTools {

class UICheatsEditorQuestsElement final : public Client::UIBase {
public:
    UICheatsEditorQuestsElement();
    ~UICheatsEditorQuestsElement() override;

    // The entry comes as a shared_ptr, so the row can keep it alive, while config is a plain
    // pointer that hands over no ownership.
    void SetContent(std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> entry,
                    const Model::Configs::QuestConfig* config, bool isRewardClaimed,
                    Meta::Progression::QuestGroupType group);
    void ButtonCompleteClicked();
    // Gives a borrowed pointer: null while the row holds no entry, and otherwise kept alive by
    // questManagerEntry_, not by the caller.
    const Meta::Managers::SaveData::Quests::QuestManagerEntry* Entry() const { return questManagerEntry_.get(); }

    static const Platform::SerializedMembers<UICheatsEditorQuestsElement>& Serialized();

protected:
    void Initialize() override;

private:
    // The widgets are weak references, so a row does not keep them alive, and code that uses one
    // has to lock it and check the result first.
    std::weak_ptr<Platform::Label> captionKey_;
    std::weak_ptr<Platform::Label> captionLocalizedDescription_;
    std::weak_ptr<Platform::Label> captionCriteriaProgress_;
    std::weak_ptr<Platform::Slider> sliderQuestProgress_;
    Platform::NodeHandle objectCompleted_;
    std::weak_ptr<Platform::Label> rewardSoft_;
    std::weak_ptr<Platform::Label> rewardHard_;
    std::weak_ptr<Platform::Label> rewardBattlepass_;
    std::weak_ptr<Platform::Label> captionCriteriaKey_;
    std::weak_ptr<Platform::Label> captionQuestSet_;
    std::weak_ptr<Platform::Label> captionDay_;
    Platform::NodeHandle objectIsPremium_;
    std::weak_ptr<Client::UIButtonText> buttonComplete_;
    std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> questManagerEntry_;
};

class UICheatsEditorQuests final : public Client::UIBase {
public:
    UICheatsEditorQuests();
    ~UICheatsEditorQuests() override;

    void ButtonModeDaily();
    void ButtonModeSpecial();
    void ButtonCompleteAllClicked();
    // The four event overloads ignore what the event carries, so whichever quest changed, the work
    // is the same as for a direct call.
    void RefreshContent(const Meta::Managers::EventQuestProgressChanged&) { RefreshContent(); }
    void RefreshContent(const Meta::Managers::EventQuestRewardClaimed&) { RefreshContent(); }
    void RefreshContent(const Meta::Managers::EventQuestActivated&) { RefreshContent(); }
    void RefreshContent(const Meta::Managers::EventQuestDeactivated&) { RefreshContent(); }
    void RefreshContent();
    // Rebuilds the rows, keeping both scroll positions.
    void SetScroll();
    // "Current Day: {0}" of the running battle pass schedule; fails without one.
    void SetDay();
    // Returns the live list, not a copy. A caller looping over it must not set off a change of
    // rows_ midway, since that can invalidate the iterators.
    const std::vector<std::shared_ptr<UICheatsEditorQuestsElement>>& Rows() const { return rows_; }

    static const Platform::SerializedMembers<UICheatsEditorQuests>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    void SelectTab(bool daily);
    void SubscribeEvents();

    Platform::NodeHandle root_;
    std::weak_ptr<Client::CustomScrollRect> customScrollRect1_;
    std::weak_ptr<Client::CustomScrollRect> customScrollRect2_;
    std::weak_ptr<Platform::Label> captionCurrentDay_;
    Platform::NodeHandle modeDaily_;
    Platform::NodeHandle modeSpecial_;
    std::weak_ptr<Client::UIButton> buttonModeDaily_;
    std::weak_ptr<Client::UIButton> buttonModeSpecial_;
    Platform::NodeHandle rootDaily_;
    Platform::NodeHandle rootSpecial_;
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    std::weak_ptr<Client::UIButton> buttonCompleteAll_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorQuestsElement>> pool_;
    std::shared_ptr<Client::UIEffectToggle> buttonModeDailyToggle_;
    std::shared_ptr<Client::UIEffectToggle> buttonModeSpecialToggle_;
    Platform::Vector2 scrollPosition1_;
    Platform::Vector2 scrollPosition2_;
    // Declared after pool_: members are destroyed in reverse order, so the panel drops these
    // shared rows before the pool itself goes.
    std::vector<std::shared_ptr<UICheatsEditorQuestsElement>> rows_;
    bool subscribed_ = false;
};

void RegisterQuestsEditorTypes();

}  // namespace DevTools

// The string is separate from the C++ name, so renaming the class leaves it unchanged until it is
// edited here too.
EMBER_TYPE_NAME(DevTools::UICheatsEditorQuestsElement, "DevTools.UICheatsEditorQuestsElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorQuests, "DevTools.UICheatsEditorQuests")
