/*
 * Declares the two popups and the widgets they are built from, with their state but not their
 * method bodies. A UIPopupBattleReport holds two columns of one class, and a column is filled from
 * a BattleReportSession. Its rows report a hint click through an event whose arguments match the
 * column's ShowHint. The details popup instead remembers both sessions, a chosen group and a
 * chosen record type, and has a flat list of squad cells to draw into. Widgets refer to one
 * another through weak pointers, so an expired one has to be expected at each use.
 */
#pragma once
// The last battle's statistics: a column per side with who fought, the hero or boss with its
// own rows and the army totals, and a details popup with every squad of one side on the 7 × 7
// formation grid coloured by how it ranked in one chosen figure. Both read the battle report.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/BattleReportRecordType.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "math/OrderedDictionary.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/SquadData.h"

namespace Platform {
// Pointers to these are all the header needs, so incomplete types are enough. A source file that
// locks one of the weak pointers and calls into it has to include the full header.
class GridLayoutGroup;
class Image;
class Label;
class MaterialAsset;
class RectTransform;
}  // namespace Platform

namespace Client {

// A session is passed by reference or kept as a plain pointer below, never stored by value, which
// is why its definition isn't needed here.
class BattleReportSession;
class UIArmyInfoViewPortrait;
class UIEffectToggle;
class UIHeroCard;
class UISimplePopup;
class UISquadView;

// Stats rows round up; details cells round to the nearest, halves to even. Both then take
// space separators.
std::string ReportStatsValueText(float value);
std::string ReportCellValueText(float value);

// Adds no fields of its own, so opening the popup passes no arguments.
// UIPopupBattleResult::OpenReport creates one through a factory found by class name.
struct UISetupPopupBattleReport final : AbstractUISetup {
    ~UISetupPopupBattleReport() override;
    // Has no namespace, unlike the string given for this type at the end of the header. The lookup
    // in OpenReport uses the form with "Client." in front, so the two must not be mixed up.
    std::string_view TypeName() const override { return "UISetupPopupBattleReport"; }
};

struct UISetupPopupBattleReportDetails final : AbstractUISetup {
    ~UISetupPopupBattleReportDetails() override;
    std::string_view TypeName() const override { return "UISetupPopupBattleReportDetails"; }
};

// One row of a statistics column. It raises an event for its hint instead of opening a popup
// itself, which leaves the hint popup and its placement to the owning column.
class UIPopupBattleReportStatsElement : public UIBase {
public:
    UIPopupBattleReportStatsElement();
    ~UIPopupBattleReportStatsElement() override;

    void SetContent(BattleReportRecordType recordType, float value, bool flag);
    BattleReportRecordType RecordType() const { return recordType_; }

    // The row's type, its hint button and the button's rectangle.
    UIEvent<BattleReportRecordType, const std::shared_ptr<UIButton>&, const std::shared_ptr<Platform::RectTransform>&>
        OnShowHintClick;

    static const Platform::SerializedMembers<UIPopupBattleReportStatsElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Image> imageBackground_;
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionValue_;
    // Both defaults are opaque; the odd colour is 0.9 in each channel against 1.0, so it is a
    // tenth darker than white.
    Platform::Color colorEven_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorOdd_{0.9f, 0.9f, 0.9f, 1.0f};
    std::weak_ptr<UIButton> buttonShowHint_;
    // Reads as DamageDealt until it is set, so RecordType() on an unfilled row returns a real type
    // and not an "unset" marker.
    BattleReportRecordType recordType_ = BattleReportRecordType::DamageDealt;
};

class UIPopupBattleReportStats : public UIBase {
public:
    // The numbers are written out, so reordering the lines changes nothing for code that casts a
    // mode to or from an integer. A new mode should take a new number.
    enum class Mode : int32_t { Player = 0, Enemy = 1, Campaign = 2, Missions = 3, Boss = 4, Library = 5 };

    // Matches the army order below except that Count is absent. The size is part of the type: a
    // fifth entry with the 4 unchanged fails to compile, but removing one compiles and leaves the
    // last slot value-initialised, which is the enum's zero value. Change the size along with the
    // list.
    static constexpr std::array<BattleReportRecordType, 4> BattleReportOrderHeroAndBoss{
        BattleReportRecordType::DamageDealt, BattleReportRecordType::DamageReceived,
        BattleReportRecordType::IncomingHeal, BattleReportRecordType::IncomingControlTime};
    // Count sits third here, so IncomingHeal and IncomingControlTime are at index 3 and 4 instead
    // of 2 and 3. An index taken from one order can't be used in the other.
    static constexpr std::array<BattleReportRecordType, 5> BattleReportOrderArmy{
        BattleReportRecordType::DamageDealt, BattleReportRecordType::DamageReceived, BattleReportRecordType::Count,
        BattleReportRecordType::IncomingHeal, BattleReportRecordType::IncomingControlTime};

    UIPopupBattleReportStats();
    ~UIPopupBattleReportStats() override;

    // The player side is always Player; the enemy side's follows the battle mode.
    static Mode ModeOf(const BattleReportSession& session);
    // No field of the column holds the session, so a change in the report shows up only after
    // another call.
    void SetContent(const BattleReportSession& session);

    static const Platform::SerializedMembers<UIPopupBattleReportStats>& Serialized();

protected:
    void Initialize() override;

private:
    void SetHero(const BattleReportSession& session);
    void SetBoss(const BattleReportSession& session);
    int32_t ExtractHeroLevel(const BattleReportSession& session) const;
    // Takes the same three arguments, in the same order, as OnShowHintClick of a row, so a row's
    // event can be forwarded without conversion.
    void ShowHint(BattleReportRecordType type, const std::shared_ptr<UIButton>& button,
                  const std::shared_ptr<Platform::RectTransform>& rect);

    // There are six head nodes, from here to headBoss_, and six Mode values. A new mode that needs
    // its own head also needs a node here and an entry in Serialized().
    Platform::NodeHandle headPlayer_;
    std::weak_ptr<UIArmyInfoViewPortrait> avatarPlayer_;
    Platform::NodeHandle objectPlayerWin_;
    Platform::NodeHandle headEnemy_;
    std::weak_ptr<UIArmyInfoViewPortrait> avatarEnemy_;
    Platform::NodeHandle objectEnemyWin_;
    Platform::NodeHandle headCampaign_;
    std::weak_ptr<Platform::Label> captionCampaignLevel_;
    Platform::NodeHandle headLibrary_;
    std::weak_ptr<Platform::Label> captionLibraryFloorLevel_;
    Platform::NodeHandle headMissions_;
    std::weak_ptr<Platform::Label> captionMissionsName_;
    std::weak_ptr<Platform::Label> captionMissionsLevel_;
    Platform::NodeHandle headBoss_;
    std::weak_ptr<Platform::Image> imageBoss_;
    std::weak_ptr<Platform::Label> captionBossName_;
    Platform::NodeHandle panelHero_;
    Platform::NodeHandle panelHeroAvailable_;
    Platform::NodeHandle panelHeroNotAvailable_;
    std::weak_ptr<UIHeroCard> heroCard_;
    std::vector<std::weak_ptr<Platform::Image>> heroImages_;
    // Kept as a string, not as a material pointer, so it has to be resolved before an image can
    // use it. The same holds for defaultMaterials_.
    std::string materialGrayscale_;
    Platform::NodeHandle panelBoss_;
    Platform::NodeHandle panelHeroAndBossStats_;
    Platform::NodeHandle panelTotalArmy_;
    std::vector<std::weak_ptr<UIPopupBattleReportStatsElement>> elementStatsHeroAndBoss_;
    std::vector<std::weak_ptr<UIPopupBattleReportStatsElement>> elementStatsTotalArmy_;
    std::weak_ptr<UISimplePopup> simplePopup_;
    Platform::Vector3 simplePopupOffset_{};
    std::vector<std::string> defaultMaterials_;
};

class UIPopupBattleReport : public UIPopupBase<UISetupPopupBattleReport> {
public:
    UIPopupBattleReport();
    ~UIPopupBattleReport() override;
    static const Platform::SerializedMembers<UIPopupBattleReport>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBattleReport& setup) override;

private:
    // The same class serves both sides; what a column shows depends on the session handed to it,
    // not on its type.
    std::weak_ptr<UIPopupBattleReportStats> left_;
    std::weak_ptr<UIPopupBattleReportStats> right_;
    std::weak_ptr<UIButton> buttonDetails_;
};

class UIPopupBattleReportDetailsRecordSelect : public UIBase {
public:
    UIPopupBattleReportDetailsRecordSelect();
    ~UIPopupBattleReportDetailsRecordSelect() override;

    void SetContent(BattleReportRecordType recordType);
    void SetSelected(bool isSelected);
    BattleReportRecordType RecordType() const { return recordType_; }

    UIEvent<BattleReportRecordType> OnSelect;

    static const Platform::SerializedMembers<UIPopupBattleReportDetailsRecordSelect>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Image> imageIcon1_;
    std::weak_ptr<Platform::Image> imageIcon2_;
    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle modeNormal_;
    Platform::NodeHandle modeSelected_;
    BattleReportRecordType recordType_ = BattleReportRecordType::DamageDealt;
};

// A cell has two states with an entry point each: SetContent for a squad with its figure, SetEmpty
// for a place with none. Since the cells form a fixed list, one left out of a refresh would go on
// showing its earlier squad.
class UIPopupBattleReportDetailsSquad : public UIBase {
public:
    UIPopupBattleReportDetailsSquad();
    ~UIPopupBattleReportDetailsSquad() override;

    void SetContent(const Meta::Army::SquadData& squadData, float value, float percent);
    void SetEmpty();

    static const Platform::SerializedMembers<UIPopupBattleReportDetailsSquad>& Serialized();

private:
    std::weak_ptr<UISquadView> uiSquadInfo_;
    std::weak_ptr<Platform::Image> imageGrade_;
    std::weak_ptr<Platform::Label> captionValue_;
    std::weak_ptr<Platform::Label> percent_;
    Platform::NodeHandle modeContent_;
    Platform::NodeHandle modeNoContent_;
    bool showPercents_ = false;
};

// SelectGroup and SelectRecordType change one half of the selection each, so the shown grid
// depends on the pair, selectedGroup_ and selectedRecordType_, together with the two sessions.
class UIPopupBattleReportDetails : public UIPopupBase<UISetupPopupBattleReportDetails> {
public:
    // A side of the square grid, so a full one has 7 * 7 = 49 cells and row and column indices run
    // from 0 to 6. squads_ is one flat list, so a row and a column must be turned into a single
    // index to reach a cell.
    static constexpr int32_t MaxGridSize = 7;
    enum class LayoutMode : int32_t { Simple = 0, Selection = 1 };
    // Holds the squad by value next to its figure, so a list of these can be sorted or filtered
    // without touching the session it came from.
    struct SessionRecordData {
        float RecordValue = 0.0f;
        Meta::Army::SquadData SquadData;
    };
    using AvailableTypesMap = Battle::Utils::OrderedCollections::OrderedDictionary<BattleReportRecordType, std::string>;
    static const AvailableTypesMap& AvailableTypes();

    UIPopupBattleReportDetails();
    ~UIPopupBattleReportDetails() override;

    void SelectGroup(int32_t group);
    void SelectRecordType(BattleReportRecordType recordType);
    void SetLayout(LayoutMode layoutMode);

    static const Platform::SerializedMembers<UIPopupBattleReportDetails>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBattleReportDetails& setup) override;

private:
    void SetupButtons();
    void Refresh();

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIButton> buttonShowHint_;
    std::weak_ptr<UISimplePopup> popupHint_;
    std::vector<std::weak_ptr<UIPopupBattleReportDetailsRecordSelect>> buttons_;
    std::weak_ptr<UIButton> buttonTabYou_;
    std::weak_ptr<UIEffectToggle> buttonTabToggleYou_;
    std::weak_ptr<UIButton> buttonTabEnemy_;
    std::weak_ptr<UIEffectToggle> buttonTabToggleEnemy_;
    std::weak_ptr<Platform::Label> captionSelectedRecord_;
    Platform::NodeHandle objectTabs_;
    std::weak_ptr<Platform::RectTransform> transformGrid_;
    // The Simple and Selection suffixes follow LayoutMode. Each value is a single float, so it
    // describes one axis, and all of them are 0 until set.
    float positionGridSimple_ = 0.0f;
    float positionGridSelection_ = 0.0f;
    std::weak_ptr<Platform::RectTransform> transformScrollContainer_;
    float positionScrollRectSimple_ = 0.0f;
    float sizeDeltaScrollRectSimple_ = 0.0f;
    float positionScrollRectSelection_ = 0.0f;
    float sizeDeltaScrollRectSelection_ = 0.0f;
    std::weak_ptr<Platform::GridLayoutGroup> grid_;
    std::vector<std::weak_ptr<UIPopupBattleReportDetailsSquad>> squads_;

    // Plain pointers that own nothing: the sessions must outlive their use here. Either may be
    // null, so test them before reading.
    const BattleReportSession* playerSession_ = nullptr;
    const BattleReportSession* enemySession_ = nullptr;
    int32_t selectedGroup_ = 0;
    BattleReportRecordType selectedRecordType_ = BattleReportRecordType::DamageDealt;
    bool buttonsWired_ = false;
};

// The report popups' component types and overlay and setup classes under their names.
void RegisterBattleReportPopupTypes();

}  // namespace Client

// The macro stands outside the namespace, hence the qualified type names.
// UIPopupBattleResult::OpenReport repeats two of these strings as literals, for the report popup
// and its setup. Renaming one here without the other makes that lookup fail, and the report button
// then does nothing.
EMBER_TYPE_NAME(Client::UISetupPopupBattleReport, "Client.UISetupPopupBattleReport")
EMBER_TYPE_NAME(Client::UISetupPopupBattleReportDetails, "Client.UISetupPopupBattleReportDetails")
EMBER_TYPE_NAME(Client::UIPopupBattleReportStatsElement, "Client.UIPopupBattleReportStatsElement")
EMBER_TYPE_NAME(Client::UIPopupBattleReportStats, "Client.UIPopupBattleReportStats")
EMBER_TYPE_NAME(Client::UIPopupBattleReport, "Client.UIPopupBattleReport")
EMBER_TYPE_NAME(Client::UIPopupBattleReportDetailsRecordSelect, "Client.UIPopupBattleReportDetailsRecordSelect")
EMBER_TYPE_NAME(Client::UIPopupBattleReportDetailsSquad, "Client.UIPopupBattleReportDetailsSquad")
EMBER_TYPE_NAME(Client::UIPopupBattleReportDetails, "Client.UIPopupBattleReportDetails")
