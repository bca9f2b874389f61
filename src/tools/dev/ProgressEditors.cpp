/*
 * Lets a developer change the campaign level, run a bonus or add battle pass experience from
 * in-game panels. Lists are filled from the config tables, each row is given its own entry, and a
 * click sends a command through DevPanelKit::SendCheat rather than changing progress directly. The
 * battle pass rating toggle is different: it sets a client switch. Click handlers are wired once
 * and read fields and row targets at click time, so rows can be refilled without wiring them
 * again. Widgets are held weakly and locked before use, and services may be null, which leaves an
 * empty list or level 0.
 */
#include "tools/dev/ProgressEditors.h"

#include <algorithm>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/DeveloperSwitches.h"
#include "client/startup/modes/LevelServiceClient.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/ValueExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignBonusConfig.h"
#include "config/battle/CampaignConfig.h"
#include "config/economy/BonusConfig.h"
#include "meta/progression/LevelService.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

namespace Cheats = Meta::CommandProcessor::Commands::Cheats;

// Looked up on each call and not cached, so a panel made before the config service exists can
// still find it later. Callers test both the manager and the table for null.
std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return DevPanelKit::FindService<Model::Configs::IConfigManager>();
}

// The highest campaign level, 0 without a campaign table.
int32_t HighestLevel() {
    // The first row replaces the starting 0 outright and later rows go through max: levels 3, 7, 5
    // give 3, 7, 7.
    int32_t highest = 0;
    bool any = false;
    const auto configs = Configs();
    if (const auto* table = configs ? configs->CampaignTable() : nullptr) {
        for (auto&& [key, row] : *table) {
            highest = any ? std::max(highest, row->Level()) : row->Level();
            any = true;
        }
    }
    return highest;
}

// Depth first: the node's own label wins, then the children are tried in order. An inactive node
// ends its whole branch, so hidden variants of a caption are passed over.
std::shared_ptr<Platform::Label> FirstActiveLabel(const Platform::SceneNode& node) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (auto label = node.GetComponent<Platform::Label>()) return label;
    for (const auto& child : node.Children()) {
        if (auto label = FirstActiveLabel(*child)) return label;
    }
    return nullptr;
}

}  // namespace

// ---- campaign ----

UICheatsEditorCampaign::UICheatsEditorCampaign() = default;

UICheatsEditorCampaign::~UICheatsEditorCampaign() = default;

void UICheatsEditorCampaign::Initialize() {
    DevPanelKit::OnClick(buttonSetLevel_, [this] { SetFromField(); });
    DevPanelKit::OnClick(buttonSetLevelAndSwitchToBattle_, [this] { SetLevelAndPlay(); });
    DevPanelKit::OnClick(buttonLevelPlus_, [this] { StepLevel(1); });
    DevPanelKit::OnClick(buttonLevelMinus_, [this] { StepLevel(-1); });
    // Both services are looked up here once and kept. If the level service is not there yet,
    // CurrentLevel stays at 0 for this panel.
    levelService_ = DevPanelKit::FindService<Meta::Managers::LevelService>();
    levelServiceClient_ = DevPanelKit::FindService<Client::Managers::LevelServiceClient>();

    std::vector<const Model::Configs::CampaignBonusConfig*> bonuses;
    const auto configs = Configs();
    if (const auto* table = configs ? configs->CampaignBonusTable() : nullptr) {
        for (auto&& [key, row] : *table) bonuses.push_back(row);
    }
    // Stable, so bonuses that share a level keep their order from the table. Only pointers are
    // moved; the config rows stay where they are.
    std::stable_sort(bonuses.begin(), bonuses.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    content_.clear();
    // Filled before the widgets are checked, so Content() gives the list even when the scroll view
    // or the size provider is missing. A row without a bonus id gets an empty one.
    for (const auto* bonus : bonuses) content_.emplace_back(bonus->Level(), bonus->BonusId().value_or(std::string()));

    auto scroll = infinityScroll2_.lock();
    auto sizes = gridSizeProvider_.lock();
    if (!scroll || !sizes) return;
    std::vector<std::shared_ptr<Client::IInfinityScroll2Element<UICheatsEditorCampaignData>>> views;
    for (const auto& element : infinityElements_) {
        // Views that are gone are left out, so the provider receives live ones only.
        if (auto view = element.lock()) views.push_back(std::move(view));
    }
    // Kept in a member because the scroll view is handed a raw pointer to it; a local would be
    // destroyed when this method returns.
    contentProvider_ = std::make_unique<Client::InfinityScroll2DefaultContentProvider<UICheatsEditorCampaignData>>(
        content_, std::move(views));
    scroll->SetContent(contentProvider_.get(), sizes.get(), 0);
}

void UICheatsEditorCampaign::Activate() {
    // Replaces whatever was typed, so a number that was not sent is gone after the next
    // activation.
    if (auto field = levelField_.lock()) field->SetText(std::to_string(Level()));
}

int32_t UICheatsEditorCampaign::CurrentLevel() const { return levelService_ ? levelService_->CurrentLevel() : 0; }

int32_t UICheatsEditorCampaign::Level() const {
    // A missing entry, or text that does not parse, falls through to the current level: "12" gives
    // 12, "abc" gives the service's level. The stored number is not clamped here; that happens
    // when a level is sent.
    const std::string stored = Platform::Preferences::Current()->GetString(LevelKey);
    int32_t level = 0;
    if (!stored.empty() && DevPanelKit::TryParseDecimal(stored, level)) return level;
    return CurrentLevel();
}

void UICheatsEditorCampaign::SetStoredLevel(int32_t level) {
    Platform::Preferences::Current()->SetString(LevelKey, std::to_string(level));
}

void UICheatsEditorCampaign::SetLevelClamped(int32_t level) {
    // With 50 as the highest level, 80 becomes 50 and -1 becomes 0. Without a campaign table both
    // bounds are 0, so 0 is the only level that can be sent.
    DevPanelKit::SendCheat(Cheats::CheatsSetLevelCommand(std::clamp(level, 0, HighestLevel())));
}

bool UICheatsEditorCampaign::SetFromField() {
    auto field = levelField_.lock();
    int32_t level = 0;
    // The order of the tests matters: level holds a parsed number only once TryParseDecimal has
    // succeeded. "-3" parses but is refused here, before the clamp could turn it into 0, while a
    // number above the campaign is accepted and clamped.
    if (!field || !DevPanelKit::TryParseDecimal(field->Text(), level) || level < 0) return false;
    SetLevelClamped(level);
    return true;
}

void UICheatsEditorCampaign::SetLevelAndPlay() {
    // Bad text stops here, so neither the armies nor the screen change. The level is sent before
    // the armies are set up, and the screen switches last, after both steps.
    if (!SetFromField()) return;
    if (levelServiceClient_) levelServiceClient_->SetupArmies();
    if (auto* screens = Client::UIScreenController::Instance()) screens->SwitchScreen(Client::ScreenIdentifier::Game);
}

void UICheatsEditorCampaign::StepLevel(int32_t step) {
    // Steps from the service's level, not from the text in the field. Reading the level again
    // after the command shows what the service really holds: at a top level of 50, a step of 1
    // asks for 51, sends 50, and the field stays at 50.
    SetLevelClamped(CurrentLevel() + step);
    if (auto field = levelField_.lock()) field->SetText(std::to_string(CurrentLevel()));
}

const Platform::SerializedMembers<UICheatsEditorCampaign>& UICheatsEditorCampaign::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorCampaign>;
    using T = UICheatsEditorCampaign;
    // The quoted names are the keys the fields are bound under. A C++ field can be renamed freely,
    // but a changed string no longer matches the serialized data. The services, the provider and
    // content_ are left out because Initialize makes them at run time.
    static const M members{M::Member<&T::levelField_>("_levelField"),
                           M::Member<&T::buttonSetLevel_>("_buttonSetLevel"),
                           M::Member<&T::buttonSetLevelAndSwitchToBattle_>("_buttonSetLevelAndSwitchToBattle"),
                           M::Member<&T::buttonLevelPlus_>("_buttonLevelPlus"),
                           M::Member<&T::buttonLevelMinus_>("_buttonLevelMinus"),
                           M::Member<&T::infinityScroll2_>("_infinityScroll2"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::gridSizeProvider_>("_gridSizeProvider")};
    return members;
}

UICheatsEditorCampaignElement::UICheatsEditorCampaignElement() = default;

UICheatsEditorCampaignElement::~UICheatsEditorCampaignElement() = default;

void UICheatsEditorCampaignElement::Initialize() {
    // The handler reads targetLevel_ when clicked, so this one subscription serves each entry the
    // row shows as the list reuses it.
    if (auto button = button_.lock()) {
        // The row's level as it is: the level service ignores one above the campaign.
        button->OnClick.Subscribe([this] { DevPanelKit::SendCheat(Cheats::CheatsSetLevelCommand(targetLevel_)); });
    }
}

std::shared_ptr<Platform::RectTransform> UICheatsEditorCampaignElement::LayoutRect() const {
    return Platform::RectTransform::Of(*Node());
}

std::string UICheatsEditorCampaignElement::Caption(int32_t level, const std::string& bonusId) {
    // The d3 format pads the level to three digits, so 7 is shown as 007 and the captions line up
    // in the list.
    return Ember::Format("<b>{0:d3}</b>: {1}", level, Client::StringExtensions::SplitCapitals(bonusId));
}

void UICheatsEditorCampaignElement::SetContent(const UICheatsEditorCampaign::UICheatsEditorCampaignData& data,
                                               int32_t) {
    // The click target and the caption come from the same data, so a click sends the level the row
    // shows.
    targetLevel_ = data.Level;
    if (auto button = button_.lock()) button->SetContent(Caption(data.Level, data.BonusId));
}

const Platform::SerializedMembers<UICheatsEditorCampaignElement>& UICheatsEditorCampaignElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorCampaignElement>;
    static const M members{M::Member<&UICheatsEditorCampaignElement::button_>("_button")};
    return members;
}

// ---- bonus ----

UICheatsEditorBonusElement::UICheatsEditorBonusElement() = default;

UICheatsEditorBonusElement::~UICheatsEditorBonusElement() = default;

void UICheatsEditorBonusElement::Initialize() {
    DevPanelKit::OnClick(button_, [this] {
        // Null until the first SetContent, so a click on a row that was never filled sends
        // nothing. The command carries the bonus key, not the config pointer.
        if (bonusConfig_ != nullptr) DevPanelKit::SendCheat(Cheats::CheatsExecuteBonusCommand(bonusConfig_->Key()));
    });
}

void UICheatsEditorBonusElement::SetContent(const Model::Configs::BonusConfig& bonus, bool isEven) {
    // Keeps the address and not a copy, so the config row must live as long as this element can be
    // clicked.
    bonusConfig_ = &bonus;
    if (auto caption = captionTitle_.lock()) {
        caption->SetText(bonus.Key());
        caption->SetColor(isEven ? evenColor_ : oddColor_);
    }
    if (auto sprite = buttonSprite_.lock()) sprite->SetColor(isEven ? evenSpriteColor_ : oddSpriteColor_);
}

const Platform::SerializedMembers<UICheatsEditorBonusElement>& UICheatsEditorBonusElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorBonusElement>;
    using T = UICheatsEditorBonusElement;
    static const M members{M::Member<&T::captionTitle_>("_captionTitle"),     M::Member<&T::button_>("_button"),
                           M::Member<&T::buttonSprite_>("_buttonSprite"),     M::Member<&T::oddSpriteColor_>("_oddSpriteColor"),
                           M::Member<&T::oddColor_>("_oddColor"),             M::Member<&T::evenSpriteColor_>("_evenSpriteColor"),
                           M::Member<&T::evenColor_>("_evenColor")};
    return members;
}

UICheatsEditorBonus::UICheatsEditorBonus() = default;

UICheatsEditorBonus::~UICheatsEditorBonus() = default;

void UICheatsEditorBonus::Activate() {
    // The body runs once. Later activations keep the list and its filter as they were and add no
    // second listener, which would draw the list twice for each change of the text.
    if (wired_) return;
    wired_ = true;
    auto field = inputField_.lock();
    if (field) field->AddOnValueChanged([this](const std::string& text) { Draw(text); });
    // The first draw uses any text already in the field. Without a field the filter is empty and
    // each bonus is listed.
    Draw(field ? field->Text() : std::string());
}

void UICheatsEditorBonus::Draw(const std::string& text) {
    // Both sides are lowered, so "gold" finds "BonusGold" anywhere in the key. An empty filter is
    // found at position 0 of each key and so keeps them all.
    const std::string filter = DevPanelKit::ToLower(text);
    content_.clear();
    const auto configs = Configs();
    if (const auto* table = configs ? configs->BonusTable() : nullptr) {
        for (auto&& [key, row] : *table) {
            if (DevPanelKit::ToLower(row->Key()).find(filter) != std::string::npos) content_.push_back(row);
        }
    }
    DevPanelKit::FillList(
        infinityScroll_, DevPanelKit::Rows(infinityElements_), content_.size(),
        [this](int32_t view, int32_t dataIndex) {
            auto row = DevPanelKit::RowAt(infinityElements_, view);
            // The callback reads content_ when it runs, so the bounds test drops an index left
            // over from a longer, earlier list. Index 0 counts as even, so the row colours go
            // even, odd, even.
            if (!row || dataIndex < 0 || static_cast<size_t>(dataIndex) >= content_.size()) return;
            row->SetContent(*content_[static_cast<size_t>(dataIndex)], dataIndex % 2 == 0);
            row->SetVisibility(true);
        },
        [this](int32_t view) {
            // Hides a view that has no entry, so a shorter result does not leave rows from the
            // previous filter on screen.
            if (auto row = DevPanelKit::RowAt(infinityElements_, view)) row->SetVisibility(false);
        });
}

const Platform::SerializedMembers<UICheatsEditorBonus>& UICheatsEditorBonus::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorBonus>;
    static const M members{M::Member<&UICheatsEditorBonus::infinityScroll_>("_infinityScroll"),
                           M::Member<&UICheatsEditorBonus::infinityElements_>("_infinityElements"),
                           M::Member<&UICheatsEditorBonus::inputField_>("_inputField")};
    return members;
}

// ---- battle pass ----

UICheatsBattlePass::UICheatsBattlePass() = default;

UICheatsBattlePass::~UICheatsBattlePass() = default;

// The state lives in the client switches and not in the panel, so it can be asked for without a
// panel.
bool UICheatsBattlePass::IsRatingCheckDisabled() { return Client::BattlePassCheatSwitches::IsRatingCheckDisabled(); }

void UICheatsBattlePass::Initialize() {
    DevPanelKit::OnClick(buttonClose_, [this] {
        // Deactivates the panel's own node and destroys nothing, so its subscriptions stay in
        // place for the next time it is shown.
        if (Platform::SceneNode* node = Node()) Platform::Engine::Current()->SetActive(*node, false);
    });
    if (auto toggle = toggleRatingCheck_.lock()) {
        toggle->OnSliderButtonClicked.Subscribe([](bool isOn) { Client::BattlePassCheatSwitches::SetRatingCheckDisabled(isOn); });
        // Copies the toggle's starting state once, so the switch and the widget agree before the
        // first click. This overwrites what the switch held before.
        Client::BattlePassCheatSwitches::SetRatingCheckDisabled(toggle->IsOn());
    }
}

const Platform::SerializedMembers<UICheatsBattlePass>& UICheatsBattlePass::Serialized() {
    using M = Platform::SerializedMembers<UICheatsBattlePass>;
    static const M members{M::Member<&UICheatsBattlePass::buttonClose_>("_buttonClose"),
                           M::Member<&UICheatsBattlePass::toggleRatingCheck_>("_toggleRatingCheck")};
    return members;
}

UICheatsBattlePassElement::UICheatsBattlePassElement() = default;

UICheatsBattlePassElement::~UICheatsBattlePassElement() = default;

void UICheatsBattlePassElement::Initialize() {
    for (const auto& preset : buttons_) {
        auto button = preset.lock();
        if (!button) continue;
        // The handler is stored in the button's own event, so capturing the shared pointer would
        // make the button keep itself alive. The raw pointer is valid whenever the button raises
        // that event.
        const Client::UIButton* raw = button.get();
        button->OnClick.Subscribe([this, raw] { PresetClicked(*raw); });
    }
    DevPanelKit::OnClick(buttonAdd_, [this] { AddClicked(); });
}

void UICheatsBattlePassElement::PresetClicked(const Client::UIButton& button) {
    const Platform::SceneNode* node = button.Node();
    auto label = node != nullptr ? FirstActiveLabel(*node) : nullptr;
    // The label is null when the button has no node, is inactive in the hierarchy, or has no
    // active label on or below it.
    if (!label) throw Ember::NullReferenceException("The preset button has no text label.");
    // Only fills the field. Nothing is sent until the add button is clicked, so the amount can
    // still be edited.
    if (auto field = inputField_.lock()) field->SetText(label->Text());
}

void UICheatsBattlePassElement::AddClicked() {
    auto field = inputField_.lock();
    const int32_t amount = DevPanelKit::ParseDecimal(field ? field->Text() : std::string());
    // The pass type comes from the serialized data, so the same class can serve an element for
    // each pass.
    DevPanelKit::SendCheat(Cheats::CheatAddBattlePassExperience(battlePassType_, amount));
}

const Platform::SerializedMembers<UICheatsBattlePassElement>& UICheatsBattlePassElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsBattlePassElement>;
    using T = UICheatsBattlePassElement;
    static const M members{M::Member<&T::battlePassType_>("_battlePassType"), M::Member<&T::inputField_>("_inputField"),
                           M::Member<&T::buttons_>("_buttons"), M::Member<&T::buttonAdd_>("_buttonAdd")};
    return members;
}

void RegisterProgressEditorTypes() {
    static std::once_flag once;
    // Later calls do nothing, and a call from a second thread waits until the first has finished
    // registering.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorCampaign>();
        Platform::ResourceTypes::Register<UICheatsEditorCampaignElement>();
        Platform::ResourceTypes::Register<UICheatsEditorBonusElement>();
        Platform::ResourceTypes::Register<UICheatsEditorBonus>();
        Platform::ResourceTypes::Register<UICheatsBattlePass>();
        Platform::ResourceTypes::Register<UICheatsBattlePassElement>();
    });
}

}  // namespace DevTools
