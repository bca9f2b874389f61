/*
 * Puts a battle HUD built from a template into the scene and surrounds it with fakes that a test
 * can steer. SetUp registers the services first, then the doors, the bus subscriptions and last
 * the HUD itself; TearDown starts with the HUD and ends with the base fixture. Calls made on the
 * fakes land in the one log calls_, bus events land in two counters, and Queued turns the command
 * queue into text that a test can compare.
 */
#include "BattleHudFixture.h"

#include <stdexcept>

#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BusEvents.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/BattleReturnScreens.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/UiDump.h"

namespace ScreenTests {

namespace {

// Answers the start question with a fixed value whatever the battlefield holds, so a test decides
// it without arranging units.
class FixedStartCriteria final : public Battle::IStartBattleCriteria {
public:
    explicit FixedStartCriteria(bool canStart) : canStart_(canStart) {}
    bool IsCanStart(Battle::Battlefield&) override { return canStart_; }

private:
    bool canStart_;
};

}  // namespace

// The destructors are defined here rather than in the header, which gives each class's virtual
// table one home instead of a copy in every file that includes the header.
TestAbility::~TestAbility() = default;
TestBossAbility::~TestBossAbility() = default;
TestAbilities::~TestAbilities() = default;
TestAbilitySettings::~TestAbilitySettings() = default;
RecordingModeClients::~RecordingModeClients() = default;

// The call is logged before the equality check, so setting the same value twice logs twice but
// tells the handlers once at most.
void RecordingModeClients::SetIsEnabled(bool value) {
    calls_.push_back(std::string("AutoBattle ") + (value ? "on" : "off"));
    if (value == AutoEnabled) return;
    AutoEnabled = value;
    // Handlers may add or remove registrations while they run, which would invalidate an iterator
    // over changed_ itself. With the copy, a handler removed during the round is still called in
    // that round.
    const auto listeners = changed_;
    for (const auto& [handle, handler] : listeners) handler();
}

// The counter is raised before use, so the first handle is 1, and a handle is not given out again
// after its removal.
int32_t RecordingModeClients::AddEnabledChanged(std::function<void()> handler) {
    changed_.emplace(++next_, std::move(handler));
    return next_;
}

// Receives the bus events on the fixture's behalf. Being a nested class, it may raise the
// fixture's protected counters directly.
struct BattleHudFixture::Listener {
    explicit Listener(BattleHudFixture& fixture) : fixture_(fixture) {}
    void OnInterrupting(const BusEvents::EventInterruptingBattle&) { ++fixture_.interrupted_; }
    void OnReturned(const Client::EventReturnedFromBattleSettings&) { ++fixture_.returned_; }
    BattleHudFixture& fixture_;
};

BattleHudFixture::BattleHudFixture() = default;
// Must stay in this file: destroying the unique_ptr to Listener needs the complete type, which the
// header only declares.
BattleHudFixture::~BattleHudFixture() = default;

void BattleHudFixture::SetUp() {
    ScreensFixture::SetUp();
    battleService_ = std::make_shared<Client::Tests::FakeBattleService>();
    // The battle service and the mode clients write to the same log, so a test can check the order
    // of calls across both.
    battleService_->Calls = &calls_;
    battleService_->Players = 1;
    battleService_->Enemies = 1;
    modes_ = std::make_shared<RecordingModeClients>(calls_);
    battlefield_ = std::make_shared<Battle::TestKit::FakeBattlefieldService>();
    auto& locator = Client::ServiceLocator::Instance();
    auto& bus = Client::ServiceBus::Instance();
    locator.Register<Battle::IBattleService>(battleService_);
    // The bus is a singleton, so this pointer is built on an empty owner: it refers to the bus but
    // deletes nothing when the locator is wiped.
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(std::shared_ptr<void>(), &bus));
    locator.Register<Battle::BattleTimeManager>(std::make_shared<Battle::BattleTimeManager>());
    // The delegate hands out an empty list, so a caller asking it for systems gets none.
    locator.Register<Battle::SystemsManager::GetSystemsDelegate>(std::make_shared<Battle::SystemsManager::GetSystemsDelegate>(
        [] { return std::vector<std::shared_ptr<Battle::IBaseSystem>>(); }));
    locator.Register<Battle::BattlefieldService>(battlefield_);
    locator.RegisterInterface<Battle::IBattlefieldActivity, Battle::BattlefieldService>();
    locator.Register<Battle::SystemsManager>();
    locator.Register<Battle::CommandsSystem>();
    locator.Register<Battle::PlayerAbilitiesSystem>(std::static_pointer_cast<Battle::PlayerAbilitiesSystem>(abilities_));
    locator.Register<Client::IBossBattleStarter>(std::static_pointer_cast<Client::IBossBattleStarter>(modes_));
    locator.Register<Client::ILibraryBattleStarter>(std::static_pointer_cast<Client::ILibraryBattleStarter>(modes_));
    locator.Register<Client::IMissionsManager2Client>(std::static_pointer_cast<Client::IMissionsManager2Client>(modes_));
    locator.Register<Client::IBattleReturn>(std::make_shared<Client::BattleReturnScreens>());
    commands_ = locator.GetInstance<Battle::CommandsSystem>();
    // The battlefield has to exist before SetCanStart, which does nothing when there is no current
    // one.
    battlefield_->CreateBattlefield(true);
    SetCanStart(true);

    auto& doors = Client::BattleHudDoors::Current();
    // Captures a raw pointer, which holds because modes_ keeps the object alive and TearDown
    // clears the doors.
    doors.AutoBattle = [modes = modes_.get()]() -> Client::IAutoBattle* { return modes; };
    doors.SetupCampaignArmies = [this] { calls_.push_back("SetupArmies"); };
    doors.SetupLastArenaContext = [this] { calls_.push_back("SetupLastContext"); };
    Client::InstallBattleHudSeams();

    listener_ = std::make_unique<Listener>(*this);
    // The bus is given a plain pointer, so TearDown must unsubscribe with the same pointer and
    // method before listener_ goes away.
    bus.Subscribe<BusEvents::EventInterruptingBattle>(listener_.get(), &Listener::OnInterrupting);
    bus.Subscribe<Client::EventReturnedFromBattleSettings>(listener_.get(), &Listener::OnReturned);

    saves_->Add(std::make_unique<Client::SettingsData>());
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/BattleHud"));
    // The cast gives null both for a missing resource and for one that is not a node template;
    // either way the test stops here with a clear message.
    if (!tmpl) throw std::runtime_error("no battle HUD template");
    Platform::SceneNode* core = canvas_.Get();
    hud_ = &Engine().Instantiate(*tmpl, core);
    // Every view starts hidden: the test shows what it looks at.
    for (const auto& child : hud_->Children()) Engine().SetActive(*child, false);
}

void BattleHudFixture::TearDown() {
    // GoogleTest runs TearDown even after SetUp has thrown, and then hud_ may still be null.
    // Otherwise the HUD goes first and a frame runs while services, doors and subscriptions are
    // still in place for it.
    if (hud_ != nullptr) {
        Engine().Destroy(*hud_);
        RunFrames(1);
        hud_ = nullptr;
    }
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<BusEvents::EventInterruptingBattle>(listener_.get(), &Listener::OnInterrupting);
    bus.Unsubscribe<Client::EventReturnedFromBattleSettings>(listener_.get(), &Listener::OnReturned);
    // The doors are process-wide and their functions capture this fixture, so they are emptied
    // before it dies.
    Client::BattleHudDoors::Current() = {};
    Client::ServiceLocator::Instance().Wipe();
    ScreensFixture::TearDown();
}

// Walks the path one name at a time from below the HUD root. For "Panel/Start" the first pass cuts
// "Panel" and moves start to 6, the second finds no slash, takes "Start" and stops. A missing step
// leaves node null and ends in the exception.
Platform::SceneNode& BattleHudFixture::HudAt(const std::string& path) {
    Platform::SceneNode* node = hud_;
    size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // The loop runs on after a match, so among siblings with the same name the last one is
            // taken.
            if (child->Name() == name) next = child.get();
        }
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (node == nullptr) throw std::runtime_error("no HUD node " + path);
    return *node;
}

void BattleHudFixture::ShowHud() { Engine().SetActive(*hud_, true); }

// Switches on the root and the named node. For "A/B" nothing is done to A, which needs its own
// Show if it is hidden.
void BattleHudFixture::Show(const std::string& path) {
    ShowHud();
    Engine().SetActive(HudAt(path), true);
}

void BattleHudFixture::Hide(const std::string& path) { Engine().SetActive(HudAt(path), false); }

// Reads the queue without emptying it. A use command with key "power" at step 3 becomes "3:use
// power", an auto-use command "3:auto on" or "3:auto off", and another kind "3:other", so
// unexpected commands still show up in a comparison.
std::vector<std::string> BattleHudFixture::Queued() const {
    std::vector<std::string> names;
    for (const auto& [step, list] : commands_->CommandsQueue) {
        for (const auto& command : list) {
            if (auto* use = dynamic_cast<Battle::UseAbilityCommand*>(command.get())) {
                names.push_back(std::to_string(step) + ":use " + use->Key());
            } else if (auto* autoUse = dynamic_cast<Battle::AutoUseAbilityCommand*>(command.get())) {
                names.push_back(std::to_string(step) + ":auto " + (autoUse->AutoUse() ? "on" : "off"));
            } else {
                names.push_back(std::to_string(step) + ":other");
            }
        }
    }
    return names;
}

bool BattleHudFixture::Shows(const std::string& text) { return !Platform::UiDump::FindByText(text).empty(); }

// The criteria belong to the current battlefield, so a test that creates another one has to call
// this again.
void BattleHudFixture::SetCanStart(bool canStart) {
    if (auto* field = battlefield_->CurrentBattlefield()) {
        field->StartBattleCriteria = std::make_shared<FixedStartCriteria>(canStart);
    }
}

}  // namespace ScreenTests
