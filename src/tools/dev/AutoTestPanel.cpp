/*
 * Runs battle auto tests one after another and collects a hash of the battlefield each one ends
 * on, behind a panel that filters the tests and starts them. Text typed into the filter rebuilds
 * the key list, and the scroll list's callbacks put those keys into reusable rows. Clicking a row
 * starts that one battle directly, while the run-all button hands the filtered keys to a run
 * object. A run is driven by a repeating timer whose tick watches the battle's step counter and
 * moves on when a test ends or stalls. One shared pointer holds the current run, so starting
 * another cancels it first.
 */
#include "tools/dev/AutoTestPanel.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include <boost/json.hpp>

#include "base/Format.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/BattlefieldOwner.h"
#include "client/core/CentralizedTimerService.h"
#include "client/startup/modes/BattleAutoTestRunner.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/app/DeviceServices.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

// ---- UICheatsEditorAutoTestDebugRun

UICheatsEditorAutoTestDebugRun::UICheatsEditorAutoTestDebugRun(std::vector<std::string> allTests)
    : allTests_(std::move(allTests)) {}

// The old run must be killed before the new one starts: both use the same TimerId, so a later kill
// would take away the new run's timer. The local pointer keeps the run alive through Start, which
// may already reach Finish and clear currentRun_.
void UICheatsEditorAutoTestDebugRun::RunTests(std::vector<std::string> keys) {
    if (currentRun_) currentRun_->Kill();
    auto run = std::make_shared<UICheatsEditorAutoTestDebugRun>(std::move(keys));
    currentRun_ = run;
    run->Start();
}

float UICheatsEditorAutoTestDebugRun::Now() { return Platform::Time::UnscaledTime(); }

void UICheatsEditorAutoTestDebugRun::Start() {
    hashes_.clear();
    DevPanelKit::Log("Running all tests");
    currentTest_ = -1;
    running_ = true;
    // The timer holds only a weak pointer, so it never keeps a dropped run alive. This needs the
    // run to be owned by a shared_ptr, as RunTests arranges.
    std::weak_ptr<UICheatsEditorAutoTestDebugRun> weak = weak_from_this();
    if (auto* timers = Client::CentralizedTimerService::Instance()) {
        timers->RegisterEntry(
            0.0f,
            [weak] {
                if (auto run = weak.lock()) run->Update();
            },
            -1, TimerId, false);
    }
    // Comes after the timer is registered, because with no keys, or when every test throws, this
    // call goes straight to Finish, which has to find the timer to remove it.
    NextTest();
}

// Returns as soon as one test has started; the loop repeats only when starting throws. If the
// second of three tests throws, it is logged, gets no hash here, and the third starts at once.
void UICheatsEditorAutoTestDebugRun::NextTest() {
    while (running_) {
        ++currentTest_;
        if (currentTest_ >= static_cast<int32_t>(allTests_.size())) {
            Finish();
            return;
        }
        const std::string& key = allTests_[static_cast<size_t>(currentTest_)];
        lastStep_ = -1;
        lastTime_ = Now();
        warStarted_ = false;
        if (currentTest_ > 0) DevPanelKit::Log("Tests finished");
        DevPanelKit::Log("Running test " + key);
        try {
            DevPanelKit::Service<Client::BattleAutoTestRunner>()->Run(key);
            return;
        } catch (const std::exception& error) {
            DevPanelKit::LogError("test " + key + " failed with exception");
            DevPanelKit::LogError(error.what());
        }
    }
}

void UICheatsEditorAutoTestDebugRun::Update() {
    if (!running_ || currentTest_ < 0 || currentTest_ >= static_cast<int32_t>(allTests_.size())) return;
    const std::string key = allTests_[static_cast<size_t>(currentTest_)];
    const int32_t step = DevPanelKit::Service<Battle::SystemsManager>()->CurrentStep();
    const float now = Now();
    // The clock restarts only when the step changes. A step first seen at time 50 and still
    // current after 50 + StuckSeconds gets the test skipped without a hash. This also ends the
    // waits further down, for a battle that never begins or a battlefield that stays null.
    if (step == lastStep_ && now - lastTime_ > StuckSeconds) {
        DevPanelKit::LogError("TEST " + key + " stuck - skipped");
        NextTest();
        return;
    }
    if (step != lastStep_) {
        lastStep_ = step;
        lastTime_ = now;
    }
    if (step < MAX_STEPS) {
        warStarted_ = true;
        return;
    }
    // Right after a switch the counter may still show the previous battle's final step. Until a
    // step below MAX_STEPS has been seen for this test, a finished count is ignored, or the old
    // battlefield would be hashed under the new key.
    if (!warStarted_) return;
    Battle::Battlefield* battlefield = DevPanelKit::Service<Battle::BattlefieldOwner>()->CurrentBattlefield();
    if (battlefield == nullptr) return;
    const int32_t hash = Battle::BattlefieldHashCalculator::Calculate(*battlefield);
    auto same = std::find_if(hashes_.begin(), hashes_.end(), [&key](const auto& entry) { return entry.first == key; });
    // A key that occurs twice in the run keeps its first position and takes the latest hash.
    if (same != hashes_.end()) {
        same->second = hash;
    } else {
        hashes_.emplace_back(key, hash);
    }
    DevPanelKit::Log(Ember::Format("Finished test {0}:{1}", key, hash));
    NextTest();
}

// One object with test keys as names, such as {"siege":12,"raid":-7}; a run without results gives
// {}.
std::string UICheatsEditorAutoTestDebugRun::HashesJson() const {
    boost::json::object object;
    for (const auto& [key, hash] : hashes_) object[key] = hash;
    return boost::json::serialize(object);
}

void UICheatsEditorAutoTestDebugRun::Finish() {
    DevPanelKit::Log("Run finished");
    const std::string json = HashesJson();
    Platform::DeviceServices::Current()->SetClipboard(json);
    DevPanelKit::Log(json);
    if (Client::CentralizedTimerService::HasInstance()) Client::CentralizedTimerService::Instance()->Kill(TimerId, false);
    running_ = false;
    // Done last, since this may release the run's owning pointer; callers return without touching
    // members afterwards. The comparison keeps a replaced run from clearing its successor.
    if (currentRun_.get() == this) currentRun_.reset();
}

// Stops the run's bookkeeping only: the battle under way is not stopped here, and the hashes
// gathered so far are not output. Clearing running_ also ends the loop in NextTest.
void UICheatsEditorAutoTestDebugRun::Kill() {
    DevPanelKit::Log("Cancel current run");
    // A pending addition too: a run started in the same frame must not be refused.
    if (Client::CentralizedTimerService::HasInstance()) Client::CentralizedTimerService::Instance()->Kill(TimerId, false);
    running_ = false;
}

// ---- UICheatsEditorAutoTestElement

UICheatsEditorAutoTestElement::UICheatsEditorAutoTestElement() = default;
UICheatsEditorAutoTestElement::~UICheatsEditorAutoTestElement() = default;

void UICheatsEditorAutoTestElement::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnClick(); });
}

void UICheatsEditorAutoTestElement::SetContent(const std::string& key, int32_t dataIndex) {
    key_ = key;
    if (auto caption = captionTitle_.lock()) caption->SetText(key);
    // Striped by position in the filtered list, not by row slot, so a test keeps its colour while
    // rows are reused: entries 0 and 2 get EvenColor, entry 1 OddColor.
    if (auto image = buttonSprite_.lock()) image->SetColor(dataIndex % 2 == 0 ? EvenColor : OddColor);
}

void UICheatsEditorAutoTestElement::OnClick() { DevPanelKit::Service<Client::BattleAutoTestRunner>()->Run(key_); }

// Reads back what the label shows, not key_; empty when the label is gone.
std::string UICheatsEditorAutoTestElement::Caption() const {
    auto caption = captionTitle_.lock();
    return caption ? caption->Text() : std::string();
}

Platform::Color UICheatsEditorAutoTestElement::Tint() const {
    auto image = buttonSprite_.lock();
    return image ? image->GetColor() : Platform::Color{};
}

const Platform::SerializedMembers<UICheatsEditorAutoTestElement>& UICheatsEditorAutoTestElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorAutoTestElement>;
    using T = UICheatsEditorAutoTestElement;
    // The strings are the names under which a layout sets these members, so they have to stay in
    // step with the layouts.
    static const M members{M::Member<&T::captionTitle_>("_captionTitle"), M::Member<&T::buttonSprite_>("_buttonSprite"),
                           M::Member<&T::button_>("_button")};
    return members;
}

// ---- UICheatsEditorAutoTest

UICheatsEditorAutoTest::UICheatsEditorAutoTest() = default;
UICheatsEditorAutoTest::~UICheatsEditorAutoTest() = default;

void UICheatsEditorAutoTest::OnCreate() {
    auto input = inputField_.lock();
    if (input) input->AddOnValueChanged([this](const std::string& text) { UpdateContent(text); });
    DevPanelKit::OnClick(buttonRunAll_, [this] { RunAll(); });
    // The subscription reports only later changes, so the list is filled once here from the text
    // already in the field.
    UpdateContent(input ? input->Text() : std::string());
}

void UICheatsEditorAutoTest::UpdateContent(const std::string& text) {
    const std::string search = DevPanelKit::ToLower(text);
    allTests_.clear();
    if (auto registry = DevPanelKit::FindService<Battle::AutoTestsSharedDataRegistry>()) {
        for (const auto& [key, data] : registry->AllAutoTests()) {
            // Case-insensitive substring match: "War" finds "siege_war_1". An empty filter matches
            // every key.
            if (DevPanelKit::ToLower(key).find(search) != std::string::npos) allTests_.push_back(key);
        }
    }
    // Runs after allTests_ is rebuilt, because the row callbacks index into it.
    DevPanelKit::FillList(
        infinityScroll_, DevPanelKit::Rows(infinityElements_), allTests_.size(),
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

void UICheatsEditorAutoTest::OnElementEnabled(int32_t index, int32_t dataIndex) {
    auto element = DevPanelKit::RowAt(infinityElements_, index);
    // index is the row slot, dataIndex the place in allTests_; a position outside the current list
    // leaves the row untouched.
    if (!element || dataIndex < 0 || static_cast<size_t>(dataIndex) >= allTests_.size()) return;
    element->SetContent(allTests_[static_cast<size_t>(dataIndex)], dataIndex);
    element->SetVisibility(true);
}

void UICheatsEditorAutoTest::OnElementDisabled(int32_t index) {
    if (auto element = DevPanelKit::RowAt(infinityElements_, index)) element->SetVisibility(false);
}

void UICheatsEditorAutoTest::RunAll() {
    // With nothing matching the filter the panel stays open and a run in progress goes on.
    if (allTests_.empty()) return;
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
    // Passes a copy, so later filtering does not alter the tests of a started run.
    UICheatsEditorAutoTestDebugRun::RunTests(allTests_);
}

const Platform::SerializedMembers<UICheatsEditorAutoTest>& UICheatsEditorAutoTest::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorAutoTest>;
    using T = UICheatsEditorAutoTest;
    static const M members{M::Member<&T::infinityScroll_>("_infinityScroll"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::inputField_>("_inputField"), M::Member<&T::buttonRunAll_>("_buttonRunAll")};
    return members;
}

void RegisterAutoTestPanelTypes() {
    static std::once_flag once;
    // Repeated calls register the types just once, even from several threads.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorAutoTestElement>();
        Platform::ResourceTypes::Register<UICheatsEditorAutoTest>();
    });
}

}  // namespace DevTools
