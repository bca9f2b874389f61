/*
 * Runs the two tutorial scripts of the siege mode, each a small state machine over numbered
 * phases. ActivatePhase puts up what a phase needs, ClearPhase removes the hints of any phase, and
 * UpdateTutorialLogic moves on when the player presses something. Some steps wait for a battle
 * event from the service bus instead of a press. Both scripts change shared state, namely game
 * time and the screen's buttons, which TearDown has to give back. RegisterBrambleSiegeTutorial
 * hands the factories for both scripts to the tutorial service.
 */
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeScripts.h"

#include <memory>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/util/Localization.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeUIManager.h"
#include "platform/input/Input.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege::Tutorial {
namespace {

using Gameplay::BrambleSiegeBattleManager;
using Gameplay::Data::EventBrambleSiegeTowerCaptured;
using Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted;
using Gameplay::Data::Faction;

// Null outside a battle scene that has a manager. The test comes first so that asking about the
// battle does not depend on an instance being there.
BrambleSiegeBattleManager* Manager() {
    return BrambleSiegeBattleManager::HasInstance() ? BrambleSiegeBattleManager::Instance() : nullptr;
}

// Dereferences at once, so an instance must exist. Cleanup paths, which can run after the UI has
// gone, test HasInstance before calling it.
TutorialBrambleSiegeUIManager& SiegeHints() { return *TutorialBrambleSiegeUIManager::Instance(); }

// A template because each script has its own Phase type. The switches return for every named
// phase, so this is reached only with a value outside the enumeration, and it never returns.
template <class Phase>
[[noreturn]] void BadPhase(Phase phase) {
    throw Ember::ArgumentOutOfRangeException("phase", std::to_string(static_cast<int32_t>(phase)),
                                             "Specified argument was out of the range of valid values.");
}

}  // namespace

AbstractTutorialBrambleSiegeLevel::~AbstractTutorialBrambleSiegeLevel() = default;

// Needs both the script's own location and a running battle, so a script does not start while the
// location is merely loaded. No manager or no location key counts as not ready.
bool AbstractTutorialBrambleSiegeLevel::ActivationCondition() {
    auto* manager = Manager();
    if (manager == nullptr) return false;
    const auto key = manager->CurrentLocationKey();
    return key && *key == LocationKey() && manager->IsBattle();
}

bool AbstractTutorialBrambleSiegeLevel::IsBattle() {
    auto* manager = Manager();
    return manager != nullptr && manager->IsBattle();
}

// Does nothing when there is no screen controller or when another screen is active, which lets
// TearDown call it after the player has left. A siege screen that lacks either button is an error
// and throws.
void AbstractTutorialBrambleSiegeLevel::SetScreenButtons(bool enabled) {
    if (!Client::UIScreenController::HasInstance()) return;
    auto screen = std::dynamic_pointer_cast<Screens::UIScreenBrambleSiege>(
        Client::UIScreenController::Instance()->GetActiveScreen());
    if (!screen) return;
    auto pause = screen->ButtonPause();
    auto info = screen->ButtonInfo();
    if (!pause || !info) throw Ember::InvalidOperationException(ScreenChangedMessage);
    pause->SetClickFlag(enabled);
    info->SetClickFlag(enabled);
}

// The modifier is registered under this script and sets the time factor to 0. Successive phases
// may pause in turn, as the first two of Hint01 do, and the flow relies on one Resume with the
// same owner to let time run again.
void AbstractTutorialBrambleSiegeLevel::Pause() { Client::GameTimeController::Instance()->SetModifier(this, TutorialName(), 0.0f); }

void AbstractTutorialBrambleSiegeLevel::Resume() { Client::GameTimeController::Instance()->RemoveModifier(this); }

// Also switches off the screen's pause and info buttons. HideHintText does not switch them on
// again, so that is left to a phase without a hint or to TearDown.
void AbstractTutorialBrambleSiegeLevel::ShowHintText(const char* key) {
    Client::TutorialUIManager::Instance()->ShowHintPortrait(Client::Localization::Get(key), SiegeHints().HintPortrait(),
                                                            Client::UIHintText::Anchor::Bottom, {0.0f, 80.0f});
    SetScreenButtons(false);
}

void AbstractTutorialBrambleSiegeLevel::HideHintText() {
    if (Client::TutorialUIManager::HasInstance()) Client::TutorialUIManager::Instance()->HideHintPortrait();
}

// Accepts a pointer, back or submit press as well as a touch. Only a touch that has just begun
// counts, so a finger resting on the screen does not run through several hints. Without input the
// answer is no.
bool AbstractTutorialBrambleSiegeLevel::KeyPressed() {
    auto input = Platform::Input::Current();
    if (!input) return false;
    if (input->PointerDown() || input->BackKeyDown() || input->SubmitDown()) return true;
    for (const auto& touch : input->Touches()) {
        if (touch.Phase == Platform::TouchPhase::Began) return true;
    }
    return false;
}

// The first location: sides, sending and capturing.

TutorialBrambleSiegeHint01::TutorialBrambleSiegeHint01() : AbstractTutorialBrambleSiegeLevel(Name) {}
// The bus holds this object's address while it listens, so the subscription must end before the
// object does. The call does nothing if TearDown has already ended it.
TutorialBrambleSiegeHint01::~TutorialBrambleSiegeHint01() { ListenToCaptures(false); }

void TutorialBrambleSiegeHint01::Activate() {
    phase_ = Phase::Phase1;
    ActivatePhase();
}

// Phases 1 and 2 explain with the game paused, Phase3 lets the player act and waits for a capture,
// and Phase4 pauses again for the closing hint.
void TutorialBrambleSiegeHint01::ActivatePhase() {
    switch (phase_) {
        case Phase::Phase1:
            Pause();
            SiegeHints().SetTowerHints(true);
            ShowHintText("caption_bramble_siege_tutorial_01_hint_01");
            return;
        case Phase::Phase2:
            Pause();
            SiegeHints().SetTowerArrowAnimated(true);
            ShowHintText("caption_bramble_siege_tutorial_01_hint_02");
            return;
        case Phase::Phase3:
            Resume();
            SetScreenButtons(true);
            // Listening starts only here, so captures cannot move the script during the
            // explanations.
            ListenToCaptures(true);
            return;
        case Phase::Phase4:
            Pause();
            ShowHintText("caption_bramble_siege_tutorial_01_hint_03");
            return;
    }
    BadPhase(phase_);
}

// Hides the hints of all phases without looking at phase_, which is why callers may change the
// phase before clearing. Time and buttons are left alone.
void TutorialBrambleSiegeHint01::ClearPhase() {
    if (TutorialBrambleSiegeUIManager::HasInstance()) {
        SiegeHints().SetTowerHints(false);
        SiegeHints().SetTowerArrowAnimated(false);
    }
    HideHintText();
}

void TutorialBrambleSiegeHint01::UpdateTutorialLogic() {
    // Leaving the battle in the middle of a hint must not leave time stopped or a hint on screen,
    // so both are undone before the press is even looked at. Activate begins again at Phase1.
    if (!IsBattle()) {
        ClearPhase();
        Restart();
        Resume();
        return;
    }
    if (!KeyPressed()) return;
    // While a popup is open the press belongs to the popup and must not skip a hint.
    if (Client::UIManager::Instance()->IsAnyPopupVisible()) return;
    switch (phase_) {
        case Phase::Phase1:
            phase_ = Phase::Phase2;
            ClearPhase();
            ActivatePhase();
            return;
        case Phase::Phase2:
            phase_ = Phase::Phase3;
            ClearPhase();
            ActivatePhase();
            return;
        // A press does not end this phase. It is merely applied again, which is harmless since
        // ListenToCaptures ignores a repeated request; only OnTowerCaptured leads on to Phase4.
        case Phase::Phase3:
            ClearPhase();
            ActivatePhase();
            return;
        case Phase::Phase4:
            ClearPhase();
            SetTutorialCompleted();
            return;
    }
    BadPhase(phase_);
}

void TutorialBrambleSiegeHint01::ListenToCaptures(bool listen) {
    // Keeps subscribing and unsubscribing strictly paired, so Phase3, OnTowerCaptured, TearDown
    // and the destructor can all call this without knowing the present state.
    if (listen == listening_) return;
    listening_ = listen;
    auto& bus = Client::ServiceBus::Instance();
    if (listen) {
        bus.Subscribe<EventBrambleSiegeTowerCaptured>(this, &TutorialBrambleSiegeHint01::OnTowerCaptured);
    } else {
        bus.Unsubscribe<EventBrambleSiegeTowerCaptured>(this, &TutorialBrambleSiegeHint01::OnTowerCaptured);
    }
}

// Moves to the last phase once the player holds more than one tower. With a count of 1 the script
// goes on waiting; with 2 it proceeds. Captures by other factions are ignored.
void TutorialBrambleSiegeHint01::OnTowerCaptured(const EventBrambleSiegeTowerCaptured& event) {
    if (event.FactionInvader() != Faction::Self) return;
    auto* manager = Manager();
    if (manager == nullptr) return;
    int32_t own = 0;
    for (const auto* tower : manager->GetTowers()) own += tower->Faction() == Faction::Self ? 1 : 0;
    if (own <= 1) return;
    phase_ = Phase::Phase4;
    // Stops listening first, so that later captures do not start Phase4 over again.
    ListenToCaptures(false);
    ClearPhase();
    ActivatePhase();
}

// Undoes everything any phase can have left behind, whichever one was active, so it is valid at
// any point of the script.
void TutorialBrambleSiegeHint01::TearDown() {
    ListenToCaptures(false);
    ClearPhase();
    Resume();
    SetScreenButtons(true);
}

// The second location: upgrading and the archer tower.

TutorialBrambleSiegeHint02::TutorialBrambleSiegeHint02() : AbstractTutorialBrambleSiegeLevel(Name) {}
TutorialBrambleSiegeHint02::~TutorialBrambleSiegeHint02() { Listen(false); }

// Listens from the beginning, unlike Hint01, because the middle phases are left through battle
// events and not through presses.
void TutorialBrambleSiegeHint02::Activate() {
    phase_ = Phase::Phase1;
    ActivatePhase();
    Listen(true);
}

// Only Phase1 and Phase4 stop time. The other two show their text while the game runs, since the
// player has to start an upgrade and capture a tower meanwhile.
void TutorialBrambleSiegeHint02::ActivatePhase() {
    switch (phase_) {
        case Phase::Phase1:
            Pause();
            ShowHintText("caption_bramble_siege_tutorial_02_hint_01");
            return;
        case Phase::Phase2:
            Resume();
            SiegeHints().ShowHandOnTowerType("Infantry", Faction::Self);
            ShowHintText("caption_bramble_siege_tutorial_02_hint_02");
            return;
        case Phase::Phase3:
            Resume();
            ShowHintText("caption_bramble_siege_tutorial_02_hint_03");
            return;
        case Phase::Phase4:
            Pause();
            ShowHintText("caption_bramble_siege_tutorial_02_hint_04");
            return;
    }
    BadPhase(phase_);
}

void TutorialBrambleSiegeHint02::ClearPhase() {
    if (TutorialBrambleSiegeUIManager::HasInstance()) SiegeHints().HideHand();
    HideHintText();
}

// Presses lead from Phase1 to Phase2 and from Phase4 to completion. In between they have no power
// to advance: Phase2 shows its hand and text again, and Phase3 ignores them.
void TutorialBrambleSiegeHint02::UpdateTutorialLogic() {
    if (!IsBattle()) {
        ClearPhase();
        Restart();
        Resume();
        return;
    }
    if (!KeyPressed()) return;
    switch (phase_) {
        case Phase::Phase1:
            phase_ = Phase::Phase2;
            ClearPhase();
            ActivatePhase();
            return;
        case Phase::Phase2:
            ClearPhase();
            ActivatePhase();
            return;
        case Phase::Phase3:
            return;
        case Phase::Phase4:
            ClearPhase();
            SetTutorialCompleted();
            return;
    }
    BadPhase(phase_);
}

// Handles both events as a pair under one flag, so they are either both subscribed or both not,
// and repeated calls change nothing.
void TutorialBrambleSiegeHint02::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    auto& bus = Client::ServiceBus::Instance();
    if (listen) {
        bus.Subscribe<EventBrambleSiegeTowerUpgradeStarted>(this, &TutorialBrambleSiegeHint02::OnUpgradeStarted);
        bus.Subscribe<EventBrambleSiegeTowerCaptured>(this, &TutorialBrambleSiegeHint02::OnTowerCaptured);
    } else {
        bus.Unsubscribe<EventBrambleSiegeTowerUpgradeStarted>(this, &TutorialBrambleSiegeHint02::OnUpgradeStarted);
        bus.Unsubscribe<EventBrambleSiegeTowerCaptured>(this, &TutorialBrambleSiegeHint02::OnTowerCaptured);
    }
}

// The player's own upgrade is what Phase2 asks for, so it brings up Phase3. An event without a
// tower, or for another faction's tower, is ignored.
void TutorialBrambleSiegeHint02::OnUpgradeStarted(const EventBrambleSiegeTowerUpgradeStarted& event) {
    if (event.Tower() == nullptr || event.Tower()->Faction() != Faction::Self) return;
    phase_ = Phase::Phase3;
    ClearPhase();
    ActivatePhase();
}

void TutorialBrambleSiegeHint02::OnTowerCaptured(const EventBrambleSiegeTowerCaptured& event) {
    // The type is compared by its exact name, so the player capturing a tower of another type
    // leaves the phase as it is.
    if (event.FactionInvader() != Faction::Self || event.Tower() == nullptr || event.Tower()->Type() != "ArcherTower") return;
    phase_ = Phase::Phase4;
    ClearPhase();
    ActivatePhase();
}

// Needed here for the buttons in particular: each phase of this script shows a text and so
// disables them, and no phase enables them again.
void TutorialBrambleSiegeHint02::TearDown() {
    ClearPhase();
    Resume();
    SetScreenButtons(true);
    Listen(false);
}

// May be called repeatedly; the work is done on the first call that succeeds. If it throws, the
// flag stays unset and the next call tries again.
void RegisterBrambleSiegeTutorial() {
    static std::once_flag once;
    std::call_once(once, [] {
        Client::RegisterTutorialTypes();
        Platform::ResourceTypes::Register<TutorialBrambleSiegeUIManager>();
        // The order of the factories matters: the script for the first location comes first, then
        // the second. Each call makes a new script that the caller owns, so no phase carries over
        // from an earlier one.
        Client::TutorialServiceClient::SetBrambleSiegeScriptFactories(
            []() -> std::unique_ptr<Client::AbstractTutorialScript> { return std::make_unique<TutorialBrambleSiegeHint01>(); },
            []() -> std::unique_ptr<Client::AbstractTutorialScript> { return std::make_unique<TutorialBrambleSiegeHint02>(); });
    });
}

}  // namespace BrambleSiege::Tutorial
