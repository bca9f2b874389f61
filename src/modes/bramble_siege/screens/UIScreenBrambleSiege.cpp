/*
 * Runs the mode's two screens: one opens the map window at the last chapter, the other shows the
 * state of a running battle. The battle screen borrows a battlefield between SetContent and
 * Cleanup and polls it from Update to refresh the timer and unit counts. Pausing and leaving do
 * not use that pointer; they look up the current location through the battle manager each time.
 * The filler methods place and hide the two bars at the screen's top and bottom.
 */
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegePause.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeTraining.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Screens {

namespace {

// The running battle's location row, or null when its key names none.
const Model::Configs::BsLocationConfig* CurrentLocation() {
    auto* manager = Gameplay::BrambleSiegeBattleManager::Instance();
    if (manager == nullptr) return nullptr;
    // The key is optional; without one there is no location to look up.
    const auto key = manager->CurrentLocationKey();
    if (!key) return nullptr;
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto* table = configs ? configs->BsLocationTable() : nullptr;
    Model::Configs::BsLocationConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(*key, row)) return nullptr;
    // The row belongs to the config table, so callers must not delete it.
    return row;
}

// The pause popup outlives nothing of the screen's, so its exit reads the manager afresh.
void ReturnToMapOfCurrent() {
    // Leaves only while the battle's location can be resolved; otherwise the call does nothing.
    if (CurrentLocation() == nullptr) return;
    if (auto* manager = Gameplay::BrambleSiegeBattleManager::Instance()) manager->Leave();
}

// Pads but never cuts: 5 gives "05", 12 gives "12" and 125 gives "125".
std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

UIScreenBrambleSiegeMap::UIScreenBrambleSiegeMap() = default;
UIScreenBrambleSiegeMap::~UIScreenBrambleSiegeMap() = default;

void UIScreenBrambleSiegeMap::HandleBack() {}

void UIScreenBrambleSiegeMap::Activate() {
    UIScreenBase::Activate();
    auto service = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
    auto ui = Client::UIManager::Instance();
    // Without the service or the UI manager the screen comes up with no map window.
    if (!service || !ui) return;
    ui->ActivateWindow<UIWindowBrambleSiegeMap>(std::make_shared<UISetupWindowBrambleSiegeMap>(service->GetLastChapter()),
                                                Client::ActivationSettings(false));
}

const Platform::SerializedMembers<UIScreenBrambleSiegeMap>& UIScreenBrambleSiegeMap::Serialized() {
    // Empty: this screen has no serialized fields of its own.
    static const Platform::SerializedMembers<UIScreenBrambleSiegeMap> members{};
    return members;
}

// Asks for Update calls, which the periodic text refresh depends on.
UIScreenBrambleSiege::UIScreenBrambleSiege() : UIScreenBase(Platform::ComponentUpdates::Update) {}
UIScreenBrambleSiege::~UIScreenBrambleSiege() = default;

void UIScreenBrambleSiege::Initialize() {
    UIScreenBase::Initialize();
    if (auto button = buttonPause_.lock()) button->OnClick.Subscribe([this] { Pause(); });
    if (auto button = buttonInfo_.lock()) {
        // Captures nothing and fetches the UI manager at click time, so it does not depend on this
        // screen.
        button->OnClick.Subscribe([] {
            if (auto ui = Client::UIManager::Instance()) {
                ui->ActivatePopup<UIPopupBrambleSiegeTraining>(std::make_shared<UISetupPopupBrambleSiegeTraining>());
            }
        });
    }
}

// The battlefield is borrowed, so Cleanup has to run before it is destroyed. Null is accepted: the
// timer is hidden, the mission caption is still set and the other texts keep their values.
void UIScreenBrambleSiege::SetContent(const Gameplay::Data::Battlefield* battlefield, int32_t level) {
    battlefield_ = battlefield;
    // A level starts with both buttons usable: a tutorial left midway locked them and is only
    // torn down when its own location is played again.
    if (battlefield_ != nullptr) {
        if (auto pause = buttonPause_.lock()) pause->SetClickFlag(true);
        if (auto info = buttonInfo_.lock()) info->SetClickFlag(true);
    }
    // A duration of zero or less means a level without a time limit on display, so the timer is
    // hidden.
    Client::NodeActivation::SetActive(timer_, battlefield_ != nullptr && battlefield_->Duration() > 0.0f);
    if (auto caption = captionMission_.lock()) {
        caption->SetText(Ember::Format(Client::Localization::Get("caption_bramble_siege_mission"), level));
    }
    // Fills the texts at once; otherwise they would show old values until the next refresh in
    // Update.
    RefreshTexts();
}

// From here on Update and RefreshTexts do nothing, and the labels keep what they last showed.
void UIScreenBrambleSiege::Cleanup() { battlefield_ = nullptr; }

void UIScreenBrambleSiege::Update() {
    // The counts and the timer are refreshed only on the frames the helper picks, not on every
    // one.
    if (battlefield_ != nullptr && Client::FrameCountHelper::IsFrame15()) RefreshTexts();
}

void UIScreenBrambleSiege::RefreshTexts() {
    if (battlefield_ == nullptr) return;
    if (auto caption = timerCaption_.lock()) {
        // Clamped, because the elapsed time can run past the duration and would otherwise give a
        // negative clock.
        const float left = std::max(0.0f, battlefield_->Duration() - battlefield_->TotalTime());
        // Rounded down: with a duration of 180 and 54.5 elapsed, 125.5 is left, which becomes 125
        // and shows as "02:05". The clock therefore reads "00:00" during the last second.
        const auto seconds = static_cast<int32_t>(std::floor(left));
        caption->SetText(TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60));
    }
    using Gameplay::Data::Faction;
    if (auto caption = captionOwnUnits_.lock()) caption->SetText(std::to_string(battlefield_->CountTotalUnitsForUI(Faction::Self)));
    if (auto caption = captionEnemyUnits_.lock()) {
        caption->SetText(std::to_string(battlefield_->CountTotalUnitsForUI(Faction::Enemy)));
    }
}

void UIScreenBrambleSiege::HandleBack() { Pause(); }

void UIScreenBrambleSiege::Pause() {
    const auto* location = CurrentLocation();
    auto ui = Client::UIManager::Instance();
    if (location == nullptr || !ui) return;
    ui->ActivatePopup<UIPopupBrambleSiegePause>(
        std::make_shared<UISetupPopupBrambleSiegePause>(location, nullptr, [] { ReturnToMapOfCurrent(); }));
}

void UIScreenBrambleSiege::ReturnToMap() { ReturnToMapOfCurrent(); }

// The fraction is the share of the height covered by both bars together, half each. With 0.2 the
// top bar spans 0.9 to 1.0 and the bottom bar 0.0 to 0.1; at 1 they meet in the middle.
void UIScreenBrambleSiege::EnableFiller(float fraction) {
    auto top = fillerTop_.lock();
    // The top bar stands for the pair: without it the bottom one is not touched either, here and
    // in DisableFiller.
    if (!top) return;
    const auto place = [](const std::shared_ptr<Platform::Image>& image, Platform::Vector2 min, Platform::Vector2 max) {
        if (!image || image->Node() == nullptr) return;
        if (auto rect = Platform::RectTransform::Of(*image->Node())) {
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
            // With no offset and no extra size the rectangle fills exactly the span between its
            // anchors, whatever it was set to before.
            rect->SetAnchoredPosition({0.0f, 0.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
        }
        // Shown only after it has been placed, so the bar does not appear at its old position.
        Client::NodeActivation::SetActive(image->Node(), true);
    };
    place(top, {0.0f, 1.0f - fraction / 2.0f}, {1.0f, 1.0f});
    place(fillerBottom_.lock(), {0.0f, 0.0f}, {1.0f, fraction / 2.0f});
}

// Only hides the bars; their anchors stay until the next EnableFiller overwrites them.
void UIScreenBrambleSiege::DisableFiller() {
    auto top = fillerTop_.lock();
    if (!top) return;
    Client::NodeActivation::SetActive(fillerTop_, false);
    Client::NodeActivation::SetActive(fillerBottom_, false);
}

const Platform::SerializedMembers<UIScreenBrambleSiege>& UIScreenBrambleSiege::Serialized() {
    using T = UIScreenBrambleSiege;
    using M = Platform::SerializedMembers<T>;
    // battlefield_ is left out: it is runtime state set by SetContent.
    static const M members{M::Member<&T::timer_>("_timer"),
                           M::Member<&T::timerCaption_>("_timerCaption"),
                           M::Member<&T::captionOwnUnits_>("_captionOwnUnits"),
                           M::Member<&T::captionEnemyUnits_>("_captionEnemyUnits"),
                           M::Member<&T::captionMission_>("_captionMission"),
                           M::Member<&T::buttonPause_>("_buttonPause"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::fillerTop_>("_fillerTop"),
                           M::Member<&T::fillerBottom_>("_fillerBottom")};
    return members;
}

}  // namespace BrambleSiege::Screens
