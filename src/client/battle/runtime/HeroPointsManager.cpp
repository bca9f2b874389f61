/*
 * Makes, places and shows the hero markers of both sides, and keeps track of the player's hero
 * unit. EnsureHeroPoints creates the markers once and positions them from the grid size; bus
 * events then show or hide them, set or clear the hero, and teleport it to the active point. A tap
 * on a marker only sends a command with the point's index. The active index lives in the roster,
 * and ActivePoint reads it from there on each call. Initialize must run before the points are made
 * or looked up through ActivePoint, since it supplies the cell manager and the roster.
 */
#include "client/battle/runtime/HeroPointsManager.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/CellManager.h"
#include "battle/world/IBattleService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/LocationManager.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/DeveloperSwitches.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/ClickHelper.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "records/army/ArmyCommands.h"
#include "records/army/BattlefieldSize.h"

namespace Gameplay {

namespace {

constexpr float TapRayLength = 100.0f;

Platform::Vector3 ToEngine(const FixMath::F64Vec3& v) { return {v.X().Float(), v.Y().Float(), v.Z().Float()}; }

}  // namespace

HeroPoint::HeroPoint() : Platform::Component(Platform::ComponentUpdates::Update) {}
HeroPoint::~HeroPoint() = default;
HeroPointsSettings::~HeroPointsSettings() = default;

const Platform::SerializedMembers<HeroPoint>& HeroPoint::Serialized() {
    using M = Platform::SerializedMembers<HeroPoint>;
    static const M members{M::Member<&HeroPoint::sound_>("_sound"), M::Member<&HeroPoint::collider_>("_collider")};
    return members;
}

const Platform::SerializedMembers<HeroPointsSettings>& HeroPointsSettings::Serialized() {
    using M = Platform::SerializedMembers<HeroPointsSettings>;
    static const M members{M::Member<&HeroPointsSettings::heroPointTemplate_>("_heroPointTemplate"),
                           M::Member<&HeroPointsSettings::enemyPointTemplate_>("_enemyPointTemplate")};
    return members;
}

// Without a manager the weak pointer stays empty, and OnTap then does nothing.
void HeroPoint::OnCreate() {
    auto& locator = Client::ServiceLocator::Instance();
    manager_ = Client::FindService<HeroPointsManager>(locator);
}

// The ray is tested against this marker's own collider alone, so other colliders in front do not
// block it; UI under the pointer does. Both press and release go through this test.
bool HeroPoint::IsEligible() const {
    const auto collider = collider_.lock();
    if (!collider) return false;
    const auto input = Platform::Input::Current();
    const Platform::Vector2 pointer = input->PointerPosition();
    const auto ray = Client::BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
    return ray && collider->Raycast(*ray, TapRayLength).has_value() && !Client::UIHelper::IsPointerOverUIObject();
}

// The release is handled before the press. If both fall in one frame, the release closes the
// earlier press and the new press then arms the marker for the next release.
void HeroPoint::UpdatePointer() {
    if (!isEnabled_) return;
    const auto input = Platform::Input::Current();
    if (input->PointerUp()) {
        // OnTap must come before the flag is cleared, because it reads the flag to know that the
        // press was on this marker too. The flag is cleared on a release anywhere, so a press that
        // slid off cannot count later.
        if (IsEligible()) OnTap();
        isClickAvailable_ = false;
    }
    if (input->PointerDown() && IsEligible()) {
        isClickAvailable_ = true;
    }
}

void HeroPoint::OnTap() {
    auto& locator = Client::ServiceLocator::Instance();
    auto battle = Client::FindService<::Battle::IBattleService>(locator);
    const auto manager = manager_.lock();
    // The roster is taken at the tap: it may be made after the points.
    const auto heroes = Client::FindService<Meta::Managers::HeroesManager>(locator);
    // The click flag may also have been dropped by a drag through DisableMouseClick, in which case
    // the release places the hero but is no tap.
    if ((battle && battle->IsWarRunning()) || Client::TestBattleGallerySwitch::IsGalleryModeOn() ||
        !Client::ClickHelper::IsWorldClickAvailable() || !isClickAvailable_ || !manager || !heroes) {
        return;
    }
    if (auto audio = Client::FindService<Client::AudioManager>(locator); audio && sound_) {
        audio->PlaySFX(sound_);
    }
    const int32_t index = manager->GetPointIndex(*this);
    // Worked out before the command, which may change the active point. With a hero set on point
    // 0, a tap on point 2 only moves it, while a tap on point 0 opens the hero popup; with no hero
    // set, a tap on any of the player's points opens it.
    const bool moveOnly = heroes->IsHeroSet() && &manager->ActivePoint() != this;
    Client::ServiceLocatorExtensions::ProcessCommand(locator, Meta::CommandProcessor::Commands::Heroes::HeroesSetPointCommand(index));
    if (moveOnly) return;
    auto ui = Client::UIManager::Instance();
    // The popup and its setup are looked up by class name at run time. If either is absent, the
    // tap still sends its command and only a warning is logged.
    const auto* popup = Client::UIManager::FindOverlayClass("Client.UIPopupAvailableHeroes");
    const auto setup = Client::UIManager::FindSetupClass("Client.UISetupPopupAvailableHeroes");
    if (ui && popup != nullptr && setup != nullptr) {
        ui->ActivatePopup(*popup, setup(), Client::ActivationSettings::Default());
    } else {
        Platform::Engine::Current()->LogWarning("UIPopupAvailableHeroes is not registered");
    }
}

HeroPointsManager::HeroPointsManager() = default;
HeroPointsManager::HeroPointsManager(std::shared_ptr<const HeroPointsSettings> settings) : settings_(std::move(settings)) {}
// The bus holds handlers bound to this object, so each subscription made in Initialize needs its
// match here; add or remove them in pairs.
HeroPointsManager::~HeroPointsManager() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<::Battle::EventBattleSetup>(this, &HeroPointsManager::OnBattleSetup);
    bus.Unsubscribe<::Battle::EventWarManagerWarStarted>(this, &HeroPointsManager::OnWarStarted);
    bus.Unsubscribe<::Battle::EventUnitCreated>(this, &HeroPointsManager::OnUnitCreated);
    bus.Unsubscribe<Meta::Managers::EventHeroDeactivated>(this, &HeroPointsManager::OnHeroDeactivated);
    bus.Unsubscribe<Meta::Managers::EventHeroPositionChanged>(this, &HeroPointsManager::OnHeroPositionChanged);
}

// The services are fetched before subscribing, because the handlers use them. Only the locator's
// address is kept, so the locator must outlive later location lookups.
void HeroPointsManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    cellManager_ = locator.GetInstance<Gameplay::Army::CellManager>();
    moveService_ = locator.GetInstance<::Battle::IMoveService>();
    heroesManager_.emplace(locator);
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<::Battle::EventBattleSetup>(this, &HeroPointsManager::OnBattleSetup);
    bus.Subscribe<::Battle::EventWarManagerWarStarted>(this, &HeroPointsManager::OnWarStarted);
    bus.Subscribe<::Battle::EventUnitCreated>(this, &HeroPointsManager::OnUnitCreated);
    bus.Subscribe<Meta::Managers::EventHeroDeactivated>(this, &HeroPointsManager::OnHeroDeactivated);
    bus.Subscribe<Meta::Managers::EventHeroPositionChanged>(this, &HeroPointsManager::OnHeroPositionChanged);
}

// The field is set before the event goes out, so a listener that asks for HeroInstance sees the
// new unit. Null is announced as well, which is how listeners learn that the hero is gone; setting
// the same unit again publishes nothing.
void HeroPointsManager::SetHeroInstance(::Battle::Unit* unit) {
    if (unit == heroInstance_) return;
    heroInstance_ = unit;
    Client::ServiceBus::Instance().Publish(Client::EventHeroChanged(unit));
}

// The roster's index is clamped to 0..2, so -1 gives the first point and 5 the last. The points
// must have been made, as GetHeroPoint throws on an empty list.
HeroPoint& HeroPointsManager::ActivePoint() const {
    const int32_t index = std::clamp(heroesManager_->Instance()->ActivePointIndex(), 0, HeroPointsCount - 1);
    return GetHeroPoint(index, false);
}

// Compares addresses and searches the player's list only; an enemy marker gives -1.
int32_t HeroPointsManager::GetPointIndex(const HeroPoint& point) const {
    for (size_t i = 0; i < heroPoints_.size(); ++i) {
        if (heroPoints_[i].get() == &point) return static_cast<int32_t>(i);
    }
    return -1;
}

HeroPoint& HeroPointsManager::GetHeroPoint(int32_t index, ::Battle::CharacterGroup group) const {
    return GetHeroPoint(index, group == ::Battle::CharacterGroup::Enemy);
}

// An empty list throws, because there is no default to fall back on. With points present, a bad
// index such as 3 is logged as an error and answered with point 0.
HeroPoint& HeroPointsManager::GetHeroPoint(int32_t index, bool isEnemy) const {
    const auto& points = isEnemy ? enemyPoints_ : heroPoints_;
    const std::string flag = isEnemy ? "True" : "False";
    if (points.empty()) {
        throw Ember::ArgumentOutOfRangeException(
            "index", Ember::Format("Hero point with index {0}, {1} = {2} does not exist", index, "isEnemy", flag));
    }
    if (index < 0 || index >= static_cast<int32_t>(points.size())) {
        Platform::Engine::Current()->LogError(
            Ember::Format("Hero point with index {0}, {1} = {2} does not exist. Used default", index, "isEnemy", flag));
        return *points.front();
    }
    return *points[static_cast<size_t>(index)];
}

// Turns the marker's world position into an offset for the group by way of the current location;
// without a location the world position is returned unchanged.
Platform::Vector3 HeroPointsManager::GetHeroPointBattlefieldOffset(int32_t pointId, ::Battle::CharacterGroup group) const {
    const Platform::Vector3 world = GetHeroPoint(pointId, group).Node()->GetTransform().Position();
    auto locations = locator_ ? Client::FindService<Client::LocationManager>(*locator_) : nullptr;
    auto* location = locations ? locations->CurrentLocation() : nullptr;
    return location ? location->GetOffset(group, world) : world;
}

// Touches the player's markers only; the enemy's keep their state.
void HeroPointsManager::SetShowPoints(bool isShow) {
    for (const auto& point : heroPoints_) {
        if (point->Node() != nullptr) Platform::Engine::Current()->SetActive(*point->Node(), isShow);
    }
}

// A disabled marker stays visible but ignores the pointer. The enemy's markers are not affected.
void HeroPointsManager::SetPointsEnabled(bool isEnabled) {
    for (const auto& point : heroPoints_) point->IsEnabled(isEnabled);
}

void HeroPointsManager::Grow(std::vector<std::shared_ptr<HeroPoint>>& points,
                             const std::shared_ptr<const Platform::NodeTemplate>& original) {
    // A full list returns before the template is even looked at, which lets EnsureHeroPoints be
    // called again without making duplicates.
    if (points.size() == HeroPointsCount) return;
    if (!original) {
        throw Ember::NullReferenceException("HeroPointsSettings has no hero point template");
    }
    for (int32_t i = 0; i < HeroPointsCount; ++i) {
        auto& node = Platform::Engine::Current()->Instantiate(*original);
        // The component is looked up on the instance itself, so the template's top node must carry
        // a HeroPoint.
        auto point = node.GetComponent<HeroPoint>();
        if (!point) {
            throw Ember::NullReferenceException(Ember::Format("Template {0} has no HeroPoint", original->Name));
        }
        points.push_back(std::move(point));
    }
}

// Settings given to the constructor win over the asset, which is read only at the first call that
// needs it. Creation happens once, but positions are set on each call, so a changed grid size
// moves existing markers.
void HeroPointsManager::EnsureHeroPoints(bool useMaxSize) {
    if (!settings_) settings_ = HeroPointsSettings::Instance();
    Grow(heroPoints_, settings_->HeroPointTemplate());
    Grow(enemyPoints_, settings_->EnemyHeroPointTemplate());
    SetPointsPosition(useMaxSize ? cellManager_->GetMaxBattlefieldSize() : cellManager_->GetCurrentBattlefieldSize());
}

void HeroPointsManager::SetPointsPosition() { SetPointsPosition(cellManager_->GetCurrentBattlefieldSize()); }

Platform::Vector3 HeroPointsManager::EnemyMiddle() const {
    auto locations = locator_ ? Client::FindService<Client::LocationManager>(*locator_) : nullptr;
    auto* location = locations ? locations->CurrentLocation() : nullptr;
    // Without a location (a headless run) the enemy's army area sits at the origin.
    return location ? location->GetWorldPosition(::Battle::CharacterGroup::Enemy, {}) : Platform::Vector3{};
}

void HeroPointsManager::SetPointsPosition(const Meta::Managers::BattlefieldSize& battlefieldSize) {
    const auto& cells = battlefieldSize.CellIndices();
    Platform::Vector3 playerMiddle;
    // The middle lies halfway between the centres of the first and last cells: (0, 0, 0) and (12,
    // 0, 12) give (6, 0, 6). This relies on those two being opposite corners of the grid. With no
    // cells the middle stays at the origin.
    if (!cells.empty()) {
        const FixMath::F64Vec3 first = cellManager_->GetCellCenterPosition(::Battle::CharacterGroup::Player, cells.front());
        const FixMath::F64Vec3 last = cellManager_->GetCellCenterPosition(::Battle::CharacterGroup::Player, cells.back());
        playerMiddle = ToEngine(first + (last - first) / FixMath::F64::Two);
    }
    // The enemy's side has a fixed size of 7 by 7, so the battlefield size passed in affects only
    // the player's markers.
    const Meta::Utils::Point enemySize(7, 7);
    const Platform::Vector3 enemyMiddle = EnemyMiddle();
    for (int32_t i = 0; i < static_cast<int32_t>(heroPoints_.size()); ++i) {
        heroPoints_[static_cast<size_t>(i)]->Node()->GetTransform().SetPosition(
            GetPointPosition(i, battlefieldSize.Size(), playerMiddle, 1.0f));
    }
    // The sign of -1 turns the layout half a circle around the enemy's middle, so the two sides
    // mirror each other.
    for (int32_t i = 0; i < static_cast<int32_t>(enemyPoints_.size()); ++i) {
        enemyPoints_[static_cast<size_t>(i)]->Node()->GetTransform().SetPosition(
            GetPointPosition(i, enemySize, enemyMiddle, -1.0f));
    }
}

Platform::Vector3 HeroPointsManager::GetPointPosition(int32_t pointIndex, const Meta::Utils::Point& battlefieldSize,
                                                      Platform::Vector3 middlePoint, float sign) {
    // Half the grid in metres at 3 m a cell, plus the margin; halves in floating point.
    const float dx = static_cast<float>(battlefieldSize.x) * 0.5f * 3.0f + PointOffsetMeters;
    const float dz = static_cast<float>(battlefieldSize.y) * 0.5f * 3.0f + PointOffsetMeters;
    // For a 7 by 7 grid both distances are 7 * 0.5 * 3 + 2 = 12.5. Around the origin with sign 1
    // the points are (12.5, 0, 0), (0, 0, -12.5) and (-12.5, 0, 0); with sign -1 each offset
    // flips. An index other than 0 or 1 gets the third place.
    switch (pointIndex) {
        case 0:
            return {middlePoint.x + dx * sign, middlePoint.y, middlePoint.z};
        case 1:
            return {middlePoint.x, middlePoint.y, middlePoint.z - dz * sign};
        default:
            return {middlePoint.x - dx * sign, middlePoint.y, middlePoint.z};
    }
}

// Moves the unit in the battle model through the move service, not its view; the marker's float
// position is converted to the model's fixed-point numbers.
void HeroPointsManager::SetHeroTransform(::Battle::Unit& hero, const HeroPoint& point) {
    const Platform::Vector3 p = point.Node()->GetTransform().Position();
    moveService_->Teleport(hero, FixMath::F64Vec3::FromFloat(p.x, p.y, p.z));
}

// Markers are of use only when the player has a hero to place, and they stay hidden while the
// inventory panel is open.
void HeroPointsManager::OnBattleSetup(const ::Battle::EventBattleSetup&) {
    SetShowPoints(heroesManager_->Instance()->IsAnyHeroFound() && !Client::InventoryPanelSlot::Current()->IsVisible());
}

void HeroPointsManager::OnWarStarted(const ::Battle::EventWarManagerWarStarted&) { SetShowPoints(false); }

// Enemy heroes and ordinary units are passed over; a later hero of the player's replaces the
// earlier one.
void HeroPointsManager::OnUnitCreated(const ::Battle::EventUnitCreated& e) {
    if (e.Unit != nullptr && e.Unit->IsHero() && e.Unit->Group == ::Battle::CharacterGroup::Player) {
        SetHeroInstance(e.Unit);
    }
}

// The event carries a config rather than a unit, so the match is by config key. Deactivating some
// other hero leaves the current one in place.
void HeroPointsManager::OnHeroDeactivated(const Meta::Managers::EventHeroDeactivated& e) {
    if (heroInstance_ != nullptr && e.HeroConfig != nullptr && heroInstance_->Config &&
        heroInstance_->Config->Key() == e.HeroConfig->Key()) {
        SetHeroInstance(nullptr);
    }
}

// The target comes from the roster's active index, not from the event. Before the points are made
// the event is ignored, since ActivePoint would throw.
void HeroPointsManager::OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged&) {
    if (heroInstance_ != nullptr && !heroPoints_.empty()) {
        SetHeroTransform(*heroInstance_, ActivePoint());
    }
}

}  // namespace Gameplay
