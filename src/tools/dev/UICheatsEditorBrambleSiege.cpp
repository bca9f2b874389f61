/*
 * Wires a two-page developer panel to the running battle and to the player's progress in the mode.
 * The game page changes towers, ends the battle or pauses time; its battle actions go through
 * OnBattle, which finds the battle afresh and turns exceptions into log lines. The progress page
 * works without a battle, through the progress service, the config tables and cheat commands.
 * Initialize has to run first, since it attaches the handlers. Services that were not ready by
 * then are looked up again later.
 */
#include "tools/dev/UICheatsEditorBrambleSiege.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {
namespace {

using Access = Client::IBrambleSiegeDevAccess;

// Looked up on every use and never stored, so the panel cannot hold on to a battle that has ended.
// The exception is meant for OnBattle, which logs it.
Access& Battle() {
    auto access = Access::Current();
    if (!access) throw Ember::InvalidOperationException("No Bramble Siege battle is running");
    return *access;
}

// False means a missing field or text that does not parse. The callers then return without
// touching the battle or logging anything.
bool ReadInt(const std::weak_ptr<Platform::InputField>& field, int32_t& value) {
    auto locked = field.lock();
    return locked && DevPanelKit::TryParseDecimal(locked->Text(), value);
}

// SetActive is called only when the state really changes, so showing the current page again does
// nothing.
void SetPageShown(const Platform::NodeHandle& page, bool shown) {
    if (auto* node = page.Get(); node != nullptr && node->ActiveSelf() != shown) {
        Platform::Engine::Current()->SetActive(*node, shown);
    }
}

// The highlight belongs to a toggle effect on the button's own node. A tab without that effect
// still switches pages, it just shows no state.
void SetTab(const std::weak_ptr<Client::UIButton>& tab, bool isOn) {
    auto button = tab.lock();
    if (!button || button->Node() == nullptr) return;
    if (auto toggle = button->Node()->GetComponent<Client::UIEffectToggle>()) toggle->SetState(isOn);
}

}  // namespace

UICheatsEditorBrambleSiege::UICheatsEditorBrambleSiege() = default;
UICheatsEditorBrambleSiege::~UICheatsEditorBrambleSiege() = default;

// The game page is wired before the progress page because InitializeProgress sets the level
// slider. Its caption listener is attached by then, so a change raised by that first value reaches
// the caption.
void UICheatsEditorBrambleSiege::Initialize() {
    brambleSiegeService_ = DevPanelKit::FindService<Meta::Managers::BrambleSiegeService>();
    InitializePages();
    InitializeGame();
    InitializeProgress();
}

void UICheatsEditorBrambleSiege::InitializePages() {
    DevPanelKit::OnClick(buttonPageGame_, [this] { SwitchPage(UICheatsEditorBrambleSiegePage::Game); });
    DevPanelKit::OnClick(buttonPageProgress_, [this] { SwitchPage(UICheatsEditorBrambleSiegePage::Progress); });
    // Ends with an explicit switch, so exactly one page is selected whatever state the template
    // was saved in.
    SwitchPage(UICheatsEditorBrambleSiegePage::Game);
}

void UICheatsEditorBrambleSiege::InitializeGame() {
    DevPanelKit::OnClick(buttonMakeWin_, [this] { ButtonMakeWinClicked(); });
    DevPanelKit::OnClick(buttonMakeLoose_, [this] { ButtonMakeLooseClicked(); });
    DevPanelKit::OnClick(buttonPause_, [this] { ButtonPauseClicked(); });
    // Moving the slider changes the caption only; towers get the level when one of the level
    // buttons is pressed.
    if (auto slider = sliderLevel_.lock()) slider->AddOnValueChanged([this](float value) { UpdateCaptionSliderLevel(value); });
    DevPanelKit::OnClick(buttonAlliedLevel_, [this] { ButtonSetAllFactionLevel(Faction::Self); });
    DevPanelKit::OnClick(buttonNeutralLevel_, [this] { ButtonSetAllFactionLevel(Faction::Neutral); });
    DevPanelKit::OnClick(buttonEnemyLevel_, [this] { ButtonSetAllFactionLevel(Faction::Enemy); });
    DevPanelKit::OnClick(buttonLevelId_, [this] { ButtonSetLevelToId(); });
    DevPanelKit::OnClick(buttonAlliedUnits_, [this] { ButtonSetAllFactionUnits(Faction::Self); });
    DevPanelKit::OnClick(buttonNeutralUnits_, [this] { ButtonSetAllFactionUnits(Faction::Neutral); });
    DevPanelKit::OnClick(buttonEnemyUnits_, [this] { ButtonSetAllFactionUnits(Faction::Enemy); });
    DevPanelKit::OnClick(buttonUnitsId_, [this] { ButtonUnitsToId(); });
}

void UICheatsEditorBrambleSiege::InitializeProgress() {
    if (auto toggle = toggleStars_.lock()) {
        toggle->AddOnValueChanged([this](bool isOn) { ToggleStars(isOn); });
        toggle->SetIsOn(false);
    }
    FillChapters();
    DevPanelKit::OnClick(buttonWinChapter_, [this] { ButtonWinChapterClicked(); });
    if (auto slider = sliderLevel_.lock()) slider->SetValue(1.0f);
    // Zero is a valid number for ReadInt, so these fields can be used before anything is typed.
    if (auto field = inputFieldLevelId_.lock()) field->SetText("0");
    if (auto field = inputFieldUnits_.lock()) field->SetText("0");
}

// Without the config manager or its chapter table the dropdown is left with an empty list, which
// Activate takes as the sign to try again.
void UICheatsEditorBrambleSiege::FillChapters() {
    auto dropdown = dropdownChapterId_.lock();
    if (!dropdown) return;
    std::vector<std::string> keys;
    const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    if (const auto* table = configs ? configs->BsChapterTable() : nullptr) {
        for (const auto& [key, chapter] : *table) keys.push_back(key);
    }
    dropdown->SetOptions(std::move(keys));
    dropdown->SetValue(0);
}

// Refills only an empty list, so a chapter already chosen survives the panel being shown again.
void UICheatsEditorBrambleSiege::Activate() {
    if (auto dropdown = dropdownChapterId_.lock(); dropdown && dropdown->Options().empty()) FillChapters();
}

// Both pages and both tabs are set from one flag, which keeps them opposite to each other. Any
// page other than Game counts as the progress page.
void UICheatsEditorBrambleSiege::SwitchPage(UICheatsEditorBrambleSiegePage page) {
    const bool game = page == UICheatsEditorBrambleSiegePage::Game;
    SetPageShown(pageGame_, game);
    SetPageShown(pageProgress_, !game);
    SetTab(buttonPageGame_, game);
    SetTab(buttonPageProgress_, !game);
}

// Runs one battle action and keeps its exceptions inside the panel. Battle() is called within the
// try, so having no running battle ends up as a log line naming the action, and the action itself
// is not run.
template <class F>
void UICheatsEditorBrambleSiege::OnBattle(const char* action, F&& f) {
    try {
        f(Battle());
    } catch (const std::exception& error) {
        DevPanelKit::LogError(std::string("Bramble Siege editor: ") + action + ": " + error.what());
    }
}

void UICheatsEditorBrambleSiege::ButtonMakeWinClicked() {
    OnBattle("win", [](Access& battle) { battle.SwitchState(Access::State::Win); });
}

void UICheatsEditorBrambleSiege::ButtonMakeLooseClicked() {
    OnBattle("lose", [](Access& battle) { battle.SwitchState(Access::State::Lose); });
}

// The panel's own factor: other factors stay, and hiding the panel keeps the pause.
void UICheatsEditorBrambleSiege::ButtonPauseClicked() {
    // The flag flips first and the branches read the new state. From false, a press sets it to
    // true, adds the factor 0 that stops time, and offers "Unpause"; the next press removes that
    // factor.
    isPause_ = !isPause_;
    auto* time = Client::GameTimeController::Instance();
    const auto caption = captionButtonPause_.lock();
    if (!isPause_) {
        // The panel's address is the key of its factor, so removal has to use the same this that
        // SetModifier was given.
        if (time != nullptr) time->RemoveModifier(this);
        if (caption) caption->SetText("Pause");
    } else {
        if (time != nullptr) time->SetModifier(this, "UICheatsEditorBrambleSiege", 0.0f);
        if (caption) caption->SetText("Unpause");
    }
}

void UICheatsEditorBrambleSiege::UpdateCaptionSliderLevel(float value) {
    // Halves go to the even neighbour.
    if (auto caption = captionSliderLevel_.lock()) caption->SetText(std::to_string(static_cast<int64_t>(std::nearbyint(value))));
}

// Drops the fraction, so 3.9 gives level 3. A missing slider gives level 0.
int32_t UICheatsEditorBrambleSiege::SliderLevel() const {
    const auto slider = sliderLevel_.lock();
    return slider ? static_cast<int32_t>(std::trunc(slider->Value())) : 0;
}

// The slider is read once before the loop, so all towers of the faction get the same level.
void UICheatsEditorBrambleSiege::ButtonSetAllFactionLevel(Faction faction) {
    const int32_t level = SliderLevel();
    OnBattle("level", [&](Access& battle) {
        for (const auto& tower : battle.Towers()) {
            // SetLevel opens its own OnBattle, so a tower that fails is logged there and the loop
            // goes on with the next one.
            if (tower.Faction == faction) SetLevel(tower, level);
        }
    });
}

// The level comes from the slider and only the id from the text field; an unreadable id leaves all
// towers as they are.
void UICheatsEditorBrambleSiege::ButtonSetLevelToId() {
    int32_t id = 0;
    if (!ReadInt(inputFieldLevelId_, id)) return;
    const int32_t level = SliderLevel();
    OnBattle("level", [&](Access& battle) {
        for (const auto& tower : battle.Towers()) {
            if (tower.Id != id) continue;
            SetLevel(tower, level);
            // Leaves the lambda at the first tower with this id. An id that matches no tower
            // changes nothing and logs nothing.
            return;
        }
    });
}

// Only the id is taken from the tower state; the change itself goes through the battle access, not
// through the passed state.
void UICheatsEditorBrambleSiege::SetLevel(const Access::TowerState& tower, int32_t level) {
    OnBattle("level", [&](Access& battle) { battle.SetLevel(tower.Id, level); });
}

// The count is parsed before the battle is looked up, so bad text ends the action even when no
// battle is running.
void UICheatsEditorBrambleSiege::ButtonSetAllFactionUnits(Faction faction) {
    int32_t count = 0;
    if (!ReadInt(inputFieldUnits_, count)) return;
    OnBattle("units", [&](Access& battle) {
        for (const auto& tower : battle.Towers()) {
            if (tower.Faction == faction) SetUnitsCount(tower, count);
        }
    });
}

void UICheatsEditorBrambleSiege::ButtonUnitsToId() {
    int32_t id = 0;
    int32_t count = 0;
    // Both fields must parse. The count field is shared with the faction buttons, while the id
    // field belongs to this button alone.
    if (!ReadInt(inputFieldUnitsId_, id) || !ReadInt(inputFieldUnits_, count)) return;
    OnBattle("units", [&](Access& battle) {
        for (const auto& tower : battle.Towers()) {
            if (tower.Id != id) continue;
            SetUnitsCount(tower, count);
            return;
        }
    });
}

// Like SetLevel, it catches errors per tower, so one failure does not stop the faction loop that
// calls it.
void UICheatsEditorBrambleSiege::SetUnitsCount(const Access::TowerState& tower, int32_t count) {
    OnBattle("units", [&](Access& battle) { battle.SetUnitsCount(tower.Id, count); });
}

// The amount is read from the field at the moment the toggle changes, so editing the text later
// has no effect until the next change. It is parsed before the service is used, for switching off
// as well as on.
void UICheatsEditorBrambleSiege::ToggleStars(bool isOn) {
    try {
        const auto field = inputFieldStars_.lock();
        const int32_t amount = DevPanelKit::ParseDecimal(field ? field->Text() : std::string());
        // Covers a service that was not registered when Initialize ran. Once found it is kept for
        // later calls.
        if (!brambleSiegeService_) brambleSiegeService_ = DevPanelKit::FindService<Meta::Managers::BrambleSiegeService>();
        if (!brambleSiegeService_) throw Ember::InvalidOperationException("BrambleSiegeService is not registered");
        brambleSiegeService_->SetOverrideStars(isOn, amount);
    } catch (const std::exception& error) {
        DevPanelKit::LogError(std::string("Bramble Siege editor: stars: ") + error.what());
    }
}

// Completes a chapter by sending one cheat command for each of its unfinished locations. With five
// locations, two of them completed, three commands are sent.
void UICheatsEditorBrambleSiege::ButtonWinChapterClicked() {
    try {
        const auto dropdown = dropdownChapterId_.lock();
        // The chapter key is the dropdown's visible text, which works because FillChapters uses
        // the raw config keys as options.
        const std::string chapterId = dropdown ? dropdown->CaptionText() : std::string();
        if (!brambleSiegeService_) brambleSiegeService_ = DevPanelKit::FindService<Meta::Managers::BrambleSiegeService>();
        const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
        const auto* table = configs ? configs->BsLocationTable() : nullptr;
        if (!brambleSiegeService_ || table == nullptr) throw Ember::InvalidOperationException("The Bramble Siege progress is not loaded");
        for (const auto& [key, location] : *table) {
            if (location->ChapterId().value_or(std::string()) != chapterId) continue;
            // Finished locations are passed over, so pressing the button again sends commands only
            // for what is still open.
            if (brambleSiegeService_->IsCompleted(*location)) continue;
            DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::BrambleSiege::CheatBrambleSiegeCompleteLocationCommand(key));
        }
    } catch (const std::exception& error) {
        // Commands sent before the error are not taken back. The return skips the hint, so it
        // appears only after a full pass over the table.
        DevPanelKit::LogError(std::string("Bramble Siege editor: complete chapter: ") + error.what());
        return;
    }
    DevPanelKit::ShowHint(CompletedHint);
}

const Platform::SerializedMembers<UICheatsEditorBrambleSiege>& UICheatsEditorBrambleSiege::Serialized() {
    using T = UICheatsEditorBrambleSiege;
    using M = Platform::SerializedMembers<T>;
    // Ties the widget fields to their template names. The spelling "Loose" is part of such a name,
    // so changing it in the code alone would break the match.
    static const M members{M::Member<&T::buttonMakeWin_>("_buttonMakeWin"),
                           M::Member<&T::buttonMakeLoose_>("_buttonMakeLoose"),
                           M::Member<&T::buttonPause_>("_buttonPause"),
                           M::Member<&T::captionButtonPause_>("_captionButtonPause"),
                           M::Member<&T::sliderLevel_>("_sliderLevel"),
                           M::Member<&T::captionSliderLevel_>("_captionSliderLevel"),
                           M::Member<&T::inputFieldLevelId_>("_inputFieldLevelId"),
                           M::Member<&T::buttonLevelId_>("_buttonLevelId"),
                           M::Member<&T::buttonAlliedLevel_>("_buttonAlliedLevel"),
                           M::Member<&T::buttonNeutralLevel_>("_buttonNeutralLevel"),
                           M::Member<&T::buttonEnemyLevel_>("_buttonEnemyLevel"),
                           M::Member<&T::inputFieldUnits_>("_inputFieldUnits"),
                           M::Member<&T::inputFieldUnitsId_>("_inputFieldUnitsId"),
                           M::Member<&T::buttonUnitsId_>("_buttonUnitsId"),
                           M::Member<&T::buttonAlliedUnits_>("_buttonAlliedUnits"),
                           M::Member<&T::buttonNeutralUnits_>("_buttonNeutralUnits"),
                           M::Member<&T::buttonEnemyUnits_>("_buttonEnemyUnits"),
                           M::Member<&T::pageGame_>("_pageGame"),
                           M::Member<&T::pageProgress_>("_pageProgress"),
                           M::Member<&T::buttonPageGame_>("_buttonPageGame"),
                           M::Member<&T::buttonPageProgress_>("_buttonPageProgress"),
                           M::Member<&T::toggleStars_>("_toggleStars"),
                           M::Member<&T::inputFieldStars_>("_inputFieldStars"),
                           M::Member<&T::dropdownChapterId_>("_dropdownChapterId"),
                           M::Member<&T::buttonWinChapter_>("_buttonWinChapter")};
    return members;
}

}  // namespace DevTools
