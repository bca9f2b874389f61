// The chat's response reader goes before the UI settings: both name an EnumNames.
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/NetClanChatPvpFormationSquadParser.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/net/ClanExceptions.h"

#include "client/ui/army/UIWindowFormationSharing.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Utf8.h"
#include "battle/setup/CellManager.h"
#include "battle/world/IBattleService.h"
#include "client/battle/camera/CameraProportionalAspectFov.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/CameraTarget.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UIPopupFormations.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/ui/framework/UIArmyIndicators.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHeroHealthBarView.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

using Meta::Modes::BattleMode;
using Model::Configs::IConfigManager;

// Created on the first call and shared afterwards, so no logger is needed during static
// initialisation.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIWindowFormationSharing");
    return logger;
}

// Needs a registered config manager, because the result is dereferenced at once.
IConfigManager& Configs() { return *ServiceLocator::Instance().GetInstance<IConfigManager>(); }

Platform::Vector3 ToVector(const FixMath::F64Vec3& v) { return {v.X().Float(), v.Y().Float(), v.Z().Float()}; }

// Display views have no battle unit: their attack views only go back to their rest state.
void ResetAttackViews(Platform::SceneNode& node) {
    // Depth-first walk: the components of this node first, then those of its children. The cast
    // picks out attack views, including derived ones, and passes over other components.
    for (const auto& component : node.Components()) {
        if (auto* attack = dynamic_cast<AttackEffectView*>(component.get()))
            attack->ResetView();
    }
    for (const auto& child : node.Children())
        ResetAttackViews(*child);
}

// Overwrites rotation as well as position, so nothing of an earlier pose stays on the view.
void Place(UnitView& view, Platform::Vector3 position) {
    auto& transform = view.Node()->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(Platform::Quaternion::Identity());
}

void SetActive(const std::vector<Platform::NodeHandle>& objects, bool active) {
    for (const auto& object : objects)
        NodeActivation::SetActive(object, active);
}

// Folds a missing table and an unknown key into the same null, which leaves callers a single check
// before they fall back to a default or skip the entry.
template <class TRow>
TRow* Row(const Model::Configs::ConfigTable<TRow>* table, const std::string& key) {
    TRow* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row))
        return nullptr;
    return row;
}

// As the input field counts its limit.
int32_t GlyphCount(std::string_view text) {
    int32_t count = 0;
    // Counts code points, not bytes. "é!" is three bytes: i goes 0, 2, 3 while count reaches 2, so
    // the caption would read 2/150.
    for (size_t i = 0; i < text.size(); ++count) {
        char32_t cp = 0;
        size_t length = 1;
        // A byte that can't be decoded counts as one glyph and moves on by one byte. Without a
        // step of at least one the loop would not end on malformed text.
        if (!Ember::DecodeUtf8(text, i, cp, length) || length == 0)
            length = 1;
        i += length;
    }
    return count;
}

// The chat's answer for a post that did not go out.
std::string ShareFailureHint(std::exception_ptr error) {
    // Rethrowing is how the type behind an exception_ptr is found. The pointer must not be null;
    // ShareAsync calls this only with a stored failure.
    try {
        std::rethrow_exception(error);
    } catch (const ClanChatFormationException& e) {
        // Other chat error codes leave the handler without a return and get the general caption at
        // the end, as do exceptions of other types.
        if (e.Code() == ClanChatFormationErrorCode::CooldownTill)
            return "caption_chat_cooldown";
    } catch (...) {
    }
    return "caption_internal_error";
}

// Looks up the clan, posts, then closes the window. The strings and the token are taken by value
// because the coroutine can outlive the ShareClick call that started it, and the weak pointer lets
// the window be destroyed while the request runs.
Tasks::Task<void> ShareAsync(std::weak_ptr<UIWindowFormationSharing> window, std::string description,
                             std::string formation, Tasks::CancellationToken token) {
    auto& locator = ServiceLocator::Instance();
    // Kept rather than handled in the catch block, so that the cancellation check below comes
    // before any log entry or hint.
    std::exception_ptr failure;
    try {
        const std::string clanId = co_await locator.GetInstance<ClanMyClanService>()->GetMyClan();
        // The window may have been hidden while the clan was fetched. Stopping here means nothing
        // is posted; once SendFormationAsync has been started, this code uses cancellation only to
        // suppress the hint and the close.
        if (token.IsCancellationRequested())
            co_return;
        co_await locator.GetInstance<ClanChatMessageService>()->SendFormationAsync(clanId, std::move(description),
                                                                                  std::move(formation));
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.IsCancellationRequested())
        co_return;
    if (failure) {
        Logger()->Error(failure, "Formation share failed");
        UIManager::Instance()->ShowHint(Localization::Get(ShareFailureHint(failure)));
    }
    // Reached after success and after a reported failure alike, so both close the window if it
    // still exists.
    if (auto shown = window.lock())
        shown->Close();
}

}  // namespace

UISetupWindowFormationSharing::UISetupWindowFormationSharing() = default;

// The number of strings selects the mode: one string means share mode, and the sharer and
// description stay empty.
UISetupWindowFormationSharing::UISetupWindowFormationSharing(Meta::Modes::PvpFormationSquad formation,
                                                             std::string formationName)
    : Formation(std::move(formation)), Mode(FormationSharingMode::Share), FormationName(std::move(formationName)) {}

// Two strings mean view mode. They have the same type, so swapped arguments would compile: the
// sharer comes first, the description second.
UISetupWindowFormationSharing::UISetupWindowFormationSharing(Meta::Modes::PvpFormationSquad formation,
                                                             std::string formationSharedBy,
                                                             std::string formationDescription)
    : Formation(std::move(formation)),
      Mode(FormationSharingMode::View),
      FormationDescription(std::move(formationDescription)),
      FormationSharedBy(std::move(formationSharedBy)) {}

UISetupWindowFormationSharing::~UISetupWindowFormationSharing() = default;

UIWindowFormationSharing::UIWindowFormationSharing() = default;

// Covers a window destroyed with a request still running. After TearDown the optional is already
// empty and nothing is left to cancel.
UIWindowFormationSharing::~UIWindowFormationSharing() {
    if (shareRequest_)
        shareRequest_->Cancel();
}

const Platform::SerializedMembers<UIWindowFormationSharing>& UIWindowFormationSharing::Serialized() {
    using T = UIWindowFormationSharing;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The strings are the serialized names of the members, so they
    // have to stay in step with the layout data even if a C++ member is renamed.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::modeShare_>("_modeShare"),
                           M::Member<&T::modeView_>("_modeView"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonClose3_>("_buttonClose3"),
                           M::Member<&T::captionFormationHeader_>("_captionFormationHeader"),
                           M::Member<&T::captionFormationDescription_>("_captionFormationDescription"),
                           M::Member<&T::buttonFormation_>("_buttonFormation"),
                           M::Member<&T::buttonEye_>("_buttonEye"),
                           M::Member<&T::buttonShare_>("_buttonShare"),
                           M::Member<&T::buttonAvailabilityController_>("_buttonAvailabilityController"),
                           M::Member<&T::uiArmyPowerInfoView_>("_uiArmyPowerInfoView"),
                           M::Member<&T::inputFieldDescription_>("_inputFieldDescription"),
                           M::Member<&T::captionInputSymbolsCount_>("_captionInputSymbolsCount"),
                           M::Member<&T::cameraSettings_>("_cameraSettings"),
                           M::Member<&T::cameraSettingsBoss_>("_cameraSettingsBoss"),
                           M::Member<&T::templateArmyCell_>("_templateArmyCell"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::uiHeroHealthBarView_>("_uiHeroHealthBarView"),
                           M::Member<&T::referenceFov_>("_referenceFov"),
                           M::Member<&T::referenceAspect_>("_referenceAspect"),
                           M::Member<&T::minAspect_>("_minAspect"),
                           M::Member<&T::maxAspect_>("_maxAspect")};
    return members;
}

float UIWindowFormationSharing::FieldOfView(int32_t width, int32_t height, float referenceFov, float referenceAspect,
                                            float minFov, float maxFov) {
    // A screen without a size has no aspect ratio to scale by, so the lower bound is used and the
    // calculator is not called.
    if (width <= 0 || height <= 0)
        return minFov;
    // std::clamp requires minFov to be no greater than maxFov. With bounds 50 and 70, a computed
    // 82 becomes 70, a computed 44 becomes 50 and 61 stays.
    return std::clamp(ProportionalAspectCalculator::GetFov(width, height, referenceFov, referenceAspect), minFov,
                      maxFov);
}

// ---- creation

void UIWindowFormationSharing::Initialize() {
    UIWindowBase<UISetupWindowFormationSharing>::Initialize();
    // Layout parts are weak references and are locked before use, so a layout that lacks one of
    // them still initialises; it just has no handler for that part.
    for (const auto* weak : {&buttonClose2_, &buttonClose3_}) {
        if (auto button = weak->lock())
            button->OnClick.Subscribe([this] { Close(); });
    }
    if (auto button = buttonShare_.lock()) {
        button->OnClick.Subscribe([this] { ShareClick(); });
        // A locked click gets a hint and does not reach ShareClick. OnDescriptionChanged drives
        // the availability controller from whether there is any text.
        button->OnLockedClick.Subscribe(
            [] { UIManager::Instance()->ShowHint(Localization::Get("caption_formation_share_empty")); });
    }
    if (auto button = buttonFormation_.lock())
        button->OnClick.Subscribe([this] { FormationClick(); });
    if (auto eye = buttonEye_.lock()) {
        eye->Changed.Subscribe([this] { EyeClick(); });
        // The handler is already subscribed at this point. Setting the state without notifying
        // keeps EyeClick, and the hint it shows, from running while the window is being created.
        eye->SetStateWithoutNotify(true);
    }
    if (auto input = inputFieldDescription_.lock()) {
        // The same constant is the second number in the counter caption, so the limit and the
        // display agree.
        input->SetCharacterLimit(MaxSymbolsCount);
        input->OnValueChanged.Subscribe([this](const std::string& text) { OnDescriptionChanged(text); });
    }
}

// The order matters: SetScenery settles prevBattleMode_, and SetSquads and SetHero use it to find
// the location whose coordinates they place views in.
bool UIWindowFormationSharing::SetContent(UISetupWindowFormationSharing& setup) {
    // The window keeps its own copy, so later handlers such as ShareClick don't depend on the
    // lifetime of the caller's setup.
    content_ = std::make_shared<UISetupWindowFormationSharing>(setup);
    // Must be cleared before SetScenery. The location callback checks this flag, so a window that
    // had been closed before would otherwise skip its camera and cell setup.
    closed_ = false;
    // The label pool is made once and reused when content is set again; ClearContent returns the
    // labels to it.
    if (!labels_)
        labels_ = std::make_unique<ComponentObjectPoolSceneNode<UIArmyCell>>(templateArmyCell_, root_.Get());
    SetModes();
    SetScenery();
    SetSquads();
    SetHero();
    SetPower();
    if (auto input = inputFieldDescription_.lock())
        input->SetText(std::string());
    // Called directly so that the counter reads 0/150 and sharing is unavailable from the start,
    // whether or not SetText raises a change event.
    OnDescriptionChanged(std::string());
    SetHeader();
    return true;
}

// Swaps the formation without switching the battle location again. ClearContent has to come before
// SetSquads, which appends to units_ and would otherwise leave the old squads standing among the
// new ones.
void UIWindowFormationSharing::RefreshContent(UISetupWindowFormationSharing& setup) {
    content_ = std::make_shared<UISetupWindowFormationSharing>(setup);
    ClearContent();
    SetModes();
    SetSquads();
    SetHero();
    SetPower();
}

void UIWindowFormationSharing::SetModes() {
    // The two groups get opposite states; a mode other than Share counts as viewing.
    const bool share = content_->Mode == Mode::Share;
    SetActive(modeShare_, share);
    SetActive(modeView_, !share);
}

// ---- scenery and cells

void UIWindowFormationSharing::SetScenery() {
    auto& locator = ServiceLocator::Instance();
    auto battle = FindService<Battle::IBattleService>(locator);
    if (battle)
        battle->FreeResources();
    // No battle service and no current battle both end as None, and None becomes Campaign. There
    // is then a concrete mode to look a location up by, and Close uses the same value to
    // deactivate that location.
    prevBattleMode_ = battle ? battle->CurrentBattleMode() : BattleMode::None;
    if (prevBattleMode_ == BattleMode::None)
        prevBattleMode_ = BattleMode::Campaign;
    ++locationSwitches_;
    auto locations = FindService<LocationManager>(locator);
    // Without a location manager there is no switch to wait for, so the step that would follow it
    // runs directly.
    if (!locations) {
        OnLocationSwitched();
        return;
    }
    // The switch calls back before it returns; the flag keeps a closed window out of it.
    locations->SwitchLocation(prevBattleMode_, [this] {
        if (!closed_)
            OnLocationSwitched();
    });
}

void UIWindowFormationSharing::OnLocationSwitched() {
    auto screens = GameScreenSwitch::Current();
    // Read before the switch to Empty, otherwise Empty would be remembered and view mode would
    // return to it on Close.
    prevScreen_ = screens->CurrentScreen();
    screens->SwitchScreen(ScreenIdentifier::Empty);
    if (MainCameraController::HasInstance()) {
        auto camera = MainCameraController::Instance();
        // Saved before SetFov below replaces it; ClearContent puts this value back.
        prevFov_ = camera->Fov();
        // The mode found in SetScenery decides the camera: boss modes have their own targets. If
        // the chosen settings are missing, the camera keeps the targets it has.
        const auto& settings = Meta::Modes::IsBoss(prevBattleMode_) ? cameraSettingsBoss_ : cameraSettings_;
        if (settings)
            camera->SetCameraTargets(settings);
        camera->SetCameraLerpTarget(CameraTarget::Inventory);
        // Despite their names, minAspect_ and maxAspect_ are passed as the bounds of the field of
        // view, 50 and 70 by default, not as aspect ratios.
        camera->SetFov(FieldOfView(Platform::Screen::Width(), Platform::Screen::Height(), referenceFov_,
                                   referenceAspect_, minAspect_, maxAspect_));
    }
    sceneryShown_ = true;
    SetCells();
}

void UIWindowFormationSharing::SetCells() {
    auto& locator = ServiceLocator::Instance();
    if (auto cells = FindService<CellVisualizer>(locator)) {
        auto locations = FindService<LocationManager>(locator);
        cells->SetupArmyCellViewsCosmetic(locations ? &locations->GetCachedLocation(prevBattleMode_) : nullptr, true);
    }
    if (auto points = FindService<Gameplay::HeroPointsManager>(locator)) {
        // The hero points are shown but disabled while the window is open. Close enables them
        // again, so the two calls belong together.
        points->SetShowPoints(true);
        points->SetPointsEnabled(false);
        points->EnsureHeroPoints(false);
    }
}

// ---- squads, hero, power

std::shared_ptr<UIArmyCell> UIWindowFormationSharing::TakeLabel() { return labels_ ? labels_->Get() : nullptr; }

// Resolves each squad to a troop row, creates one view per position of the troop's cell pattern
// and adds a label over the cell. Every squad ends as an entry in units_, even if no view or label
// could be made for it.
void UIWindowFormationSharing::SetSquads() {
    auto& configs = Configs();
    const auto* constants = configs.PvpConstants();
    const Model::Configs::TroopsConfig* defaultTroop = constants != nullptr ? constants->MissingTroopIdRef() : nullptr;
    // Checked before anything is built: the loop relies on this row whenever a squad names an
    // unknown troop.
    if (defaultTroop == nullptr)
        throw Ember::ArgumentException("Default troop is invalid");
    auto& locator = ServiceLocator::Instance();
    auto factory = FindService<TroopViewFactory>(locator);
    auto cellManager = FindService<Gameplay::Army::CellManager>(locator);
    auto locations = FindService<LocationManager>(locator);
    AbstractBattleTypeLocation* location = locations ? &locations->GetCachedLocation(prevBattleMode_) : nullptr;
    const auto patterns = TroopSquadCellPatternStorage::Instance();

    for (const auto& squad : content_->Formation.Squads) {
        const Model::Configs::TroopsConfig* troop = Row(configs.TroopsTable(), squad.Name);
        if (troop == nullptr) {
            Logger()->Error("Not found: " + squad.Name + ". Replaced with " + defaultTroop->Name().value_or(defaultTroop->Key()));
            // The substitute takes over the squad's level and field position, so the formation
            // keeps its shape. SetPower still searches by the original name.
            troop = defaultTroop;
        }
        FormationSharingUnit unit;
        unit.Template = troop->PlayerTemplateRef();
        const Platform::Vector3 centre =
            cellManager ? ToVector(cellManager->GetCellCenterPosition(Battle::CharacterGroup::Player, squad.FieldPosition))
                        : Platform::Vector3{};
        // Without a factory or a template no bodies are created, but the label below is still set
        // up.
        if (factory && unit.Template != nullptr) {
            // Cell centre expressed as an offset in the location's own terms. Pattern positions
            // are added to it before the sum is turned into a world position.
            const Platform::Vector3 offset =
                location ? location->GetOffset(Battle::CharacterGroup::Player, centre) : centre;
            // Uses the key of the resolved troop rather than squad.Name, so a substituted troop
            // gets its own cell pattern.
            Meta::Army::SquadData shown(squad.Id, troop->Key(), squad.Level, squad.FieldPosition);
            const auto positions = patterns ? patterns->GetLocalUnitPositions(shown, configs)
                                            : std::span<const FixMath::F64Vec3>();
            for (const auto& local : positions) {
                auto view = factory->CreateView(*unit.Template);
                // Skipping nulls keeps UnitViews free of them, which ClearContent counts on when
                // it hands the views back.
                if (!view)
                    continue;
                ResetAttackViews(*view->Node());
                // With an offset of (2, 0, 3) and a local position of (0.5, 0, -0.5) the unit
                // stands at (2.5, 0, 2.5), which the location then converts to world space.
                const Platform::Vector3 at = offset + ToVector(local);
                Place(*view, location ? location->GetWorldPosition(Battle::CharacterGroup::Player, at) : at);
                unit.UnitViews.push_back(std::move(view));
            }
        }
        if (auto label = TakeLabel()) {
            label->SetContent(squad.Level, troop->RarityIdRef(), false);
            label->SetWatchPosition(centre);
            // Follows the current state of the eye, so labels rebuilt by RefreshContent stay
            // hidden if the player had hidden them. A missing toggle counts as on.
            label->SetVisibility(buttonEye_.lock() ? buttonEye_.lock()->IsOn() : true);
            unit.UnitUI = std::move(label);
        }
        units_.push_back(std::move(unit));
    }
}

// Places the formation's hero, if it has one, and points the health bar at it. Returning early
// leaves hero_ empty.
void UIWindowFormationSharing::SetHero() {
    const auto& hero = content_->Formation.Hero;
    if (!hero)
        return;
    auto& configs = Configs();
    const Model::Configs::HeroConfig* row = Row(configs.HeroTable(), hero->Name);
    // Unlike troops, an unknown hero has no substitute: it is logged and left out.
    if (row == nullptr) {
        Logger()->Error("Not found: " + hero->Name);
        return;
    }
    const Model::Configs::HeroSkinConfig* skin = nullptr;
    if (const auto& skins = content_->Formation.Skins) {
        std::string skinKey;
        if (skins->TryGetValue(hero->Name, skinKey))
            skin = Row(configs.HeroSkinTable(), skinKey);
    }
    // Reached with null in three cases: the formation carries no skins, it has none for this hero,
    // or the skin key is not in the table. The hero's primary skin covers all of them.
    if (skin == nullptr)
        skin = row->PrimarySkinIdRef();
    FormationSharingUnit unit;
    unit.Template = skin != nullptr ? skin->BattleTemplateRef() : nullptr;
    auto& locator = ServiceLocator::Instance();
    auto factory = FindService<HeroViewFactory>(locator);
    std::shared_ptr<UnitView> view = factory && unit.Template != nullptr ? factory->CreateView(*unit.Template) : nullptr;
    if (view) {
        ResetAttackViews(*view->Node());
        auto points = FindService<Gameplay::HeroPointsManager>(locator);
        auto locations = FindService<LocationManager>(locator);
        const Platform::Vector3 offset =
            points ? points->GetHeroPointBattlefieldOffset(hero->FieldPosition, Battle::CharacterGroup::Player)
                   : Platform::Vector3{};
        Place(*view, locations ? locations->GetCachedLocation(prevBattleMode_).GetWorldPosition(
                                     Battle::CharacterGroup::Player, offset)
                               : offset);
        // Copied, not moved: the health bar below still needs the view to follow.
        unit.UnitViews.push_back(view);
    }
    if (auto bar = uiHeroHealthBarView_.lock()) {
        // The bar is drawn full, since a displayed hero has no battle health. The level is shown
        // even if no view could be created, in which case there is nothing to follow.
        bar->SetContent(1.0f, std::to_string(hero->Level));
        bar->SetWatchTransform(view ? view->Node() : nullptr);
    }
    hero_ = std::move(unit);
}

void UIWindowFormationSharing::SetPower() {
    auto& configs = Configs();
    // Summed in 64 bits, so adding many 32-bit powers can't overflow before the clamp at the end.
    int64_t power = 0;
    const auto* troopLevels = configs.TroopsLevelTable();
    for (const auto& squad : content_->Formation.Squads) {
        const Model::Configs::TroopsLevelConfig* found = nullptr;
        if (troopLevels != nullptr) {
            // Rows are matched on troop and level together, so the table is scanned rather than
            // looked up by key. The first match wins.
            for (const auto& [key, level] : *troopLevels) {
                if (level != nullptr && level->TroopId() == squad.Name && level->Level() == squad.Level) {
                    found = level;
                    break;
                }
            }
        }
        if (found == nullptr) {
            Logger()->Error("Not found: " + squad.Name);
            // A squad without a matching level row is logged and adds nothing; the other squads
            // still count.
            continue;
        }
        power += found->Power();
    }
    const auto& hero = content_->Formation.Hero;
    if (!hero)
        return;
    const Model::Configs::HeroLevelConfig* heroLevel = nullptr;
    if (const auto* heroLevels = configs.HeroLevelTable()) {
        for (const auto& [key, level] : *heroLevels) {
            if (level != nullptr && level->HeroId() == hero->Name && level->Level() == hero->Level) {
                heroLevel = level;
                break;
            }
        }
    }
    if (heroLevel == nullptr) {
        Logger()->Error("Not found: " + hero->Name);
        return;
    }
    power += heroLevel->Power();
    // Squads of 120 and 80 with a hero of 300 show 500. A sum of 3000000000 would be capped at
    // 2147483647 instead of wrapping to a negative number.
    shownPower_ = static_cast<int32_t>(std::clamp<int64_t>(power, INT32_MIN, INT32_MAX));
    if (auto view = uiArmyPowerInfoView_.lock())
        view->SetContent(*shownPower_);
}

void UIWindowFormationSharing::SetHeader() {
    std::string header;
    if (content_->Mode == Mode::Share) {
        header = content_->FormationName;
    } else {
        // The sharer replaces {0} in the localised pattern: "shared by {0}" with "Rook" gives
        // "shared by Rook".
        header = Ember::Format(Localization::Get("caption_shared_by_format", Localization::Wrap("shared by {0}")),
                               content_->FormationSharedBy);
    }
    if (auto caption = captionFormationHeader_.lock())
        caption->SetText(header);
    // The share-mode constructor leaves this text empty, and setting it anyway wipes a description
    // left from an earlier view.
    if (auto caption = captionFormationDescription_.lock())
        caption->SetText(content_->FormationDescription);
}

// ---- clearing and closing

void UIWindowFormationSharing::ClearContent() {
    auto& locator = ServiceLocator::Instance();
    // Views go back to the factory with the template they were created from. This has to precede
    // units_.clear(), because the units hold both the views and that template.
    if (auto factory = FindService<TroopViewFactory>(locator)) {
        for (const auto& unit : units_) {
            for (const auto& view : unit.UnitViews) {
                if (unit.Template != nullptr)
                    factory->DisposeView(view, *unit.Template);
            }
        }
    }
    if (hero_ && hero_->Template != nullptr) {
        if (auto factory = FindService<HeroViewFactory>(locator)) {
            for (const auto& view : hero_->UnitViews)
                factory->DisposeView(view, *hero_->Template);
        }
    }
    hero_.reset();
    // Drops the window's references to the labels before the pool takes them back.
    units_.clear();
    if (labels_)
        labels_->ReleaseAll();
    shownPower_.reset();
    // prevFov_ is empty until OnLocationSwitched has saved a value, so a camera this window has
    // not changed is left alone.
    if (prevFov_ && MainCameraController::HasInstance())
        MainCameraController::Instance()->SetFov(*prevFov_);
}

void UIWindowFormationSharing::Close() {
    // Both close buttons and a finished share request can call this. A second call would otherwise
    // switch screens again.
    if (closed_)
        return;
    // Set before the base class closes, so that a nested Close or a late location callback already
    // finds the window closed.
    closed_ = true;
    UIWindowBase<UISetupWindowFormationSharing>::Close();
    auto& locator = ServiceLocator::Instance();
    if (auto locations = FindService<LocationManager>(locator))
        locations->GetCachedLocation(prevBattleMode_).DeactivateBattleLocation();
    ClearContent();
    if (auto points = FindService<Gameplay::HeroPointsManager>(locator))
        points->SetPointsEnabled(true);
    auto screens = GameScreenSwitch::Current();
    // View mode returns to the screen saved in OnLocationSwitched. Share mode restores the battle
    // setup and goes to the inventory instead.
    if (content_ && content_->Mode == Mode::View) {
        screens->SwitchScreen(prevScreen_);
        return;
    }
    screens->RestoreBattleSetup();
    screens->SwitchToInventory();
}

void UIWindowFormationSharing::TearDown() {
    UIWindowBase<UISetupWindowFormationSharing>::TearDown();
    // Cancelling makes a running ShareAsync stop at its next check. The reset then lets ShareClick
    // accept a new request, since it refuses while the optional holds a value.
    if (shareRequest_) {
        shareRequest_->Cancel();
        shareRequest_.reset();
    }
}

// ---- buttons and input

void UIWindowFormationSharing::OnDescriptionChanged(const std::string& text) {
    auto input = inputFieldDescription_.lock();
    // The field's own text is preferred to the argument, so the counter and the button reflect
    // what is actually displayed. The argument serves when there is no field.
    const std::string shown = input ? input->Text() : text;
    if (auto caption = captionInputSymbolsCount_.lock())
        caption->SetText(Ember::Format("{0}/{1}", GlyphCount(shown), MaxSymbolsCount));
    // Any character makes sharing available, a space included. "Hi!" gives 3/150 and an available
    // button.
    if (auto controller = buttonAvailabilityController_.lock())
        controller->SetAvailable(!shown.empty(), false);
}

void UIWindowFormationSharing::EyeClick() {
    // The same default as in SetSquads. Only labels change here; the unit and hero views stay
    // visible.
    const bool isOn = buttonEye_.lock() ? buttonEye_.lock()->IsOn() : true;
    for (const auto& unit : units_) {
        if (unit.UnitUI)
            unit.UnitUI->SetVisibility(isOn);
    }
    UIInventoryPanel::ShowEyeHint(isOn);
}

void UIWindowFormationSharing::FormationClick() {
    UIManager::Instance()->ActivatePopup<UIPopupFormations>(std::make_shared<UISetupPopupFormations>());
}

void UIWindowFormationSharing::ShareClick() {
    // shareRequest_ doubles as the marker for a request in progress, so repeated clicks before
    // TearDown don't post twice.
    if (!content_ || shareRequest_)
        return;
    auto input = inputFieldDescription_.lock();
    shareRequest_.emplace();
    auto self = std::dynamic_pointer_cast<UIWindowFormationSharing>(shared_from_this());
    // The text and the formation are captured now, so later edits don't reach the post. The window
    // is passed on as a weak reference; self keeps it alive only for this call.
    Tasks::Forget(ShareAsync(self, input ? input->Text() : std::string(),
                             content_->Formation.SerializedString(), shareRequest_->Token()),
                  Logger(), "Formation share");
}

bool OpenSharedFormation(std::string_view formationText, const std::string& sharedBy, const std::string& description) {
    std::optional<Meta::Modes::PvpFormationSquad> formation;
    // The optional is dereferenced below only because a refused text returns here first.
    if (!NetClanChatPvpFormationSquadParser(Configs()).TryParse(formationText, formation)) {
        UIManager::Instance()->ShowHint(Localization::Get("description_error_formation_missing_units"));
        return false;
    }
    UIManager::Instance()->ActivateWindow<UIWindowFormationSharing>(
        std::make_shared<UISetupWindowFormationSharing>(std::move(*formation), sharedBy, description),
        ActivationSettings::Default());
    return true;
}

}  // namespace Client
