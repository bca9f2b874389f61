/*
 * Mirrors one model tower in the scene through its model, effects and sounds. SetTower binds the
 * tower and CallTowerChanged brings the display up to date; later change events for that tower
 * take the same path. The selection and highlight flags are kept here and applied to each newly
 * made model. OnEnable and OnDisable pair the bus subscriptions, and the handlers skip events
 * about other towers.
 */
#include "modes/bramble_siege/view/TowerPlacement.h"

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/TowerAbilities.h"
#include "modes/bramble_siege/view/ArcherTowerAbilityView.h"
#include "modes/bramble_siege/view/TemplateInstance.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace BrambleSiege {

using namespace Gameplay::Data;

namespace {

// Does nothing for an effect that is unset or already gone, so callers need not check.
void SetFxActive(const std::weak_ptr<Client::AbstractVFX>& fx, bool active) {
    const auto effect = fx.lock();
    if (effect && effect->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*effect->Node(), active);
    }
}

void RestartFx(const std::weak_ptr<Client::AbstractVFX>& fx) {
    if (const auto effect = fx.lock()) {
        effect->Restart();
    }
}

}  // namespace

TowerPlacement::TowerPlacement() = default;
TowerPlacement::~TowerPlacement() = default;

// Without a tower the placement counts as neutral, so UpdateSelection treats it as not the
// player's own.
Faction TowerPlacement::Faction() const { return tower_ != nullptr ? tower_->Faction() : Faction::Neutral; }

// Starting and stopping the upgrade loop must build the same key: tower 7 gives
// "TowerPlacement_7", and no tower gives "TowerPlacement_0".
std::string TowerPlacement::TowerAudioKey() const {
    return Ember::Format("{0}_{1}", "TowerPlacement", tower_ != nullptr ? tower_->Id() : 0);
}

// Held weakly and looked up again once it has expired, so the placement does not keep the audio
// manager alive.
std::shared_ptr<Client::AudioManager> TowerPlacement::Audio() {
    auto audio = audio_.lock();
    if (!audio) {
        audio = Client::ServiceLocator::Instance().GetInstance<Client::AudioManager>();
        audio_ = audio;
    }
    return audio;
}

Client::BundlesTemplateService& TowerPlacement::Templates() {
    if (!templates_) {
        templates_ = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
    }
    return *templates_;
}

void TowerPlacement::SetTower(Gameplay::Data::Tower* tower, Gameplay::Data::Battlefield* battlefield) {
    battlefield_ = battlefield;
    tower_ = tower;
    if (tower_ != nullptr && Node() != nullptr) {
        Node()->GetTransform().SetPosition(tower_->Position());
    }
    // Settled before CallTowerChanged, which hands the current model to the archer view. The first
    // archer ability found is enough, so there is at most one such view.
    archerView_.reset();
    if (tower_ != nullptr) {
        for (const auto& ability : tower_->Abilities()) {
            if (dynamic_cast<const ArcherTowerAbility*>(ability.get()) != nullptr) {
                archerView_ = std::make_unique<ArcherTowerAbilityView>(tower_, this);
                break;
            }
        }
    }
    CallTowerChanged();
}

void TowerPlacement::DestroyView() {
    // The model may already have been destroyed while view_ still holds its component.
    if (view_ && view_->Node() != nullptr && !view_->Node()->IsDestroyed()) {
        Platform::Engine::Current()->Destroy(*view_->Node());
    }
    view_.reset();
}

void TowerPlacement::CallTowerChanged() {
    if (tower_ == nullptr) {
        DestroyView();
        return;
    }
    // Rows are compared by pointer: a tower that moves to another row gets a new model, while a
    // change of side alone keeps the old one. A missing model is tried again at each change.
    if (!view_ || tower_->Config() != viewRow_) {
        DestroyView();
        viewRow_ = tower_->Config();
        if (viewRow_ == nullptr) {
            return;
        }
        view_ = InstantiateComponent<TowerView>(Templates(), viewRow_->TemplateRef(), *Node());
        if (!view_) {
            return;
        }
        view_->Initialize(tower_);
        // The flags may have been set before this model existed; without these two calls a
        // selected tower would lose its mark when its model is replaced.
        view_->SetHighlight(highlight_);
        view_->SetSelected(selected_);
    }
    // From here on the steps run for kept and new models alike, so a captured tower shows its new
    // side without a rebuild.
    view_->SetFaction(tower_->Faction());
    if (archerView_) {
        // Passed on at each change, because the model may just have been replaced.
        archerView_->SetView(view_);
    }
    // The hint that an upgrade is possible shows only on the player's own towers.
    SetFxActive(upgradePossibleFX_, tower_->Faction() == Faction::Self && tower_->CanUpgrade());
    const bool upgrading = tower_->Upgrading();
    if (upgrading) {
        Audio()->PlayLoopedSFX(TowerAudioKey(), audioGroupUpgrade_, 0.0f);
    } else {
        // Also reached when no loop was started, since any change outside an upgrade comes through
        // here.
        Audio()->StopLoopedSFX(TowerAudioKey(), 0.0f);
    }
    SetFxActive(upgradeFX_, upgrading);
    view_->SetUpgrading(upgrading);
}

void TowerPlacement::SetSelected(bool selected) {
    // Stored even without a model, so that CallTowerChanged can apply it when one is made.
    selected_ = selected;
    if (view_) {
        view_->SetSelected(selected);
    }
    UpdateSelection();
}

void TowerPlacement::SetHighlight(bool highlight) {
    highlight_ = highlight;
    if (view_) {
        view_->SetHighlight(highlight);
    }
    UpdateSelection();
}

void TowerPlacement::SetAsTarget() { RestartFx(selectionTargetFX_); }

void TowerPlacement::UpdateSelection() {
    // Selection shows on own towers and highlight on the others, so the two effects are never
    // switched on together, even with both flags set. The model itself gets the flags without
    // regard to side.
    const bool own = Faction() == Faction::Self;
    SetFxActive(selectionFX_, selected_ && own);
    SetFxActive(highlightFX_, highlight_ && !own);
}

void TowerPlacement::OnEnable() {
    // Keeps a repeated enable from subscribing the handlers twice.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<EventBrambleSiegeTowerChanged>(this, &TowerPlacement::OnTowerChanged);
    bus.Subscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &TowerPlacement::OnUpgradeCompleted);
    bus.Subscribe<EventBrambleSiegeTowerBeforeCapture>(this, &TowerPlacement::OnBeforeCapture);
    bus.Subscribe<EventBrambleSiegeUnitAdded>(this, &TowerPlacement::OnUnitAdded);
}

void TowerPlacement::OnDisable() {
    if (subscribed_) {
        subscribed_ = false;
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<EventBrambleSiegeTowerChanged>(this, &TowerPlacement::OnTowerChanged);
        bus.Unsubscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &TowerPlacement::OnUpgradeCompleted);
        bus.Unsubscribe<EventBrambleSiegeTowerBeforeCapture>(this, &TowerPlacement::OnBeforeCapture);
        bus.Unsubscribe<EventBrambleSiegeUnitAdded>(this, &TowerPlacement::OnUnitAdded);
    }
    // Removing the battlefield silences every upgrade loop.
    if (auto audio = audio_.lock()) {
        // Works from the cached pointer rather than Audio(), so a placement that never used the
        // audio does not look the service up just to stop a loop.
        audio->StopLoopedSFX(TowerAudioKey(), 0.0f);
    }
}

// The archer view was given a raw pointer to this placement, so it is released while the placement
// still exists.
void TowerPlacement::OnDestroy() { archerView_.reset(); }

void TowerPlacement::OnTowerChanged(const EventBrambleSiegeTowerChanged& event) {
    // The null test matters: an event without a tower would otherwise match a placement that has
    // none.
    if (event.Tower() == tower_ && tower_ != nullptr) {
        CallTowerChanged();
    }
}

void TowerPlacement::OnUpgradeCompleted(const EventBrambleSiegeTowerUpgradeCompleted& event) {
    if (event.Tower() != tower_ || tower_ == nullptr) {
        return;
    }
    if (tower_->Faction() == Faction::Self) {
        RestartFx(upgradeCompletedFX_);
    }
}

void TowerPlacement::OnBeforeCapture(const EventBrambleSiegeTowerBeforeCapture& event) {
    if (event.Tower() != tower_ || tower_ == nullptr) {
        return;
    }
    // Judged by the invader named in the event, not by the side the tower holds at the moment.
    if (event.FactionInvader() == Faction::Self) {
        Audio()->PlaySFX(audioCapturedPlayer_, 0.0f);
    }
}

void TowerPlacement::OnUnitAdded(const EventBrambleSiegeUnitAdded& event) {
    if (event.Tower() != tower_ || tower_ == nullptr) {
        return;
    }
    // The side at handling time: an arrival that captured the tower already changed it.
    if (event.UnitFaction() == tower_->Faction()) {
        return;
    }
    const float now = Platform::Time::RealtimeSinceStartup();
    // Keeps the arrival sound from overlapping itself. A clip of 0.5 s started at 10.0 blocks
    // until 10.5: an arrival at 10.2 is silent and one at 10.6 plays. Real time is used, so the
    // wait does not depend on game time.
    if (now > unitAddedBlockedUntil_) {
        Audio()->PlaySFX(audioUnitAdded_, 0.0f);
        unitAddedBlockedUntil_ = now + (audioUnitAdded_ ? audioUnitAdded_->Length : 0.0f);
    }
}

const Platform::SerializedMembers<TowerPlacement>& TowerPlacement::Serialized() {
    using M = Platform::SerializedMembers<TowerPlacement>;
    static const M members{M::Member<&TowerPlacement::selectionFX_>("_selectionFX"),
                           M::Member<&TowerPlacement::highlightFX_>("_highlightFX"),
                           M::Member<&TowerPlacement::upgradeFX_>("_upgradeFX"),
                           M::Member<&TowerPlacement::upgradePossibleFX_>("_upgradePossibleFX"),
                           M::Member<&TowerPlacement::upgradeCompletedFX_>("_upgradeCompletedFX"),
                           M::Member<&TowerPlacement::selectionTargetFX_>("_selectionTargetFX"),
                           M::Member<&TowerPlacement::audioCapturedPlayer_>("_audioCapturedPlayer"),
                           M::Member<&TowerPlacement::audioUnitAdded_>("_audioUnitAdded"),
                           M::Member<&TowerPlacement::audioGroupUpgrade_>("_audioGroupUpgrade")};
    return members;
}

}  // namespace BrambleSiege
