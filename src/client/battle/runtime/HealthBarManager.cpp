/*
 * Gives each hero unit a pooled health bar and switches the bars with the inventory and the game
 * state. HealthBarManager takes a bar from LifetimePool2 when a hero is created, binds it, keeps
 * it in bars_ under the unit's address, and gives it back when the unit is killed or disposed. In
 * between, the bar itself listens on the service bus and reads its hero's health from
 * HealthService. HeroPointsVisibilityController turns inventory and state events into
 * SetVisibility calls and also switches the hero points. Both services subscribe in Initialize, so
 * nothing reacts before it has run.
 */
#include "client/battle/runtime/HealthBarManager.h"

#include <array>

#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "config/battle/IUnitStats.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewElements.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIHeroHealthBarView.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/F64Convert.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"


namespace Client {

namespace {

// Depth first, starting with the node itself, so the first match in child order wins; null when
// the whole subtree has none.
template <typename C>
std::shared_ptr<C> FindBelow(const Platform::SceneNode& node) {
    if (auto found = node.GetComponent<C>()) return found;
    for (const auto& child : node.Children()) {
        if (auto found = FindBelow<C>(*child)) return found;
    }
    return nullptr;
}

void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace

UIHeroHealthBar::UIHeroHealthBar() : Platform::Component(Platform::ComponentUpdates::LateUpdate) {}
UIHeroHealthBar::~UIHeroHealthBar() { Listen(false); }
HealthBarSettings::~HealthBarSettings() = default;

const Platform::SerializedMembers<UIHeroHealthBar>& UIHeroHealthBar::Serialized() {
    using M = Platform::SerializedMembers<UIHeroHealthBar>;
    static const M members{M::Member<&UIHeroHealthBar::healthBarView_>("_healthBarView")};
    return members;
}

// Binds the bar to a hero, or with null unbinds it and stops its listening. The bar starts full at
// 1.0 without asking HealthService, and the next health event for this hero brings the real value.
// The level text is empty for a unit without Stats.
void UIHeroHealthBar::SetHero(::Battle::Unit* hero) {
    hero_ = hero;
    if (auto view = healthBarView_.lock()) {
        view->SetContent(1.0f, hero != nullptr && hero->Stats ? std::to_string(hero->Stats->Level()) : std::string());
    }
    Listen(hero != nullptr);
}

void UIHeroHealthBar::OnDestroy() { Listen(false); }

// The flag lets SetHero, OnKilled, OnDestroy and the destructor call this in any order, while each
// handler is added and removed once per change. The bus is given a raw this, so an event added to
// one branch must be added to the other too, or it could still call a bar that is gone.
void UIHeroHealthBar::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    namespace Health = BusEvents::Units::HealthAbilities;
    namespace Modifiers = BusEvents::Units::Modifiers;
    auto& bus = ServiceBus::Instance();
    if (listen) {
        bus.Subscribe<Modifiers::EventUnitHealthModifier>(this, &UIHeroHealthBar::OnHealthModifier);
        bus.Subscribe<Health::EventUnitDamaged>(this, &UIHeroHealthBar::OnDamaged);
        bus.Subscribe<Health::EventUnitHealed>(this, &UIHeroHealthBar::OnHealed);
        bus.Subscribe<::Battle::EventUnitKilled>(this, &UIHeroHealthBar::OnKilled);
    } else {
        bus.Unsubscribe<Modifiers::EventUnitHealthModifier>(this, &UIHeroHealthBar::OnHealthModifier);
        bus.Unsubscribe<Health::EventUnitDamaged>(this, &UIHeroHealthBar::OnDamaged);
        bus.Unsubscribe<Health::EventUnitHealed>(this, &UIHeroHealthBar::OnHealed);
        bus.Unsubscribe<::Battle::EventUnitKilled>(this, &UIHeroHealthBar::OnKilled);
    }
}

// Health events arrive for every unit, so the address picks out this bar's hero; the null test
// comes first because an unbound bar has a null hero_ that would equal a null unit. The value is
// read afresh from the service, not worked out from the amount in the event, so several events in
// a row can't make it drift.
void UIHeroHealthBar::UpdateValue(const ::Battle::Unit* unit) {
    if (unit == nullptr || unit != hero_) return;
    auto health = FindService<::Battle::HealthService>(ServiceLocator::Instance());
    auto view = healthBarView_.lock();
    if (health && view) view->SetContent(F64Convert::ToEngine(health->GetNormalizedHealth(*unit)));
}

void UIHeroHealthBar::OnHealthModifier(const BusEvents::Units::Modifiers::EventUnitHealthModifier& e) { UpdateValue(e.Unit); }

void UIHeroHealthBar::OnDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& e) {
    if (e.Damage != nullptr) UpdateValue(e.Damage->Target);
}

void UIHeroHealthBar::OnHealed(const BusEvents::Units::HealthAbilities::EventUnitHealed& e) {
    if (e.Heal != nullptr) UpdateValue(e.Heal->Target);
}

// The manager handles the same event and returns the bar to its pool. Dropping the hero here keeps
// the idle bar from holding a pointer to the dead unit or taking further health events until
// SetHero binds it again.
void UIHeroHealthBar::OnKilled(const ::Battle::EventUnitKilled& e) {
    if (e.Unit == nullptr || e.Unit != hero_) return;
    hero_ = nullptr;
    Listen(false);
    SetNodeActive(Node(), false);
}

const Platform::SerializedMembers<HealthBarSettings>& HealthBarSettings::Serialized() {
    using M = Platform::SerializedMembers<HealthBarSettings>;
    static const M members{M::Member<&HealthBarSettings::healthBarTemplates_>("_healthBarTemplates")};
    return members;
}

void UIHeroHealthBar::Show() {
    // Cleared first, so that a reused bar can't go on following the previous hero's view when the
    // search below finds nothing; the bar then stays hidden.
    pivot_ = Platform::NodeHandle();
    auto views = FindService<ViewService>(ServiceLocator::Instance());
    UnitView* view = nullptr;
    if (hero_ != nullptr && views && views->TryGetView(*hero_, view) && view != nullptr && view->Node() != nullptr) {
        if (auto pivot = FindBelow<HeroHealthBarPivot>(*view->Node())) pivot_ = pivot->Node()->Handle();
    }
    SetNodeActive(Node(), pivot_.IsAlive());
    ForceUpdatePosition();
}

// Moves the bar to the screen point of the hero's pivot. Once the pivot's node is destroyed the
// handle gives null and the bar keeps its last place.
void UIHeroHealthBar::ForceUpdatePosition() {
    Platform::SceneNode* pivotNode = pivot_.Get();
    if (pivotNode == nullptr || Node() == nullptr) return;
    const auto pivot = pivotNode->GetComponent<HeroHealthBarPivot>();
    if (!pivot) return;
    const Platform::Vector2 screen = IMainCameraSource::Current()->WorldToScreenPoint(pivot->WorldPivot());
    auto rect = Node()->GetComponent<Platform::RectTransform>();
    // Without a RectTransform, or when it refuses the point, the screen point becomes the local
    // position: (640, 360) gives (640, 360, 0). That fits because the root made in EnsureRoot has
    // its origin at the lower left corner.
    if (!rect || !rect->SetScreenPosition(screen)) Node()->GetTransform().SetLocalPosition({screen.x, screen.y, 0.0f});
}

HealthBarManager::HealthBarManager() = default;
HealthBarManager::HealthBarManager(std::shared_ptr<const HealthBarSettings> settings) : settings_(std::move(settings)) {}

HealthBarManager::~HealthBarManager() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<::Battle::EventUnitCreated>(this, &HealthBarManager::OnUnitCreated);
    bus.Unsubscribe<::Battle::EventUnitKilled>(this, &HealthBarManager::OnUnitKilled);
    bus.Unsubscribe<::Battle::EventUnitDisposed>(this, &HealthBarManager::OnUnitDisposed);
}

void HealthBarManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    // Settings passed to the constructor win over the asset.
    if (!settings_) settings_ = HealthBarSettings::Instance();
    for (const auto& entry : settings_->HealthBarTemplates().KeyValuePairs) {
        // The pools outlive a manager made again for a later battle.
        if (entry.Value() && !LifetimePool2::Instance()->ContainsPool(*entry.Value())) {
            LifetimePool2::Instance()->AddPool<UIHeroHealthBar>(entry.Value(), 1);
        }
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<::Battle::EventUnitCreated>(this, &HealthBarManager::OnUnitCreated);
    bus.Subscribe<::Battle::EventUnitKilled>(this, &HealthBarManager::OnUnitKilled);
    bus.Subscribe<::Battle::EventUnitDisposed>(this, &HealthBarManager::OnUnitDisposed);
    subscribed_ = true;
}

bool HealthBarManager::MustShowHpBar(const ::Battle::Unit& unit) { return unit.IsHero(); }

std::shared_ptr<UIHeroHealthBar> HealthBarManager::GetBar(const ::Battle::Unit& hero) const {
    // The cast only matches the map's key type; the unit is not changed through it.
    const auto* bar = bars_.ValueOrNull(const_cast<::Battle::Unit*>(&hero));
    return bar ? *bar : nullptr;
}

void HealthBarManager::SetVisibility(bool isVisible) {
    for (const auto& [unit, bar] : bars_) {
        SetNodeActive(bar->Node(), isVisible);
        // A bar that was hidden may still stand where its hero was earlier, so it is moved as soon
        // as it is switched.
        bar->ForceUpdatePosition();
    }
}

std::shared_ptr<const Platform::NodeTemplate> HealthBarManager::TemplateOf(::Battle::CharacterGroup group) const {
    return settings_->HealthBarTemplates()[group];
}

// Made on first need, and made again if the node has since been destroyed, as the handle then
// gives null. Without a canvas the root stays without a parent.
Platform::SceneNode& HealthBarManager::EnsureRoot() {
    if (Platform::SceneNode* root = healthBarTransform_.Get()) return *root;
    auto& engine = *Platform::Engine::Current();
    auto& root = engine.CreateNode("HealthBarManager root");
    auto rect = std::make_shared<Platform::RectTransform>();
    engine.AddComponent(root, rect);
    auto ui = UIManager::Instance();
    auto canvas = ui ? ui->CoreCanvas() : nullptr;
    if (canvas && canvas->Node() != nullptr) {
        engine.SetParent(root, canvas->Node(), false);
        // Drawn beneath the rest of the UI.
        engine.SetSiblingIndex(root, 0);
    }
    // The whole canvas from its lower left corner: a bar's position is a screen point.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.0f, 0.0f});
    // With the anchors at 0 and 1, a zero size delta gives the root exactly its parent's size:
    // 1920 by 1080 under a canvas of that size.
    rect->SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    root.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    healthBarTransform_ = root.Handle();
    return root;
}

void HealthBarManager::CreateBar(::Battle::Unit& hero) {
    Platform::SceneNode& root = EnsureRoot();
    const auto original = TemplateOf(hero.Group);
    auto bar = LifetimePool2::Instance()->GetInstance<UIHeroHealthBar>(*original);
    bar->SetHero(&hero);
    SetNodeActive(bar->Node(), !InventoryPanelSlot::Current()->IsVisible());
    if (bar->Node() != nullptr) {
        Platform::Engine::Current()->SetParent(*bar->Node(), &root, false);
        // A pooled bar may come back with another scale, so it is reset under the new parent.
        bar->Node()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    bars_.SetItem(&hero, bar);
}

void HealthBarManager::OnUnitCreated(const ::Battle::EventUnitCreated& e) {
    // A second creation event for the same unit is ignored; otherwise a new bar would replace the
    // first in the map and the first would never be returned to its pool.
    if (e.Unit == nullptr || !MustShowHpBar(*e.Unit) || bars_.ContainsKey(e.Unit)) return;
    CreateBar(*e.Unit);
    // Must follow CreateBar, since Show finds the pivot through the hero bound there.
    bars_.Item(e.Unit)->Show();
}

// A unit can be killed and later disposed, and both events end here. The first removes the entry
// and the second finds none, so a bar goes back to its pool only once. The pool is found again
// through the hero's Group, which therefore must not change while the bar is in use.
void HealthBarManager::ReturnBar(::Battle::Unit* hero) {
    if (hero == nullptr || !bars_.ContainsKey(hero)) return;
    const auto bar = bars_.Item(hero);
    bars_.Remove(hero);
    LifetimePool2::Instance()->RestoreInstance(*TemplateOf(hero->Group), bar);
}

void HealthBarManager::OnUnitKilled(const ::Battle::EventUnitKilled& e) { ReturnBar(e.Unit); }
void HealthBarManager::OnUnitDisposed(const ::Battle::EventUnitDisposed& e) { ReturnBar(e.Unit); }

HeroPointsVisibilityController::~HeroPointsVisibilityController() {
    // The manager pointer doubles as the sign that Initialize has run; without it there is nothing
    // to unsubscribe.
    if (!healthBarManager_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventInventoryVisibility>(this, &HeroPointsVisibilityController::OnInventoryVisibility);
    bus.Unsubscribe<EventGameStateChanged>(this, &HeroPointsVisibilityController::OnGameStateChanged);
}

void HeroPointsVisibilityController::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // The handlers use these services without null checks, so they are filled in before the
    // subscriptions.
    healthBarManager_ = locator.GetInstance<HealthBarManager>();
    heroPointsManager_ = locator.GetInstance<Gameplay::HeroPointsManager>();
    heroesManager_.emplace(locator);
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventInventoryVisibility>(this, &HeroPointsVisibilityController::OnInventoryVisibility);
    bus.Subscribe<EventGameStateChanged>(this, &HeroPointsVisibilityController::OnGameStateChanged);
}

void HeroPointsVisibilityController::SetHealthBarVisible(bool isVisible) { healthBarManager_->SetVisibility(isVisible); }

void HeroPointsVisibilityController::OnInventoryVisibility(const EventInventoryVisibility& e) {
    // Opening the inventory hides both points and bars. Closing it brings the bars back, but the
    // points only if the player has found a hero.
    heroPointsManager_->SetShowPoints(!e.IsVisible() && heroesManager_->Instance()->IsAnyHeroFound());
    SetHealthBarVisible(!e.IsVisible());
}

// Entering BattleSetup shows the bars and leaves the points as they are, for the inventory handler
// to decide. Every other state hides the points, and of those only Battle keeps the bars visible.
void HeroPointsVisibilityController::OnGameStateChanged(const EventGameStateChanged& e) {
    if (e.CurrentGameState() == GameState::BattleSetup) {
        SetHealthBarVisible(true);
        return;
    }
    heroPointsManager_->SetShowPoints(false);
    SetHealthBarVisible(e.CurrentGameState() == GameState::Battle);
}

}  // namespace Client
