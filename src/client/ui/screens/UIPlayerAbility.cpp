/*
 * Runs the ability buttons of the battle HUD. On each Update a view reads its ability's cooldown
 * into the fill images; a tap goes the other way, as a UseAbilityCommand given to the
 * CommandsSystem. The flag and hero buttons build on UIPlayerAbility and add a caption and
 * picture, or a health bar and death mark driven by the hero's own events. The boss button stands
 * apart: its ability is handed in by SetContent, and it stays idle until then.
 */
#include "client/ui/screens/UIPlayerAbility.h"

#include <cmath>
#include <limits>

#include "battle/input/CommandsSystem.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnit.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

namespace {

Meta::Core::ServiceLocation::IServiceLocator& Locator() { return ServiceLocator::Instance(); }

void PlaySound(const std::shared_ptr<const Platform::Clip>& clip) {
    if (auto audio = FindService<AudioManager>(Locator())) audio->PlaySFX(clip);
}

// The ability isn't run from here; a command is scheduled under its key. Without a CommandsSystem
// the tap is dropped silently.
void ScheduleUse(const std::string& key) {
    if (auto commands = FindService<Battle::CommandsSystem>(Locator())) {
        commands->ScheduleCommand(std::make_shared<Battle::UseAbilityCommand>(key), -1);
    }
}

}  // namespace

UIPlayerAbility::UIPlayerAbility() : UIBase(Platform::ComponentUpdates::Update) {}
UIPlayerAbility::~UIPlayerAbility() = default;

// Gives the fill speed per second for the smooth cooldown. A cooldown of 5 s gives 1 / (5 - 1) =
// 0.25, so a full image drains in 4 s, a second ahead of the ability, unless the custom speed is
// higher.
float UIPlayerAbility::CalculateMaxDeltaFill(float customMaxDeltaFill, float cooldownSeconds) {
    // The term is negative below a second, so the custom speed holds there; at exactly a
    // second it is unbounded, as the float division gives.
    const float byDuration = cooldownSeconds == 1.0f ? std::numeric_limits<float>::infinity()
                                                     : 1.0f / (cooldownSeconds - 1.0f);
    return std::max(customMaxDeltaFill, byDuration);
}

// Looks the ability up by name on first need and caches it. A miss is not cached: while the system
// or the ability is absent, each call tries again, so an early call does no harm. The fill speed
// depends on the ability's cooldown and is computed once, on the successful lookup.
Battle::IPlayerAbility* UIPlayerAbility::PlayerAbility() {
    if (playerAbility_ != nullptr || !ability_) return playerAbility_;
    auto abilities = FindService<Battle::PlayerAbilitiesSystem>(Locator());
    if (!abilities) return nullptr;
    playerAbility_ = abilities->GetPlayerAbility(ability_->AbilityName());
    if (playerAbility_ != nullptr) {
        maxDeltaFill_ = CalculateMaxDeltaFill(customMaxDeltaFill_, F64Convert::ToEngine(playerAbility_->CooldownDuration()));
    }
    return playerAbility_;
}

// True also guarantees that playerAbility_ is set, because the lookup runs first. Tap and Update
// dereference it on the strength of this.
bool UIPlayerAbility::IsEnabled() {
    Battle::IPlayerAbility* ability = PlayerAbility();
    return ability != nullptr && ability->IsEnabled();
}

void UIPlayerAbility::SetIsContentVisible(bool value) {
    isContentVisible_ = value;
    NodeActivation::SetActive(visibleContent_, value);
}

void UIPlayerAbility::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Tap(); });
    const Platform::SceneNode* content = visibleContent_.Get();
    isContentVisible_ = content != nullptr && content->ActiveSelf();
    SetIsContentVisible(false);
    PlayerAbility();
}

void UIPlayerAbility::Activate() {
    if (ability_) Settings()->Initialize();
    SetCooldownFill(1.0f, false);
    // Must follow SetCooldownFill, which may store 1 here. With -1 the next amount can't pass the
    // smoothing test: 0.4 - (-1) = 1.4 is not below 1, so the first update snaps the images to the
    // real cooldown instead of easing from full.
    prevFillAmount_ = -1.0f;
}

void UIPlayerAbility::TearDown() {
    if (ability_) Settings()->TearDown();
}

void UIPlayerAbility::SetAbilityBlocked(bool blocked) {
    if (auto* settings = Settings()) settings->IsBlocked = blocked;
}

void UIPlayerAbility::Tap() {
    // IsEnabled comes first, since it fills playerAbility_ and rules out null before IsReadyToUse
    // is called.
    if (!IsEnabled() || !playerAbility_->IsReadyToUse()) return;
    PlaySound(buttonSound_);
    ScheduleUse(playerAbility_->Key());
    ServiceBus::Instance().Publish(EventTutorialAbilityUsed{});
}

void UIPlayerAbility::Update() {
    if (!ability_) return;
    const bool enabled = IsEnabled();
    if (enabled != IsContentVisible()) SetIsContentVisible(enabled);
    if (!enabled) {
        // Runs on each update while the ability is disabled, so the settings' TearDown has to cope
        // with repeated calls.
        Settings()->TearDown();
        return;
    }
    Settings()->Update();
    SetCooldownFill(F64Convert::ToEngine(playerAbility_->NormalizedCooldown()), true);
}

// Sets the fill images, at once or eased by at most maxDeltaFill_ per second. The cooldown object
// follows the real amount, not the eased one.
void UIPlayerAbility::SetCooldownFill(float amount, bool isInterpolate) {
    NodeActivation::SetActive(objectCooldown_, amount > 0.0f);
    const float previous = prevFillAmount_;
    const bool timer = playerAbility_ != nullptr && playerAbility_->IsCooldownTimerEnabled();
    if (timer) prevFillAmount_ = amount;
    // Eases ordinary changes only. If the amount leaps from 0 to 1 as a cooldown starts, the
    // difference of 1 fails the test and the images fill at once. An infinite speed also means no
    // easing.
    const bool smooth = isInterpolate && timer && amount - previous < 1.0f && !std::isinf(maxDeltaFill_);
    for (const auto& weak : fillImages_) {
        auto image = weak.lock();
        if (!image) continue;
        float fill = amount;
        if (smooth) {
            // Each image steps from its own fill. At 0.25 per second and a frame of 0.02 s the
            // step is 0.005: from 0.5 towards 0.4 the image goes to 0.495. Once within one step it
            // lands exactly on the amount, so it can't overshoot.
            const float current = image->FillAmount();
            const float step = maxDeltaFill_ * Platform::Time::DeltaTime();
            if (std::fabs(amount - current) > step) fill = amount >= current ? current + step : current - step;
        }
        image->SetFillAmount(fill);
    }
}

const Platform::SerializedMembers<UIPlayerAbility>& UIPlayerAbility::Serialized() {
    using T = UIPlayerAbility;
    using M = Platform::SerializedMembers<T>;
    // These fields are listed again in the flag's and the hero's tables, so a field added here has
    // to be added there too.
    static const M members{M::Member<&T::ability_>("_ability"),
                           M::Member<&T::visibleContent_>("_visibleContent"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::objectCooldown_>("_objectCooldown"),
                           M::Member<&T::fillImages_>("_fillImages"),
                           M::Member<&T::buttonSound_>("_buttonSound"),
                           M::Member<&T::customMaxDeltaFill_>("_customMaxDeltaFill")};
    return members;
}

// The flag.

UIPlayerAbilityFlag::UIPlayerAbilityFlag() = default;
UIPlayerAbilityFlag::~UIPlayerAbilityFlag() = default;

void UIPlayerAbilityFlag::Initialize() {
    UIPlayerAbility::Initialize();
    abilityFlag_ = dynamic_cast<PlayerAbilityFlagSettings*>(Settings());
}

void UIPlayerAbilityFlag::Activate() {
    UIPlayerAbility::Activate();
    auto image = squadImage_.lock();
    if (!image || abilityFlag_ == nullptr) return;
    // A missing sprite leaves the template's.
    if (auto sprite = abilityFlag_->GetUnitImage()) image->SetSprite(std::move(sprite));
}

void UIPlayerAbilityFlag::Update() {
    UIPlayerAbility::Update();
    if (abilityFlag_ == nullptr) return;
    // Runs after the base update and so has the last word: IsUICondition, not IsEnabled, decides
    // what is seen.
    SetIsContentVisible(abilityFlag_->IsUICondition());
    if (auto caption = captionAdditionalInfo_.lock()) {
        Battle::IPlayerAbility* ability = PlayerAbility();
        const std::string info = ability != nullptr ? ability->AdditionalInfo().value_or(std::string()) : std::string();
        // With no ability or no info the caption is the bare multiplication sign; the info "3"
        // gives that sign followed by 3.
        caption->SetText("\u00d7" + info);
    }
}

const Platform::SerializedMembers<UIPlayerAbilityFlag>& UIPlayerAbilityFlag::Serialized() {
    using T = UIPlayerAbilityFlag;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::ability_>("_ability"),
                           M::Member<&T::visibleContent_>("_visibleContent"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::objectCooldown_>("_objectCooldown"),
                           M::Member<&T::fillImages_>("_fillImages"),
                           M::Member<&T::buttonSound_>("_buttonSound"),
                           M::Member<&T::customMaxDeltaFill_>("_customMaxDeltaFill"),
                           M::Member<&T::captionAdditionalInfo_>("_captionAdditionalInfo"),
                           M::Member<&T::squadImage_>("_squadImage")};
    return members;
}

// The hero.

UIPlayerAbilityUseHero::UIPlayerAbilityUseHero() = default;
UIPlayerAbilityUseHero::~UIPlayerAbilityUseHero() = default;

void UIPlayerAbilityUseHero::Activate() {
    UIPlayerAbility::Activate();
    BindHero();
    // Full by assumption, not read from HealthService; the next damage, heal or hero change brings
    // the real value.
    if (auto bar = healthBar_.lock()) bar->SetValue(1.0f);
    NodeActivation::SetActive(heroDead_, false);
}

// Binds to the present hero from IHeroInstanceSource. Releasing first means a repeated call leaves
// no double subscription, and no old hero if there is none now. Without a config or an icon the
// images keep their earlier sprite.
void UIPlayerAbilityUseHero::BindHero() {
    ReleaseHero();
    auto heroes = FindService<IHeroInstanceSource>(Locator());
    Battle::Unit* hero = heroes ? heroes->HeroInstance() : nullptr;
    if (hero == nullptr) return;
    hero_ = hero;
    if (hero->Config) {
        auto sprites = IBundleSprites::Current();
        if (auto icon = sprites ? sprites->LoadSprite(hero->Config->IconRef()) : nullptr) {
            for (const auto& weak : heroImage_) {
                if (auto image = weak.lock()) image->SetSprite(icon);
            }
        }
    }
    damaged_ = hero->Damaged.Subscribe([this](Battle::Unit& unit, const Battle::Damage&) { UpdateHealth(unit); });
    healed_ = hero->Healed.Subscribe([this](Battle::Unit& unit, const Battle::Heal&) { UpdateHealth(unit); });
}

void UIPlayerAbilityUseHero::ReleaseHero() {
    damaged_.Reset();
    healed_.Reset();
    hero_ = nullptr;
}

// Also called from UpdateHealth on death, so a dead hero sends no more health updates until
// BindHero runs again.
void UIPlayerAbilityUseHero::TearDown() {
    if (ability_) Settings()->TearDown();
    ReleaseHero();
}

void UIPlayerAbilityUseHero::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroChanged>(this, &UIPlayerAbilityUseHero::OnHeroChanged);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &UIPlayerAbilityUseHero::OnUnitDisposed);
}

void UIPlayerAbilityUseHero::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventHeroChanged>(this, &UIPlayerAbilityUseHero::OnHeroChanged);
    bus.Unsubscribe<Battle::EventUnitDisposed>(this, &UIPlayerAbilityUseHero::OnUnitDisposed);
}

void UIPlayerAbilityUseHero::OnHeroChanged(const EventHeroChanged& e) {
    BindHero();
    // Cleared before the health is read, because UpdateHealth puts the mark back if the unit is
    // already at 0. The binding comes from the hero source, while the health shown is that of the
    // event's unit.
    NodeActivation::SetActive(heroDead_, false);
    if (e.Unit() != nullptr) UpdateHealth(*e.Unit());
}

void UIPlayerAbilityUseHero::OnUnitDisposed(const Battle::EventUnitDisposed& e) {
    // The comparison leaves the binding alone when another unit goes. hero_ is a raw pointer and
    // must not outlast its unit.
    if (e.Unit != nullptr && e.Unit == hero_) ReleaseHero();
}

void UIPlayerAbilityUseHero::UpdateHealth(const Battle::Unit& unit) {
    auto health = FindService<Battle::HealthService>(Locator());
    if (!health) return;
    const float h = F64Convert::ToEngine(health->GetNormalizedHealth(unit));
    if (auto bar = healthBar_.lock()) bar->SetValue(h);
    if (h <= 0.0f) {
        TearDown();
        SetCooldownFill(0.0f, true);
        NodeActivation::SetActive(heroDead_, true);
    }
}

void UIPlayerAbilityUseHero::Update() {
    // The base would return silently here; this view logs the missing setup and hides itself.
    if (!ability_) {
        Platform::Engine::Current()->LogError("UIPlayerAbilityUseHero.ValidateUpdate: _ability is null");
        SetVisibility(false);
        return;
    }
    UIPlayerAbility::Update();
}

const Platform::SerializedMembers<UIPlayerAbilityUseHero>& UIPlayerAbilityUseHero::Serialized() {
    using T = UIPlayerAbilityUseHero;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::ability_>("_ability"),
                           M::Member<&T::visibleContent_>("_visibleContent"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::objectCooldown_>("_objectCooldown"),
                           M::Member<&T::fillImages_>("_fillImages"),
                           M::Member<&T::buttonSound_>("_buttonSound"),
                           M::Member<&T::customMaxDeltaFill_>("_customMaxDeltaFill"),
                           M::Member<&T::heroImage_>("_heroImage"),
                           M::Member<&T::heroRarityImage_>("_heroRarityImage"),
                           M::Member<&T::healthBar_>("_healthBar"),
                           M::Member<&T::heroDead_>("_heroDead"),
                           M::Member<&T::innerObject_>("_innerObject")};
    return members;
}

// The boss battle's own ability.

UIPlayerAbilityBossBattle::UIPlayerAbilityBossBattle() : UIBase(Platform::ComponentUpdates::Update) {}
UIPlayerAbilityBossBattle::~UIPlayerAbilityBossBattle() = default;

void UIPlayerAbilityBossBattle::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Tap(); });
}

// Null is allowed: Tap and Update then do nothing. If the ability has no info, icon reference or
// sprite, the image keeps what it showed before, even when another ability was set earlier.
void UIPlayerAbilityBossBattle::SetContent(Battle::IBossPlayerAbility* ability) {
    ability_ = ability;
    auto image = abilityImage_.lock();
    const auto* info = ability != nullptr ? ability->AbilityInfo() : nullptr;
    if (!image || info == nullptr || info->IconIdRef() == nullptr) return;
    if (auto sprite = ResourcesController::ResourcesManager::Instance().GetSprite(info->IconIdRef())) {
        image->SetSprite(std::move(sprite));
    }
}

void UIPlayerAbilityBossBattle::Tap() {
    if (ability_ == nullptr) return;
    PlaySound(buttonSound_);
    ScheduleUse(ability_->Key());
}

void UIPlayerAbilityBossBattle::Update() {
    if (ability_ == nullptr) return;
    // Shown without easing: 0.6 left gives a fill of 0.6 at once.
    const float cooldown = F64Convert::ToEngine(ability_->NormalizedCooldown());
    NodeActivation::SetActive(objectCooldown_, cooldown > 0.0f);
    for (const auto& weak : fillImages_) {
        if (auto image = weak.lock()) image->SetFillAmount(cooldown);
    }
}

const Platform::SerializedMembers<UIPlayerAbilityBossBattle>& UIPlayerAbilityBossBattle::Serialized() {
    using T = UIPlayerAbilityBossBattle;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"),
                           M::Member<&T::objectCooldown_>("_objectCooldown"),
                           M::Member<&T::fillImages_>("_fillImages"),
                           M::Member<&T::abilityImage_>("_abilityImage"),
                           M::Member<&T::buttonSound_>("_buttonSound")};
    return members;
}

}  // namespace Client
