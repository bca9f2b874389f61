/*
 * Runs the tutorial scripts from game load to retirement, with at most one active at a time. The
 * constructor takes ownership of the scripts, Initialize attaches them and subscribes to the bus,
 * and the game-loaded event fills the update list with raw pointers into the owned list.
 * UpdateService then drops a lost highlight, chooses and runs the active script, and retires what
 * no longer applies, in that order. The owned list is not changed after construction, so those raw
 * pointers stay valid as long as the service does.
 */
#include "client/features/tutorial/TutorialServiceClient.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/tutorial/TutorialScripts.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "meta/army/TutorialManager.h"

namespace Client {
namespace {

// Read once, while DefaultScripts runs, so they must be set before the service is
// default-constructed; setting them later does not change an existing service.
TutorialServiceClient::ScriptFactory brambleSiegeHint01 = nullptr;
TutorialServiceClient::ScriptFactory brambleSiegeHint02 = nullptr;

// The order decides between equal priorities: UpdateService walks front to back and an equal
// priority does not displace the active script, so the earlier one is kept.
TutorialServiceClient::ScriptList DefaultScripts() {
    TutorialServiceClient::ScriptList scripts;
    scripts.push_back(std::make_unique<TutorialBuyFirstPack>());
    scripts.push_back(std::make_unique<TutorialFirstMerge>());
    scripts.push_back(std::make_unique<TutorialBuyOnLoose>());
    scripts.push_back(std::make_unique<TutorialUseFlag>());
    scripts.push_back(std::make_unique<TutorialChestTroops>());
    scripts.push_back(std::make_unique<TutorialChestHero>());
    scripts.push_back(std::make_unique<TutorialUseHeroAbility>());
    if (brambleSiegeHint01 != nullptr) scripts.push_back(brambleSiegeHint01());
    if (brambleSiegeHint02 != nullptr) scripts.push_back(brambleSiegeHint02());
    scripts.push_back(std::make_unique<TutorialLibrary>());
    return scripts;
}

}  // namespace

TutorialServiceClient::TutorialServiceClient() : TutorialServiceClient(DefaultScripts()) {}

TutorialServiceClient::TutorialServiceClient(ScriptList scripts) : existingTutorials_(std::move(scripts)) {
    for (const auto& script : existingTutorials_) {
        // The other methods call through the entries without a null test, so a null is refused
        // here.
        if (script == nullptr) throw Ember::ArgumentNullException("scripts");
    }
}

TutorialServiceClient::~TutorialServiceClient() {
    // Only Initialize sets locator_, so null means nothing was subscribed.
    if (locator_ == nullptr) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventGameLoaded>(this, &TutorialServiceClient::FindTutorials);
    bus.Unsubscribe<EventAutoTestStart>(this, &TutorialServiceClient::OnAutoTestStart);
}

void TutorialServiceClient::SetBrambleSiegeScriptFactories(ScriptFactory hint01, ScriptFactory hint02) {
    brambleSiegeHint01 = hint01;
    brambleSiegeHint02 = hint02;
}

void TutorialServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Set before the scripts are attached: Attach receives this service, and IsTutorialCompleted
    // throws while locator_ is null.
    locator_ = &locator;
    for (const auto& script : existingTutorials_) script->Attach(*this, locator);
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &TutorialServiceClient::FindTutorials);
    bus.Subscribe<EventAutoTestStart>(this, &TutorialServiceClient::OnAutoTestStart);
}

bool TutorialServiceClient::IsTutorialCompleted(const std::string& name) const {
    // Missing setup throws instead of returning false, which a caller would take for a tutorial
    // still to be done.
    if (locator_ == nullptr) throw Ember::InvalidOperationException("TutorialServiceClient is not initialized");
    auto manager = locator_->GetInstance<Meta::Managers::TutorialManager>();
    if (manager == nullptr) throw Ember::InvalidOperationException("TutorialManager is not registered");
    return manager->IsTutorialCompletedByName(name);
}

void TutorialServiceClient::FindTutorials(EventGameLoaded&) {
    for (const auto& script : existingTutorials_) {
        if (script->IsTutorialCompleted() || !script->IsAvailable()) {
            script->TearDown();
            continue;
        }
        // Initialize runs before the script is listed, so the update pass meets only scripts that
        // have been through it.
        script->Initialize();
        updateList_.push_back(script.get());
    }
}

void TutorialServiceClient::UpdateService() {
    // A step whose lock no longer leaves anything to press (its target's window closed, its
    // screen left, another window opened above it) is given up; the pass below shows it again
    // from its start once its condition holds.
    if (TutorialUIManager::HasInstance() && TutorialUIManager::Instance()->IsHighlightLost()) {
        if (activeScript_ != nullptr) {
            activeScript_->TearDown();
            // A restart request left set could make this script, once active again, give way to a
            // lower priority.
            activeScript_->ClearRestart();
            activeScript_ = nullptr;
        }
        // Whoever made it, the lock must not outlive what it leaves usable.
        if (TutorialUIManager::HasInstance()) TutorialUIManager::Instance()->DestroyCursor();
    }

    // An active script gives way only to a strictly higher priority, unless it asked to restart.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        // The pass does not stop at the first match. With priorities 1, 3 and 2, all willing and
        // none active, the first is activated, then torn down for the second, and the third is
        // skipped because 3 >= 2.
        AbstractTutorialScript* script = updateList_[i];
        if (!script->ActivationCondition()) continue;
        if (script == activeScript_ && !script->IsRestarted()) continue;
        if (activeScript_ != nullptr) {
            // A restart request lifts the priority rule for whichever willing script comes next in
            // the list. If that is another script, the restarted one gets its own turn later in
            // the pass only if it is listed further on, and then needs a strictly higher priority.
            if (activeScript_->Priority() >= script->Priority() && !activeScript_->IsRestarted()) continue;
            activeScript_->TearDown();
            activeScript_->ClearRestart();
        }
        script->Activate();
        activeScript_ = script;
    }

    if (activeScript_ != nullptr) {
        activeScript_->UpdateTutorialLogic();
        // Tested right after the update, so a script that finishes in this call is torn down here
        // and Retire can drop it from the list in the same call.
        if (activeScript_->IsTutorialCompleted()) {
            activeScript_->TearDown();
            activeScript_ = nullptr;
        }
    }

    Retire();
}

// Retired scripts leave only the update list; existingTutorials_ goes on owning them.
void TutorialServiceClient::Retire() {
    const auto leaves = [](AbstractTutorialScript* script) {
        return script->IsTutorialCompleted() || !script->IsAvailable();
    };
    // Asked every frame, and most frames retire none: the list of leavers is made only then.
    size_t first = 0;
    while (first < updateList_.size() && !leaves(updateList_[first])) ++first;
    if (first == updateList_.size()) return;
    std::vector<bool> leaving(updateList_.size(), false);
    for (size_t i = first; i < updateList_.size(); ++i) {
        AbstractTutorialScript* script = updateList_[i];
        if (!script->IsTutorialCompleted() && script->IsAvailable()) continue;
        // Only marked here and erased after the loop, so an index means the same entry in both
        // vectors throughout.
        leaving[i] = true;
        // A retired script must not stay shown: its update would run on a destroyed script
        // that may still hold a pause or an input lock.
        if (script == activeScript_) {
            script->TearDown();
            activeScript_ = nullptr;
        }
        script->Destroy();
    }
    // Goes from the back so that an erase does not shift entries still to be visited: with 1 and 3
    // of five leaving, erasing 3 first leaves 1 in its place.
    for (size_t i = updateList_.size(); i-- > 0;) {
        if (leaving[i]) updateList_.erase(updateList_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Also the answer to an auto-test start. With the list empty, UpdateService activates nothing
// until a game-loaded event fills it again.
void TutorialServiceClient::Disable() {
    if (activeScript_ != nullptr) activeScript_->TearDown();
    activeScript_ = nullptr;
    updateList_.clear();
}

}  // namespace Client
