/*
 * Fills two popups from the sessions kept by BattleReportService: one sets both sides next to each
 * other in columns, the other spreads a single statistic over a battlefield grid. In the first,
 * each column picks its head from the battle mode, then fills its hero, boss and army rows. The
 * second keeps pointers to both sessions, and choosing a side or a statistic ends in Refresh,
 * which rebuilds the grid from them. Widgets are weak references locked at each use, and a missing
 * one is skipped.
 */
#include "client/ui/screens/UIPopupBattleReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/CellManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/modes/MissionsManager2.h"
#include "platform/Engine.h"
#include "platform/math/FloatMath.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

using Meta::Modes::BattleMode;

// May give null, for instance when a battle runs without the meta, so the callers here test the
// result before using it.
template <class T>
std::shared_ptr<T> Find() {
    return FindService<T>(ServiceLocator::Instance());
}

std::shared_ptr<UIBattleReportStyles> Styles() { return UIBattleReportStyles::Instance(); }

// Auto tests take squads and hero levels from the formation in the session's meta on both sides,
// so ExtractHeroLevel and Refresh branch on this.
bool IsAutoTest(BattleMode mode) { return mode == BattleMode::AutoTest || mode == BattleMode::AutoTestBoss; }

// Never returns null: an unknown id, a missing table and a missing config service all end in the
// same exception. Callers therefore use the row without a check.
const Model::Configs::BossConfig* BossRow(const std::string& id) {
    auto configs = Find<Model::Configs::IConfigManager>();
    Model::Configs::BossConfig* row = nullptr;
    if (configs && configs->BossTable() != nullptr) configs->BossTable()->TryGetValue(id, row);
    if (row == nullptr) throw Ember::ArgumentException("Unknown boss: " + id);
    return row;
}

// Through the cards helper; a battle played without the meta (the client's battle run) reads
// the hero table by key.
const Model::Configs::HeroConfig* HeroRow(const std::string& key) {
    if (auto cards = Find<Meta::Managers::CardsHelper>()) return cards->GetHeroConfig(key);
    auto configs = Find<Model::Configs::IConfigManager>();
    Model::Configs::HeroConfig* row = nullptr;
    if (configs && configs->HeroTable() != nullptr) configs->HeroTable()->TryGetValue(key, row);
    // Null when the table or the key is missing; SetHero turns that into an exception.
    return row;
}

// A null config or a missing sprite service gives a null sprite, so callers can pass on an
// optional icon without testing it first.
std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config) {
    auto sprites = Find<BundlesSpriteService>();
    return sprites && config != nullptr ? sprites->LoadSprite(config) : nullptr;
}

}  // namespace

// Rounds up, so any amount above zero shows as at least 1: 0.2 gives 1 and 12.3 gives 13.
std::string ReportStatsValueText(float value) {
    return NumFormatExtensions::ToStringLeadingSpaces(static_cast<int64_t>(std::ceil(value)));
}

// Rounds to the nearest whole number, unlike the column rows. A value of 12.3 reads 12 in a grid
// cell but 13 in a column.
std::string ReportCellValueText(float value) {
    return NumFormatExtensions::ToStringLeadingSpaces(static_cast<int64_t>(Platform::FloatMath::Round(value)));
}

UISetupPopupBattleReport::~UISetupPopupBattleReport() = default;
UISetupPopupBattleReportDetails::~UISetupPopupBattleReportDetails() = default;

// ---- one row of a column

UIPopupBattleReportStatsElement::UIPopupBattleReportStatsElement() = default;
UIPopupBattleReportStatsElement::~UIPopupBattleReportStatsElement() = default;

void UIPopupBattleReportStatsElement::Initialize() {
    if (auto button = buttonShowHint_.lock()) {
        button->OnClick.Subscribe([this] {
            // The record type is read at the moment of the click, so a row refilled by SetContent
            // reports its new type without subscribing again. The rect is null when the button or
            // its node is gone, and ShowHint then leaves the popup where it is.
            auto hint = buttonShowHint_.lock();
            auto rect = hint && hint->Node() != nullptr ? Platform::RectTransform::Of(*hint->Node()) : nullptr;
            OnShowHintClick.Raise(recordType_, hint, rect);
        });
    }
}

// The flag picks the odd colour. The army table passes true for indexes 1, 3 and so on, while the
// hero and boss table passes true for 0, 2 and so on, so the two tables start on opposite colours.
void UIPopupBattleReportStatsElement::SetContent(BattleReportRecordType recordType, float value, bool flag) {
    recordType_ = recordType;
    if (auto background = imageBackground_.lock()) background->SetColor(flag ? colorOdd_ : colorEven_);
    if (auto icon = imageIcon_.lock()) {
        // Without styles the icon keeps the sprite it already has.
        if (auto styles = Styles()) icon->SetSprite(styles->GetSprite(recordType));
    }
    if (auto caption = captionValue_.lock()) caption->SetText(ReportStatsValueText(value));
}

const Platform::SerializedMembers<UIPopupBattleReportStatsElement>& UIPopupBattleReportStatsElement::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReportStatsElement>;
    using T = UIPopupBattleReportStatsElement;
    // Built once, on the first call, and shared by all instances. Each entry ties a field to its
    // serialized name, so renaming the field in C++ leaves the quoted name as it was.
    static const M members{M::Member<&T::imageBackground_>("_imageBackground"), M::Member<&T::imageIcon_>("_imageIcon"),
                           M::Member<&T::captionValue_>("_captionValue"),     M::Member<&T::colorEven_>("_colorEven"),
                           M::Member<&T::colorOdd_>("_colorOdd"),             M::Member<&T::buttonShowHint_>("_buttonShowHint")};
    return members;
}

// ---- one side's column

UIPopupBattleReportStats::UIPopupBattleReportStats() = default;
UIPopupBattleReportStats::~UIPopupBattleReportStats() = default;

void UIPopupBattleReportStats::Initialize() {
    if (auto popup = simplePopup_.lock()) popup->SetVisibility(false);
    // Remembers each portrait image's own material before SetHero can replace it with the
    // grayscale one. A missing image still adds an empty entry, which keeps both lists in step:
    // with three images and the second gone, the third must still be found at index 2.
    for (const auto& weak : heroImages_) {
        auto image = weak.lock();
        defaultMaterials_.push_back(image ? image->Material() : std::string());
    }
    // Both tables send their hint clicks to the same ShowHint, so one popup serves every row of
    // the column.
    const auto subscribe = [this](const std::vector<std::weak_ptr<UIPopupBattleReportStatsElement>>& rows) {
        for (const auto& weak : rows) {
            if (auto row = weak.lock()) {
                row->OnShowHintClick.Subscribe(
                    [this](BattleReportRecordType type, const std::shared_ptr<UIButton>& button,
                           const std::shared_ptr<Platform::RectTransform>& rect) { ShowHint(type, button, rect); });
            }
        }
    };
    subscribe(elementStatsHeroAndBoss_);
    subscribe(elementStatsTotalArmy_);
}

UIPopupBattleReportStats::Mode UIPopupBattleReportStats::ModeOf(const BattleReportSession& session) {
    // The player's side is decided before the battle mode is looked at, so an unsupported mode
    // throws only for the other side.
    if (session.Group == Battle::CharacterGroup::Player) return Mode::Player;
    const BattleMode mode = session.Meta.BattleMode();
    switch (mode) {
        case BattleMode::Campaign: return Mode::Campaign;
        case BattleMode::Missions:
        case BattleMode::MissionsHard: return Mode::Missions;
        case BattleMode::Arena:
        case BattleMode::AutoTest: return Mode::Enemy;
        case BattleMode::HonorHunt:
        case BattleMode::AutoTestBoss: return Mode::Boss;
        case BattleMode::Library: return Mode::Library;
        // Modes without a case, BattleMode::None among them, stop here. A new battle mode that
        // shows this report needs its own case above.
        default:
            throw Ember::ArgumentOutOfRangeException(
                "mode", Ember::Format("Unsupported mode: {0}", std::string(Meta::Modes::NameOfBattleMode(mode))));
    }
}

void UIPopupBattleReportStats::SetContent(const BattleReportSession& session) {
    const Mode mode = ModeOf(session);
    // Every head is set on each call, not just the chosen one, so a column that is filled again
    // with another mode does not keep its old head.
    NodeActivation::SetActive(headPlayer_, mode == Mode::Player);
    NodeActivation::SetActive(headEnemy_, mode == Mode::Enemy);
    NodeActivation::SetActive(headCampaign_, mode == Mode::Campaign);
    NodeActivation::SetActive(headMissions_, mode == Mode::Missions);
    NodeActivation::SetActive(headBoss_, mode == Mode::Boss);
    NodeActivation::SetActive(headLibrary_, mode == Mode::Library);
    // The boss panel stands in for both the hero panel and the army totals; the three are never
    // all on together.
    const bool boss = mode == Mode::Boss;
    NodeActivation::SetActive(panelBoss_, boss);
    NodeActivation::SetActive(panelHero_, !boss);
    NodeActivation::SetActive(panelTotalArmy_, !boss);

    const auto& meta = session.Meta;
    switch (mode) {
        case Mode::Campaign:
            if (auto caption = captionCampaignLevel_.lock()) caption->SetText(std::to_string(meta.CampaignLevel));
            break;
        case Mode::Missions: {
            auto missions = Find<Meta::Managers::Missions2::MissionsManager2>();
            // The level set only supplies the title and the total. Without it the title is empty
            // and the total is 0, so level 7 of a 20-level set reads "7/20" with it and "7/0"
            // without.
            const auto* set = missions ? missions->GetLevelSetConfig(meta.MissionsDifficultyMode) : nullptr;
            if (auto caption = captionMissionsName_.lock()) {
                caption->SetText(set != nullptr && set->Title() ? Localization::Get(*set->Title()) : std::string());
            }
            if (auto caption = captionMissionsLevel_.lock()) {
                caption->SetText(Ember::Format("{0}/{1}", meta.CampaignLevel,
                                               set != nullptr ? set->Levels().Count() : 0));
            }
            break;
        }
        case Mode::Boss: {
            const auto* row = BossRow(meta.BossId.value_or(std::string()));
            // SetBoss runs later and writes the same caption, so this full name stays only when
            // the session has no boss record.
            if (auto caption = captionBossName_.lock()) caption->SetText(row->GetFullName());
            break;
        }
        case Mode::Library:
            if (auto caption = captionLibraryFloorLevel_.lock()) {
                // Floors are counted from zero in the data and from one on screen: FloorLevel 0 is
                // shown as 1.
                caption->SetText(Ember::Format("{0} {1}", Localization::Get("caption_floor"), meta.FloorLevel + 1));
            }
            break;
        case Mode::Player:
        // Both sides share this branch, and the session's group chooses which avatar and which win
        // marker to use.
        case Mode::Enemy: {
            auto avatar = (session.Group == Battle::CharacterGroup::Player ? avatarPlayer_ : avatarEnemy_).lock();
            // Without player data in the meta the avatar is left untouched, but the win marker
            // below is still updated.
            if (avatar && meta.Player) {
                // A side with no avatar keeps the portrait's own look.
                if (meta.Player->AvatarId && !meta.Player->AvatarId->empty()) avatar->SetPortrait(*meta.Player->AvatarId);
                avatar->SetPlayerName(meta.Player->Name.value_or(std::string()));
                avatar->SetCount(meta.Player->Power, true);
            }
            NodeActivation::SetActive(session.Group == Battle::CharacterGroup::Player ? objectPlayerWin_ : objectEnemyWin_,
                                      session.IsWin);
            break;
        }
    }

    const auto* hero = session.GetSpecialReport(Battle::BattleReportUnitType::Hero);
    const auto* bossReport = session.GetSpecialReport(Battle::BattleReportUnitType::Boss);
    // The shared statistics panel is hidden only when the session has neither a hero nor a boss
    // record.
    NodeActivation::SetActive(panelHeroAndBossStats_, hero != nullptr || bossReport != nullptr);
    // SetHero and SetBoss write into the same statistics rows, so their order matters: if a
    // session held both records, the boss's numbers would be the ones left showing.
    SetHero(session);
    SetBoss(session);
    // Stops at the shorter of the two lists. With 5 rows and 7 record types the last two types are
    // not shown; with more rows than types the spare rows keep what they had.
    for (size_t i = 0; i < elementStatsTotalArmy_.size() && i < BattleReportOrderArmy.size(); ++i) {
        if (auto row = elementStatsTotalArmy_[i].lock()) {
            row->SetContent(BattleReportOrderArmy[i], session.GetTotal(BattleReportOrderArmy[i]), i % 2 == 1);
        }
    }
}

// Finds the level for the hero card. Outside auto tests the player's side asks HeroesManager, so
// it shows the level the hero has now and not one stored with the battle; the other cases read the
// session's meta.
int32_t UIPopupBattleReportStats::ExtractHeroLevel(const BattleReportSession& session) const {
    const auto& meta = session.Meta;
    const auto* hero = session.GetSpecialReport(Battle::BattleReportUnitType::Hero);
    // The hero in the formation wins over the plain field: with a formation hero at level 40 and
    // HeroLevel at 35 the result is 40. HeroLevel is used when there is no formation or it has no
    // hero.
    const auto formationLevel = [&meta]() -> int32_t {
        if (meta.PvpFormationSquad && meta.PvpFormationSquad->Hero) return meta.PvpFormationSquad->Hero->Level;
        return meta.HeroLevel;
    };
    // Has to come before the group test, or the player's side of an auto test would show the level
    // from the player's own collection.
    if (IsAutoTest(meta.BattleMode())) return formationLevel();
    if (session.Group == Battle::CharacterGroup::Player) {
        if (hero == nullptr) return -1;
        auto heroes = Find<Meta::Managers::HeroesManager>();
        // The level is -1 when there is no hero record or no manager, and SetHero passes that on
        // to the card as it is.
        return heroes ? heroes->GetLevel(Meta::Managers::HeroesManager::HeroKey(hero->UnitKey)) : -1;
    }
    return formationLevel();
}

// Safe to call with no hero record: it then swaps to the "not available" panel and resets the
// portrait materials, leaving the card and the rows alone.
void UIPopupBattleReportStats::SetHero(const BattleReportSession& session) {
    const auto* hero = session.GetSpecialReport(Battle::BattleReportUnitType::Hero);
    NodeActivation::SetActive(panelHeroAvailable_, hero != nullptr);
    NodeActivation::SetActive(panelHeroNotAvailable_, hero == nullptr);
    if (hero != nullptr) {
        const auto* config = HeroRow(hero->UnitKey);
        // Unlike a missing service or widget, a hero key without a config row is treated as an
        // error and stops the filling of the column.
        if (config == nullptr) throw Ember::ArgumentException("Unknown hero: " + hero->UnitKey);
        if (auto card = heroCard_.lock()) {
            card->SetRarity(config->RarityIdRef());
            // The icon comes from the hero's primary skin; without a skin the card is given a null
            // sprite.
            const auto* skin = config->PrimarySkinIdRef();
            card->SetIcon(LoadSprite(skin != nullptr ? skin->IconRef() : nullptr));
            card->SetFound(true);
            card->SetName(config->Name() ? Localization::Get(*config->Name()) : std::string());
            card->SetLevel(ExtractHeroLevel(session));
        }
        for (size_t i = 0; i < elementStatsHeroAndBoss_.size() && i < BattleReportOrderHeroAndBoss.size(); ++i) {
            if (auto row = elementStatsHeroAndBoss_[i].lock()) {
                row->SetContent(BattleReportOrderHeroAndBoss[i], hero->GetRecord(BattleReportOrderHeroAndBoss[i]),
                                i % 2 == 0);
            }
        }
    }
    // False when there is no hero, so the loop also restores the normal materials after an earlier
    // session in which the hero was killed.
    const bool killed = hero != nullptr && hero->IsKilled;
    for (size_t i = 0; i < heroImages_.size(); ++i) {
        if (auto image = heroImages_[i].lock()) image->SetMaterial(killed ? materialGrayscale_ : defaultMaterials_[i]);
    }
}

// Does nothing without a boss record, which leaves the rows as SetHero filled them. With one, it
// takes over those rows, the boss image and the name caption.
void UIPopupBattleReportStats::SetBoss(const BattleReportSession& session) {
    const auto* boss = session.GetSpecialReport(Battle::BattleReportUnitType::Boss);
    if (boss == nullptr) return;
    const auto* row = BossRow(boss->UnitKey);
    if (auto image = imageBoss_.lock()) image->SetSprite(LoadSprite(row->IconRef()));
    if (auto caption = captionBossName_.lock()) caption->SetText(row->Name() ? Localization::Get(*row->Name()) : std::string());
    for (size_t i = 0; i < elementStatsHeroAndBoss_.size() && i < BattleReportOrderHeroAndBoss.size(); ++i) {
        if (auto element = elementStatsHeroAndBoss_[i].lock()) {
            element->SetContent(BattleReportOrderHeroAndBoss[i], boss->GetRecord(BattleReportOrderHeroAndBoss[i]),
                                i % 2 == 0);
        }
    }
}

void UIPopupBattleReportStats::ShowHint(BattleReportRecordType type, const std::shared_ptr<UIButton>& button,
                                        const std::shared_ptr<Platform::RectTransform>& rect) {
    auto popup = simplePopup_.lock();
    if (!popup) return;
    // The popup is shared by all rows, so the button that opened it is passed again on every call.
    popup->SetOpenButton(button);
    auto styles = Styles();
    popup->SetContent(Localization::Get(styles ? styles->GetLocalization(type) : std::string()));
    popup->SetVisibility(true);
    if (rect && popup->Node() != nullptr) {
        // The offset is in the button's local space and becomes a world position, so it follows
        // the button's scale and rotation. For an unrotated button at (100, 50) with scale 2, an
        // offset of (10, 0) puts the popup at (120, 50).
        const Platform::Vector3 world = rect->Node()->GetTransform().TransformPoint(simplePopupOffset_);
        popup->Node()->GetTransform().SetPosition(world);
    }
}

const Platform::SerializedMembers<UIPopupBattleReportStats>& UIPopupBattleReportStats::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReportStats>;
    using T = UIPopupBattleReportStats;
    static const M members{M::Member<&T::headPlayer_>("_headPlayer"),
                           M::Member<&T::avatarPlayer_>("_avatarPlayer"),
                           M::Member<&T::objectPlayerWin_>("_objectPlayerWin"),
                           M::Member<&T::headEnemy_>("_headEnemy"),
                           M::Member<&T::avatarEnemy_>("_avatarEnemy"),
                           M::Member<&T::objectEnemyWin_>("_objectEnemyWin"),
                           M::Member<&T::headCampaign_>("_headCampaign"),
                           M::Member<&T::captionCampaignLevel_>("_captionCampaignLevel"),
                           M::Member<&T::headLibrary_>("_headLibrary"),
                           M::Member<&T::captionLibraryFloorLevel_>("_captionLibraryFloorLevel"),
                           M::Member<&T::headMissions_>("_headMissions"),
                           M::Member<&T::captionMissionsName_>("_captionMissionsName"),
                           M::Member<&T::captionMissionsLevel_>("_captionMissionsLevel"),
                           M::Member<&T::headBoss_>("_headBoss"),
                           M::Member<&T::imageBoss_>("_imageBoss"),
                           M::Member<&T::captionBossName_>("_captionBossName"),
                           M::Member<&T::panelHero_>("_panelHero"),
                           M::Member<&T::panelHeroAvailable_>("_panelHeroAvailable"),
                           M::Member<&T::panelHeroNotAvailable_>("_panelHeroNotAvailable"),
                           M::Member<&T::heroCard_>("_heroCard"),
                           M::Member<&T::heroImages_>("_heroImages"),
                           M::Member<&T::materialGrayscale_>("_materialGrayscale"),
                           M::Member<&T::panelBoss_>("_panelBoss"),
                           M::Member<&T::panelHeroAndBossStats_>("_panelHeroAndBossStats"),
                           M::Member<&T::panelTotalArmy_>("_panelTotalArmy"),
                           M::Member<&T::elementStatsHeroAndBoss_>("_elementStatsHeroAndBoss"),
                           M::Member<&T::elementStatsTotalArmy_>("_elementStatsTotalArmy"),
                           M::Member<&T::simplePopup_>("_simplePopup"),
                           M::Member<&T::simplePopupOffset_>("_simplePopupOffset")};
    return members;
}

// ---- the statistics popup

UIPopupBattleReport::UIPopupBattleReport() = default;
UIPopupBattleReport::~UIPopupBattleReport() = default;

void UIPopupBattleReport::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonDetails_.lock()) {
        // The handler captures nothing and sends an empty setup, because the details popup fetches
        // the sessions from BattleReportService itself.
        button->OnClick.Subscribe([] {
            UIManager::Instance()->ActivatePopup<UIPopupBattleReportDetails>(
                std::make_shared<UISetupPopupBattleReportDetails>());
        });
    }
}

// The setup object is not read. A side without a session, or a missing service, leaves its column
// as it was, and the result is still true.
bool UIPopupBattleReport::SetContent(UISetupPopupBattleReport&) {
    auto report = Find<BattleReportService>();
    auto* player = report ? report->GetSession(Battle::CharacterGroup::Player) : nullptr;
    auto* enemy = report ? report->GetSession(Battle::CharacterGroup::Enemy) : nullptr;
    if (auto left = left_.lock(); left && player != nullptr) left->SetContent(*player);
    if (auto right = right_.lock(); right && enemy != nullptr) right->SetContent(*enemy);
    return true;
}

const Platform::SerializedMembers<UIPopupBattleReport>& UIPopupBattleReport::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReport>;
    using T = UIPopupBattleReport;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::left_>("_left"),
                           M::Member<&T::right_>("_right"), M::Member<&T::buttonDetails_>("_buttonDetails"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

// ---- details: record buttons and squad cells

UIPopupBattleReportDetailsRecordSelect::UIPopupBattleReportDetailsRecordSelect() = default;
UIPopupBattleReportDetailsRecordSelect::~UIPopupBattleReportDetailsRecordSelect() = default;

void UIPopupBattleReportDetailsRecordSelect::Initialize() {
    // Only announces the choice. The highlight changes when the details popup answers by calling
    // SetSelected on all its buttons.
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnSelect.Raise(recordType_); });
}

// Stores the type for later clicks and gives both icons the same sprite. Without styles both
// receive a null sprite, whereas a column row keeps its old icon.
void UIPopupBattleReportDetailsRecordSelect::SetContent(BattleReportRecordType recordType) {
    recordType_ = recordType;
    auto styles = Styles();
    const auto sprite = styles ? styles->GetSprite(recordType) : nullptr;
    if (auto icon = imageIcon1_.lock()) icon->SetSprite(sprite);
    if (auto icon = imageIcon2_.lock()) icon->SetSprite(sprite);
}

// Raises no event, so SelectRecordType can call it on each button without setting off another
// selection.
void UIPopupBattleReportDetailsRecordSelect::SetSelected(bool isSelected) {
    NodeActivation::SetActive(modeNormal_, !isSelected);
    NodeActivation::SetActive(modeSelected_, isSelected);
}

const Platform::SerializedMembers<UIPopupBattleReportDetailsRecordSelect>&
UIPopupBattleReportDetailsRecordSelect::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReportDetailsRecordSelect>;
    using T = UIPopupBattleReportDetailsRecordSelect;
    static const M members{M::Member<&T::imageIcon1_>("_imageIcon1"), M::Member<&T::imageIcon2_>("_imageIcon2"),
                           M::Member<&T::button_>("_button"), M::Member<&T::modeNormal_>("_modeNormal"),
                           M::Member<&T::modeSelected_>("_modeSelected")};
    return members;
}

UIPopupBattleReportDetailsSquad::UIPopupBattleReportDetailsSquad() = default;
UIPopupBattleReportDetailsSquad::~UIPopupBattleReportDetailsSquad() = default;

void UIPopupBattleReportDetailsSquad::SetContent(const Meta::Army::SquadData& squadData, float value, float percent) {
    // Undoes an earlier SetEmpty, since Refresh reuses the same cells for each side and each
    // statistic.
    NodeActivation::SetActive(modeContent_, true);
    NodeActivation::SetActive(modeNoContent_, false);
    auto cards = Find<Meta::Managers::CardsHelper>();
    // If the squad's unit has no config, the info view keeps its earlier content, while the value,
    // colour and percentage are still updated.
    const auto* unit = cards ? cards->GetUnitConfig(squadData.Name) : nullptr;
    if (auto view = uiSquadInfo_.lock(); view && unit != nullptr) view->SetContent(*unit, squadData.Level, 0);
    if (auto caption = captionValue_.lock()) caption->SetText(ReportCellValueText(value));
    if (auto grade = imageGrade_.lock()) {
        auto styles = Styles();
        // Falls back to opaque white when there are no styles to turn the percentage into a
        // colour.
        grade->SetColor(styles ? styles->GetPercentColor(percent) : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (auto label = percent_.lock()) {
        if (label->Node() != nullptr) Platform::Engine::Current()->SetActive(*label->Node(), showPercents_);
        // Two decimals and no percent sign: a third of the range shows as 33.33. The text is left
        // alone while the label is switched off.
        if (showPercents_) label->SetText(Ember::Format("{0:F2}", static_cast<double>(percent)));
    }
}

// Keeps the cell itself visible and only swaps its inner nodes; Refresh hides cells that lie
// outside the field through SetVisibility.
void UIPopupBattleReportDetailsSquad::SetEmpty() {
    NodeActivation::SetActive(modeContent_, false);
    NodeActivation::SetActive(modeNoContent_, true);
}

const Platform::SerializedMembers<UIPopupBattleReportDetailsSquad>& UIPopupBattleReportDetailsSquad::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReportDetailsSquad>;
    using T = UIPopupBattleReportDetailsSquad;
    static const M members{M::Member<&T::uiSquadInfo_>("_uiSquadInfo"), M::Member<&T::imageGrade_>("_imageGrade"),
                           M::Member<&T::captionValue_>("_captionValue"), M::Member<&T::percent_>("_percent"),
                           M::Member<&T::modeContent_>("_modeContent"), M::Member<&T::modeNoContent_>("_modeNoContent"),
                           M::Member<&T::showPercents_>("_showPercents")};
    return members;
}

// ---- the details popup

const UIPopupBattleReportDetails::AvailableTypesMap& UIPopupBattleReportDetails::AvailableTypes() {
    // Built once by a lambda that is called on the spot. The number of entries, five, must equal
    // the number of buttons in the popup, because SetupButtons throws otherwise; a new statistic
    // therefore needs a button as well as a line here.
    static const AvailableTypesMap types = [] {
        AvailableTypesMap map;
        map.Add(BattleReportRecordType::DamageDealt, "caption_report_damage_dealt");
        map.Add(BattleReportRecordType::DamageReceived, "caption_report_damage_received");
        map.Add(BattleReportRecordType::IncomingHeal, "caption_report_damage_incoming_heal");
        map.Add(BattleReportRecordType::IncomingControlTime, "caption_report_damage_incoming_control");
        map.Add(BattleReportRecordType::Lifetime, "caption_report_damage_lifetime");
        return map;
    }();
    return types;
}

UIPopupBattleReportDetails::UIPopupBattleReportDetails() = default;
UIPopupBattleReportDetails::~UIPopupBattleReportDetails() = default;

void UIPopupBattleReportDetails::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto popup = popupHint_.lock()) {
        popup->SetVisibility(false);
        // The hint popup has a single fixed opener, so the button is set once here and not at each
        // click as in the columns.
        popup->SetOpenButton(buttonShowHint_.lock());
    }
    if (auto button = buttonShowHint_.lock()) {
        button->OnClick.Subscribe([this] {
            if (auto popup = popupHint_.lock()) popup->SetVisibility(true);
        });
    }
    // The tabs pass 0 for the player and 1 for the enemy, the same numbers that Refresh uses to
    // pick a session.
    if (auto button = buttonTabYou_.lock()) button->OnClick.Subscribe([this] { SelectGroup(0); });
    if (auto button = buttonTabEnemy_.lock()) button->OnClick.Subscribe([this] { SelectGroup(1); });
}

// Loads the sessions first, then prepares the buttons and layout, and selects last, because the
// selections already draw the grid from the stored sessions.
bool UIPopupBattleReportDetails::SetContent(UISetupPopupBattleReportDetails&) {
    auto report = Find<BattleReportService>();
    // The pointers are not owned and are kept until the next SetContent, as each tab or record
    // click reads through them again.
    playerSession_ = report ? report->GetSession(Battle::CharacterGroup::Player) : nullptr;
    enemySession_ = report ? report->GetSession(Battle::CharacterGroup::Enemy) : nullptr;
    SetupButtons();
    const BattleMode enemyMode = enemySession_ != nullptr ? enemySession_->Meta.BattleMode() : BattleMode::None;
    // The tabs exist only in the Selection layout, so in modes other than Arena and AutoTest, or
    // without an enemy session, the popup stays on the player's grid.
    SetLayout(enemyMode == BattleMode::AutoTest || enemyMode == BattleMode::Arena ? LayoutMode::Selection
                                                                                   : LayoutMode::Simple);
    // Both calls end in Refresh. The first still draws with the previous record type; the second
    // settles the popup on the player's damage dealt, whatever was chosen when it was last open.
    SelectGroup(0);
    SelectRecordType(BattleReportRecordType::DamageDealt);
    return true;
}

void UIPopupBattleReportDetails::SetupButtons() {
    const auto& types = AvailableTypes();
    // The buttons are matched to the record types by position, so a different count would leave a
    // type without a button or a button without a type.
    if (buttons_.size() != static_cast<size_t>(types.Count())) throw Ember::GameDesignException("Invalid buttons count!");
    size_t i = 0;
    for (const auto& [type, key] : types) {
        if (auto button = buttons_[i].lock()) {
            button->SetContent(type);
            // The content is set at each opening but the subscription is made once. Without the
            // flag, a tap after the third opening would run SelectRecordType three times.
            if (!buttonsWired_) button->OnSelect.Subscribe([this](BattleReportRecordType selected) { SelectRecordType(selected); });
        }
        // Advances for a missing button too, so the later buttons keep their own types.
        ++i;
    }
    // Set after the loop, so that the first pass wires every button and not just the first.
    buttonsWired_ = true;
}

void UIPopupBattleReportDetails::SetLayout(LayoutMode layoutMode) {
    // Changes only the vertical position and keeps the current x, so the horizontal placement set
    // in the scene survives a layout switch. The size helper below treats width the same way.
    const auto place = [](const std::weak_ptr<Platform::RectTransform>& weak, float y) {
        if (auto rect = weak.lock()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    const auto size = [](const std::weak_ptr<Platform::RectTransform>& weak, float height) {
        if (auto rect = weak.lock()) rect->SetSizeDelta({rect->SizeDelta().x, height});
    };
    switch (layoutMode) {
        case LayoutMode::Selection:
            NodeActivation::SetActive(objectTabs_, true);
            place(transformGrid_, positionGridSelection_);
            place(transformScrollContainer_, positionScrollRectSelection_);
            size(transformScrollContainer_, sizeDeltaScrollRectSelection_);
            // Each case returns, so the throw after the switch is reached only by a value that
            // matches neither layout.
            return;
        case LayoutMode::Simple:
            NodeActivation::SetActive(objectTabs_, false);
            place(transformGrid_, positionGridSimple_);
            place(transformScrollContainer_, positionScrollRectSimple_);
            size(transformScrollContainer_, sizeDeltaScrollRectSimple_);
            return;
    }
    throw Ember::ArgumentOutOfRangeException("layoutMode");
}

// Updates both toggles and redraws, keeping the chosen record type, so the same statistic can be
// compared between the two sides.
void UIPopupBattleReportDetails::SelectGroup(int32_t group) {
    selectedGroup_ = group;
    if (auto toggle = buttonTabToggleYou_.lock()) toggle->SetState(group == 0);
    if (auto toggle = buttonTabToggleEnemy_.lock()) toggle->SetState(group == 1);
    Refresh();
}

void UIPopupBattleReportDetails::SelectRecordType(BattleReportRecordType recordType) {
    selectedRecordType_ = recordType;
    const auto& types = AvailableTypes();
    if (auto caption = captionSelectedRecord_.lock()) {
        // A type outside the map clears the caption instead of failing, and the grid is still
        // drawn for it.
        caption->SetText(types.ContainsKey(recordType) ? Localization::Get(types.Item(recordType)) : std::string());
    }
    for (const auto& weak : buttons_) {
        // The comparison runs over all buttons, so the earlier highlight goes off in the same pass
        // that turns the new one on.
        if (auto button = weak.lock()) button->SetSelected(button->RecordType() == recordType);
    }
    Refresh();
}

// Rebuilds the whole grid for the chosen side and statistic: read the field size, collect the
// squads, match the session's records to them by id, find the value range, then fill, empty or
// hide each cell. With no session it still runs and shows an empty field.
void UIPopupBattleReportDetails::Refresh() {
    const BattleReportSession* session = selectedGroup_ == 0 ? playerSession_ : enemySession_;
    auto cells = Find<Meta::Managers::CellManager>();
    // The full grid is the fallback when there is no CellManager to give the size of the current
    // battlefield.
    int32_t columns = MaxGridSize;
    int32_t rows = MaxGridSize;
    if (cells) {
        const auto size = cells->GetCurrentBattlefieldSize();
        columns = size.Size().x;
        rows = size.Size().y;
    }
    if (auto grid = grid_.lock()) grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    // Columns are shown around the middle column, 3. A field 5 wide gives half = 2 and columns 1
    // to 5; one 7 wide gives half = 3 and columns 0 to 6.
    const int32_t half = columns / 2;
    const auto visibleColumn = [half](int32_t j) { return j >= 3 - half && j <= 3 + half; };

    // The squads the records name: the meta's formation on the enemy side and in the auto
    // tests, else the player's battlefield squads.
    std::vector<Meta::Army::SquadData> squads;
    if (session != nullptr) {
        const bool fromFormation =
            session->Group == Battle::CharacterGroup::Enemy || IsAutoTest(session->Meta.BattleMode());
        if (fromFormation) {
            // Without a formation the squad list stays empty, so no record finds a match and the
            // grid shows no values.
            if (session->Meta.PvpFormationSquad) squads = session->Meta.PvpFormationSquad->Squads;
        } else if (auto manager = Find<Meta::Managers::SquadsManager>()) {
            for (const auto& squad : manager->BattlefieldSquads()) {
                // Copies the squad data, skipping empty entries, so both sources give the same
                // kind of list for the lookup below.
                if (squad) squads.push_back(*squad);
            }
        }
    }
    // Keyed by field position, which is the same number as the cell index computed in the drawing
    // loop.
    std::map<int32_t, SessionRecordData> records;
    if (session != nullptr) {
        auto raw = session->EnumerateRawData();
        while (raw.MoveNext()) {
            const auto* record = raw.Current();
            const auto squad = std::find_if(squads.begin(), squads.end(),
                                            [record](const auto& s) { return s.Id == record->SquadId; });
            // Records whose id matches none of the squads have no place on the grid; they are left
            // out and do not affect the range either.
            if (squad == squads.end()) continue;
            // emplace does not overwrite, so if two records land on one position the first one
            // stays.
            records.emplace(squad->FieldPosition, SessionRecordData{record->GetRecord(selectedRecordType_), *squad});
        }
    }
    float max = 0.0f;
    float min = 0.0f;
    if (!records.empty()) {
        // The range starts from a real record and not from zero. For values 50 and 80 the minimum
        // is then 50; starting at zero would make it 0 and grade the weakest squad at 62.5 instead
        // of 0.
        max = min = records.begin()->second.RecordValue;
        for (const auto& [index, data] : records) {
            max = std::max(max, data.RecordValue);
            min = std::min(min, data.RecordValue);
        }
    }
    for (int32_t i = 0; i < MaxGridSize; ++i) {
        for (int32_t j = 0; j < MaxGridSize; ++j) {
            // Cells are numbered by the full grid width, not by the current number of columns, so
            // an index means the same place on every battlefield. With a MaxGridSize of 7, row 2
            // and column 3 give cell 17.
            const int32_t index = i * MaxGridSize + j;
            // A popup with fewer cells than the full grid is accepted; positions past the end are
            // not drawn.
            if (index >= static_cast<int32_t>(squads_.size())) continue;
            auto cell = squads_[static_cast<size_t>(index)].lock();
            if (!cell) continue;
            const auto record = records.find(index);
            // Rows beyond the battlefield are hidden even if they hold a record. A column outside
            // the visible span is hidden only where it is empty, so a squad standing there is
            // still shown.
            if (i >= rows || (record == records.end() && !visibleColumn(j))) {
                cell->SetVisibility(false);
                continue;
            }
            cell->SetVisibility(true);
            if (record == records.end()) {
                cell->SetEmpty();
                continue;
            }
            const float value = record->second.RecordValue;
            // Places the value between the lowest and the highest: with 50 and 200, a value of 125
            // gives 75 / 150 * 100 = 50. When the two are closer than 0.01, as with a single
            // squad, every cell gets 100, which also avoids dividing by zero.
            const float percent = std::fabs(max - min) < 0.01f ? 100.0f : (value - min) / (max - min) * 100.0f;
            cell->SetContent(record->second.SquadData, value, percent);
        }
    }
}

const Platform::SerializedMembers<UIPopupBattleReportDetails>& UIPopupBattleReportDetails::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleReportDetails>;
    using T = UIPopupBattleReportDetails;
    // Names both the popup's own widgets and the positions and sizes that SetLayout applies, so
    // the two layouts are tuned in the serialized data and not in code.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonShowHint_>("_buttonShowHint"),
                           M::Member<&T::popupHint_>("_popupHint"),
                           M::Member<&T::buttons_>("_buttons"),
                           M::Member<&T::buttonTabYou_>("_buttonTabYou"),
                           M::Member<&T::buttonTabToggleYou_>("_buttonTabToggleYou"),
                           M::Member<&T::buttonTabEnemy_>("_buttonTabEnemy"),
                           M::Member<&T::buttonTabToggleEnemy_>("_buttonTabToggleEnemy"),
                           M::Member<&T::captionSelectedRecord_>("_captionSelectedRecord"),
                           M::Member<&T::objectTabs_>("_objectTabs"),
                           M::Member<&T::transformGrid_>("_transformGrid"),
                           M::Member<&T::positionGridSimple_>("_positionGridSimple"),
                           M::Member<&T::positionGridSelection_>("_positionGridSelection"),
                           M::Member<&T::transformScrollContainer_>("_transformScrollContainer"),
                           M::Member<&T::positionScrollRectSimple_>("_positionScrollRectSimple"),
                           M::Member<&T::sizeDeltaScrollRectSimple_>("_sizeDeltaScrollRectSimple"),
                           M::Member<&T::positionScrollRectSelection_>("_positionScrollRectSelection"),
                           M::Member<&T::sizeDeltaScrollRectSelection_>("_sizeDeltaScrollRectSelection"),
                           M::Member<&T::grid_>("_grid"),
                           M::Member<&T::squads_>("_squads")};
    return members;
}

// Registers the two popups together with the widgets they contain. Each popup is registered both
// as a resource type and as an overlay, and each has a matching setup class, so a new popup here
// needs three entries.
void RegisterBattleReportPopupTypes() {
    using Platform::ResourceTypes;
    // The hint popup used by the columns and by the details view is registered here along with
    // them.
    ResourceTypes::Register<UISimplePopup>();
    ResourceTypes::Register<UIPopupBattleReportStatsElement>();
    ResourceTypes::Register<UIPopupBattleReportStats>();
    ResourceTypes::Register<UIPopupBattleReport>();
    ResourceTypes::Register<UIPopupBattleReportDetailsRecordSelect>();
    ResourceTypes::Register<UIPopupBattleReportDetailsSquad>();
    ResourceTypes::Register<UIPopupBattleReportDetails>();
    UIManager::RegisterOverlayClass<UIPopupBattleReport>();
    UIManager::RegisterOverlayClass<UIPopupBattleReportDetails>();
    UIManager::RegisterSetupClass<UISetupPopupBattleReport>();
    UIManager::RegisterSetupClass<UISetupPopupBattleReportDetails>();
}

}  // namespace Client
