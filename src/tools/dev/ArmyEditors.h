#pragma once
// The unit grant panels: a filterable list of the units a panel offers, a preview of the chosen
// one, its levels, a count, and the last grants kept in the device preferences. Each kind of
// panel says which units it offers and what a grant does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class IUnit;
class HeroTalentConfig;
}  // namespace Model::Configs

namespace Platform {
class Dropdown;
class Image;
class InputField;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {
class UIButton;
}

namespace DevTools {

// One unit row: icon on its rarity's background, name, count and level.
class UICheatsEditorSquadsElement final : public Client::UIBase, public Platform::IPointerClickHandler {
public:
    using ClickHandler = std::function<void(UICheatsEditorSquadsElement&)>;

    UICheatsEditorSquadsElement();
    ~UICheatsEditorSquadsElement() override;

    void SetContent(const Model::Configs::IUnit* squad, ClickHandler onClick, int32_t count, int32_t level);
    // Blank look; the unit and the click stay.
    void SetContentEmpty();
    void LoadSquadIcon(const Model::Configs::IUnit& unit);
    const Model::Configs::IUnit* Squad() const { return squad_; }
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    static const Platform::SerializedMembers<UICheatsEditorSquadsElement>& Serialized();

private:
    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Image> background_;
    std::weak_ptr<Platform::Label> count_;
    std::weak_ptr<Platform::Label> squadId_;
    Platform::NodeHandle levelContainer_;
    std::weak_ptr<Platform::Label> level_;
    const Model::Configs::IUnit* squad_ = nullptr;
    ClickHandler onClick_;
};

class AbstractUICheatEditorArmy : public Client::UIBase {
public:
    struct SquadWithCount {
        std::string SquadKey;
        int32_t Level = 0;
        int32_t Count = 0;
        bool operator==(const SquadWithCount&) const = default;
    };
    static constexpr int32_t HistoryLength = 20;

    ~AbstractUICheatEditorArmy() override;

    // The preview's unit; empty before any unit was chosen.
    std::optional<std::string> SelectedUnitId() const;
    // The selected level entry + 1.
    int32_t Level() const;
    const std::vector<SquadWithCount>& History() const { return history_; }

    // The controls' actions, as the buttons and fields call them.
    void ChooseUnit(const Model::Configs::IUnit& unit, int32_t level);
    void Add();
    void AddAll();
    void ClearHistory();
    void SelectQuickLevel();

    // The history as stored: [{"SquadKey", "Level", "Count"}], oldest first.
    static std::string HistoryToJson(const std::vector<SquadWithCount>& history);
    // Empty for an empty text; a text that is no such list fails.
    static std::vector<SquadWithCount> HistoryFromJson(const std::string& text);

protected:
    AbstractUICheatEditorArmy();

    virtual std::string HistoryKey() const = 0;
    virtual std::vector<const Model::Configs::IUnit*> AllSquads() const = 0;
    virtual int32_t GetMinLevel(const Model::Configs::IUnit& unit) const = 0;
    virtual int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const = 0;
    virtual void AddSquad(const std::string& unitKey, int32_t level, int32_t count) = 0;
    virtual void OnSquadSelected(const Model::Configs::IUnit& squad, int32_t level);

    // Creation, show and hide.
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

    // Heroes and troops alike: the lowest level of the unit's level rows, and their number.
    static int32_t LowestLevel(const Model::Configs::IUnit& unit);
    static int32_t LevelCount(const Model::Configs::IUnit& unit);
    // The offered heroes (a battle template on the primary skin, displayed) and troops (a
    // player template, displayed), in table order.
    static std::vector<const Model::Configs::IUnit*> OfferedHeroes();
    static std::vector<const Model::Configs::IUnit*> OfferedTroops();
    // "source" = "cheats" on the unit row, so the grant's reports say where it came from.
    static void TagCheatSource(const void* owner);

    void DrawHistory();
    void DrawLibrary();
    int32_t ReadCount() const;
    void RedrawPreview();

    std::shared_ptr<const Platform::NodeTemplate> squadInfoTemplate_;
    std::weak_ptr<UICheatsEditorSquadsElement> selected_;
    Platform::NodeHandle rootLibrary_;
    Platform::NodeHandle rootHistory_;
    std::weak_ptr<Platform::InputField> inputFilter_;
    std::weak_ptr<Platform::Dropdown> dropdownLevel_;
    std::weak_ptr<Client::UIButton> buttonDropdownLevel10_;
    std::weak_ptr<Platform::InputField> inputCount_;
    std::weak_ptr<Client::UIButton> buttonCount1_;
    std::weak_ptr<Client::UIButton> buttonCount2_;
    std::weak_ptr<Client::UIButton> buttonCount5_;
    std::weak_ptr<Client::UIButton> buttonCount10_;
    std::weak_ptr<Client::UIButton> buttonCount25_;
    std::weak_ptr<Client::UIButton> buttonAdd_;
    std::weak_ptr<Client::UIButton> buttonClearHistory_;
    std::weak_ptr<Client::UIButton> buttonAddAll_;

private:
    std::vector<SquadWithCount> history_;
    Platform::TweenHandle pulse_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorSquadsElement>> poolHistory_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorSquadsElement>> poolLibrary_;
};

// The members every grant panel's layout sets, for the panels' member lists.
#define EMBER_ARMY_EDITOR_MEMBERS(T)                                                            \
    M::Member<&T::squadInfoTemplate_>("_squadInfoTemplate"), M::Member<&T::selected_>("_selected"), \
        M::Member<&T::rootLibrary_>("_rootLibrary"), M::Member<&T::rootHistory_>("_rootHistory"),   \
        M::Member<&T::inputFilter_>("_inputFilter"), M::Member<&T::dropdownLevel_>("_dropdownLevel"), \
        M::Member<&T::buttonDropdownLevel10_>("_buttonDropdownLevel10"),                             \
        M::Member<&T::inputCount_>("_inputCount"), M::Member<&T::buttonCount1_>("_buttonCount1"),    \
        M::Member<&T::buttonCount2_>("_buttonCount2"), M::Member<&T::buttonCount5_>("_buttonCount5"), \
        M::Member<&T::buttonCount10_>("_buttonCount10"), M::Member<&T::buttonCount25_>("_buttonCount25"), \
        M::Member<&T::buttonAdd_>("_buttonAdd"), M::Member<&T::buttonClearHistory_>("_buttonClearHistory"), \
        M::Member<&T::buttonAddAll_>("_buttonAddAll")

// Grants hero shards one by one, then the hero's level; sets talent levels.
class UICheatsEditorHeroes final : public AbstractUICheatEditorArmy {
public:
    UICheatsEditorHeroes();
    ~UICheatsEditorHeroes() override;

    void SetTalent();
    void RemoveTalents();

    static const Platform::SerializedMembers<UICheatsEditorHeroes>& Serialized();

protected:
    std::string HistoryKey() const override { return "heroes_history"; }
    std::vector<const Model::Configs::IUnit*> AllSquads() const override;
    int32_t GetMinLevel(const Model::Configs::IUnit& unit) const override;
    int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const override;
    void AddSquad(const std::string& unitKey, int32_t level, int32_t count) override;
    void OnSquadSelected(const Model::Configs::IUnit& squad, int32_t level) override;
    void Initialize() override;

private:
    std::weak_ptr<Platform::Dropdown> talents_;
    std::weak_ptr<Client::UIButton> setTalent_;
    std::weak_ptr<Client::UIButton> removeTalent_;
};

// Grants one new squad per count.
class UICheatsEditorSquads final : public AbstractUICheatEditorArmy {
public:
    UICheatsEditorSquads();
    ~UICheatsEditorSquads() override;

    static const Platform::SerializedMembers<UICheatsEditorSquads>& Serialized();

protected:
    std::string HistoryKey() const override { return "squads_history"; }
    std::vector<const Model::Configs::IUnit*> AllSquads() const override;
    int32_t GetMinLevel(const Model::Configs::IUnit& unit) const override;
    int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const override;
    void AddSquad(const std::string& unitKey, int32_t level, int32_t count) override;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorSquadsElement, "DevTools.UICheatsEditorSquadsElement")
EMBER_TYPE_NAME(DevTools::AbstractUICheatEditorArmy, "DevTools.AbstractUICheatEditorArmy")
EMBER_TYPE_NAME(DevTools::UICheatsEditorHeroes, "DevTools.UICheatsEditorHeroes")
EMBER_TYPE_NAME(DevTools::UICheatsEditorSquads, "DevTools.UICheatsEditorSquads")
