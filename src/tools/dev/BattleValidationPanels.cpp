/*
 * Runs two developer panels. UICheatsServerValidation pauses the game while it is enabled, fills
 * its fields from the current battle, sends description, inputs and step count to the server's
 * debug runner, and writes any differences into a caption. Its request is a coroutine that holds
 * the panel weakly across the wait, so the panel may be destroyed in the meantime.
 * UICheatsEditorReplay moves a battle state between the replay service and a text field, and
 * writes it to a file. Widgets are held as weak pointers and locked at each use, so a missing one
 * is skipped or read as empty or off.
 */
#include "tools/dev/BattleValidationPanels.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IBattleService.h"
#include "client/battle/service/ReplayService.h"
#include "client/core/BusEavesdropper.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/BossResponses.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/modes/BattleInfo.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

constexpr const char* OwnerName = "UICheatsServerValidation";

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The panel's value stands left of the sign and the server's right: StepCount with 120 and 118
// reads "StepCount 120!=118" in red. The newline at the end lets several differences be joined
// without separators.
std::string Difference(const char* name, const std::string& expected, const std::string& server) {
    return Ember::Format(" <color=\"red\">{0} {1}!={2}</color> ", name, expected, server) + "\n";
}

}  // namespace

// ---- UICheatsServerValidation

UICheatsServerValidation::UICheatsServerValidation() = default;

// Covers destruction while the panel is still shown. After OnDisable, shown_ is false and nothing
// is left to remove. The controller is tested first because it may already be gone by then.
UICheatsServerValidation::~UICheatsServerValidation() {
    if (shown_ && Client::GameTimeController::HasInstance()) Client::GameTimeController::Instance()->RemoveModifier(this);
}

// The handlers are attached once and capture a bare this. The task from ValidateBattle is dropped
// on purpose, because Validate reports through the caption and the log.
void UICheatsServerValidation::OnCreate() {
    DevPanelKit::OnClick(refreshButton_, [this] { Refresh(); });
    DevPanelKit::OnClick(validateButton_, [this] { static_cast<void>(ValidateBattle()); });
}

// The flag is set before the modifier is, so the destructor will remove the modifier even if
// something later in here throws. Refresh comes last and so reads a battle that is already paused.
void UICheatsServerValidation::OnEnable() {
    shown_ = true;
    // The battle waits while it is being checked.
    Client::GameTimeController::Instance()->SetModifier(this, OwnerName, 0.0f);
    Refresh();
}

void UICheatsServerValidation::OnDisable() {
    shown_ = false;
    // The modifier is keyed by this, so the same pointer that set it must remove it.
    if (Client::GameTimeController::HasInstance()) Client::GameTimeController::Instance()->RemoveModifier(this);
}

// A field that is gone reads as an empty string, the same as one left blank.
std::string UICheatsServerValidation::TextOf(const std::weak_ptr<Platform::InputField>& field) const {
    auto locked = field.lock();
    return locked ? locked->Text() : std::string();
}

void UICheatsServerValidation::SetText(const std::weak_ptr<Platform::InputField>& field, const std::string& text) {
    if (auto locked = field.lock()) locked->SetText(text);
}

void UICheatsServerValidation::SetCaption(const std::string& text) {
    if (auto label = captionResult_.lock()) label->SetText(text);
}

// A missing toggle counts as off, so Validate compares it as False.
bool UICheatsServerValidation::IsOn(const std::weak_ptr<Client::UIToggle>& toggle) const {
    auto locked = toggle.lock();
    return locked && locked->IsOn();
}

// Takes a snapshot of the battle into the fields, which Validate later reads back as its input;
// whatever is typed over them is what gets sent and compared. Each value is also logged. When
// there is no battle service the fields keep their earlier contents.
void UICheatsServerValidation::Refresh() {
    const auto& serializer = Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer();
    // Outside the battle scene's services there is nothing to show; the pause still holds.
    auto battle = DevPanelKit::FindService<Battle::IBattleService>();
    if (!battle) return;
    const Meta::Modes::BattleInfo* info = battle->GetBattleInfo();
    // A service without a battle description yields the JSON literal null, so the field doesn't
    // keep the text of an earlier battle.
    const std::string battleInfo = info != nullptr ? serializer.Serialize(*info) : std::string("null");
    SetText(battleInfo_, battleInfo);
    DevPanelKit::Log(battleInfo);
    // The lookups from here on are not tested for null, unlike the one for the battle service:
    // finding that service is taken to mean that the rest of the battle's services are there too.
    const std::string userInput = serializer.Serialize(DevPanelKit::Service<Battle::CommandsSystem>()->CommandsQueue);
    SetText(userInput_, userInput);
    DevPanelKit::Log(userInput);
    const std::string step = std::to_string(DevPanelKit::Service<Battle::SystemsManager>()->CurrentStep());
    SetText(stepsCount_, step);
    DevPanelKit::Log(step);
    const bool finished = !battle->IsWarRunning();
    if (auto toggle = isFinished_.lock()) toggle->SetIsOn(finished);
    DevPanelKit::Log(BoolText(finished));
    // Any winner group other than Player, including whatever the service gives while the battle
    // still runs, turns the toggle off. Validate therefore looks at this value only for a finished
    // battle.
    const bool playerWin = battle->WinnerGroup() == Battle::CharacterGroup::Player;
    if (auto toggle = isPlayerWin_.lock()) toggle->SetIsOn(playerWin);
    DevPanelKit::Log(BoolText(playerWin));
    const Battle::Battlefield* battlefield = DevPanelKit::Service<Battle::BattlefieldOwner>()->CurrentBattlefield();
    // Without a battlefield the hash is written as 0. Validate parses this text back into a
    // number, so it has to stay plain decimal.
    const std::string hash = std::to_string(battlefield != nullptr ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0);
    SetText(hashCode_, hash);
    DevPanelKit::Log(hash);
}

Client::Tasks::Task<void> UICheatsServerValidation::ValidateBattle() {
    // Requires the component to be owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr. The strong pointer made here becomes a weak one in the call, so the task
    // does not keep the panel alive.
    return Validate(std::static_pointer_cast<UICheatsServerValidation>(shared_from_this()));
}

// Static, and given its weak pointer by value, so that the coroutine frame holds its own copy and
// no bare this. The panel is locked once to read the request and once more after the wait to show
// the outcome.
Client::Tasks::Task<void> UICheatsServerValidation::Validate(std::weak_ptr<UICheatsServerValidation> weak) {
    try {
        auto panel = weak.lock();
        if (!panel) co_return;
        auto game = DevPanelKit::Service<Client::Net::GameServerRequestManager>();
        // Has to exist before the request is sent, or a response published while the request runs
        // would be missed.
        Client::BusEavesdropper<Client::Net::NetDebugBattleRunnerResponse> listener;
        Client::Net::NetDebugBattleRunner request;
        // These three texts are read before the wait, while the toggles and the hash are read
        // after it, so an edit to those during the request still counts in the comparison.
        request.BattleInfo = panel->TextOf(panel->battleInfo_);
        request.UserInput = panel->TextOf(panel->userInput_);
        request.StepCount = DevPanelKit::ParseDecimal(panel->TextOf(panel->stepsCount_));
        std::vector<Client::Net::NetRequest> requests;
        // The list entry is made from request without moving it, and only the list is moved later.
        // That leaves request.StepCount readable for the comparison at the end.
        requests.emplace_back(request);
        // Gives up the strong reference before suspending; kept, it would hold the panel alive
        // until the server answered.
        panel.reset();
        // The failure is stored instead of handled in the catch block, so that success and failure
        // both go through disposing the listener and locking the panel again.
        bool requestFailed = false;
        std::exception_ptr failure;
        try {
            co_await game->RequestAsync(std::move(requests));
        } catch (...) {
            requestFailed = true;
            failure = std::current_exception();
        }
        // Listening ends as soon as the request is over, on either path. What was caught before
        // that is still read from the listener below.
        listener.Dispose();
        panel = weak.lock();
        // The panel was destroyed during the wait, so there is no caption left to write to.
        if (!panel) co_return;
        if (requestFailed) {
            panel->SetCaption("Failed - Server request exception");
            // Ends in the outer handler, which logs the message; the caption has to be set before
            // this line.
            std::rethrow_exception(failure);
        }
        // The request can complete without the listener having caught a response. That gets its
        // own caption, since there is nothing to compare.
        if (!listener.IsValid()) {
            panel->SetCaption("Failed - No server response");
            co_return;
        }
        const auto& response = listener.Result();
        std::string lines;
        const bool isFinished = panel->IsOn(panel->isFinished_);
        if (isFinished != response.IsFinished) {
            lines += Difference("IsFinished", BoolText(isFinished), BoolText(response.IsFinished));
        }
        const bool isPlayerWin = panel->IsOn(panel->isPlayerWin_);
        // The winner matters only once the panel's battle has finished. With IsFinished off, a win
        // toggle that differs from the server's adds no line.
        if (isFinished && isPlayerWin != response.IsPlayerWin) {
            lines += Difference("IsPlayerWin", BoolText(isPlayerWin), BoolText(response.IsPlayerWin));
        }
        const std::string hashText = panel->TextOf(panel->hashCode_);
        // Compared as a number but reported as the text in the field, so the caption shows exactly
        // what the panel held.
        if (DevPanelKit::ParseDecimal(hashText) != response.BattlefieldHash) {
            lines += Difference("BattlefieldHash", hashText, std::to_string(response.BattlefieldHash));
        }
        if (request.StepCount != response.StepCount) {
            lines += Difference("StepCount", std::to_string(request.StepCount), std::to_string(response.StepCount));
        }
        // No collected lines means that every comparison made above agreed.
        panel->SetCaption(lines.empty() ? std::string("Validation - ok") : "Failed:" + lines);
    } catch (const std::exception& error) {
        // An exception thrown before the request was sent also arrives here, and then the caption
        // keeps its previous text.
        DevPanelKit::LogError(error.what());
    }
}

const Platform::SerializedMembers<UICheatsServerValidation>& UICheatsServerValidation::Serialized() {
    using M = Platform::SerializedMembers<UICheatsServerValidation>;
    using T = UICheatsServerValidation;
    // The quoted names are given apart from the C++ ones, so renaming a member does not change
    // them. The runtime flag shown_ is left out.
    static const M members{M::Member<&T::battleInfo_>("_battleInfo"),         M::Member<&T::userInput_>("_userInput"),
                           M::Member<&T::stepsCount_>("_stepsCount"),         M::Member<&T::isFinished_>("_isFinished"),
                           M::Member<&T::isPlayerWin_>("_isPlayerWin"),       M::Member<&T::hashCode_>("_hashCode"),
                           M::Member<&T::captionResult_>("_captionResult"),   M::Member<&T::refreshButton_>("_refreshButton"),
                           M::Member<&T::validateButton_>("_validateButton")};
    return members;
}

// ---- UICheatsEditorReplay

UICheatsEditorReplay::UICheatsEditorReplay() = default;
UICheatsEditorReplay::~UICheatsEditorReplay() = default;

void UICheatsEditorReplay::OnCreate() {
    // The service may not be there yet when the panel is created. Each click handler therefore
    // looks again while the pointer is empty.
    replayService_ = DevPanelKit::FindService<Client::ReplayService>();
    DevPanelKit::OnClick(startBattleButton_, [this] { StartBattleClicked(); });
    DevPanelKit::OnClick(loadStateButton_, [this] { LoadStateClicked(); });
    DevPanelKit::OnClick(saveToFileButton_, [this] { SaveToFileClicked(); });
}

void UICheatsEditorReplay::LoadStateClicked() {
    if (!replayService_) replayService_ = DevPanelKit::Service<Client::ReplayService>();
    // The state is serialized only when there is a field to receive it.
    if (auto field = serializedState_.lock()) field->SetText(replayService_->SerializeCurrentState());
}

// Starts from whatever the field holds, which may be edited or pasted text rather than the last
// loaded state. A missing field passes an empty string. Exceptions from LoadState are logged and
// go no further than the click.
void UICheatsEditorReplay::StartBattleClicked() {
    if (!replayService_) replayService_ = DevPanelKit::Service<Client::ReplayService>();
    auto field = serializedState_.lock();
    try {
        replayService_->LoadState(field ? field->Text() : std::string());
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

std::string UICheatsEditorReplay::StateFileName(const std::tm& localTime) {
    // std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 become 2024
    // and 03. Zero padding makes the names sort by time. Two saves within one second get the same
    // name.
    return fmt::format("{:04}_{:02}_{:02}_{:02}_{:02}_{:02}.json", localTime.tm_year + 1900, localTime.tm_mon + 1,
                       localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
}

void UICheatsEditorReplay::SaveToFileClicked() {
    namespace fs = std::filesystem;
    if (!replayService_) replayService_ = DevPanelKit::Service<Client::ReplayService>();
    const std::string state = replayService_->SerializeCurrentState();
    // The field is updated first, so the text on screen is the text being saved, even if writing
    // the file then fails.
    if (auto field = serializedState_.lock()) field->SetText(state);
    try {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        // Fills the caller's own struct, where std::localtime would use a shared static one.
        localtime_r(&now, &local);
        // The folder and the name are the panel's own, never taken from the text.
        const fs::path folder = Client::SaveDataProvider::SaveDataPath() / StatesFolder;
        // An existing folder is no error; a real failure throws and is logged below.
        fs::create_directories(folder);
        const fs::path file = folder / StateFileName(local);
        // Binary mode keeps the bytes as serialized, and trunc replaces a file of the same name.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << state;
        // Closing flushes the buffer, and a failed flush shows only afterwards. Testing the stream
        // after close covers opening, writing and flushing in one check.
        out.close();
        if (!out) throw Ember::Exception("Could not write " + file.string());
        // Reached only after a successful write, so a failed save leaves the earlier path on the
        // label.
        if (auto label = filePathText_.lock()) label->SetText(file.string());
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

const Platform::SerializedMembers<UICheatsEditorReplay>& UICheatsEditorReplay::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorReplay>;
    using T = UICheatsEditorReplay;
    static const M members{M::Member<&T::serializedState_>("_serializedState"),
                           M::Member<&T::startBattleButton_>("_startBattleButton"),
                           M::Member<&T::loadStateButton_>("_loadStateButton"),
                           M::Member<&T::saveToFileButton_>("_saveToFileButton"),
                           M::Member<&T::filePathText_>("_filePathText")};
    return members;
}

void RegisterBattleValidationPanelTypes() {
    // Repeated or concurrent calls register the types once. If registration throws, the flag stays
    // unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsServerValidation>();
        Platform::ResourceTypes::Register<UICheatsEditorReplay>();
    });
}

}  // namespace DevTools
