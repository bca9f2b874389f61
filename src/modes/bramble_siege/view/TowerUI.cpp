/*
 * Fills one tower's label from the model in two ways. Level, unit count, capacity, upgrade button
 * and colours are pushed through CallTowerChanged, which runs from SetTower and again for each
 * change event about this tower. Upgrade progress and screen position are instead polled in
 * Update. Widgets are reached through weak pointers or node handles, so a layout lacking one of
 * them skips that part and the rest still works. The max caption is one string shared by all
 * labels.
 */
#include "modes/bramble_siege/view/TowerUI.h"

#include <string>

#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/util/Localization.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mesh.h"

namespace BrambleSiege {

using namespace Gameplay::Data;

namespace {

// A function-local static, created on first use, so there is no start-up order to respect. It is
// empty until the first SetTower fills it.
std::string& SharedMaxCaption() {
    static std::string caption;
    return caption;
}

// A handle that resolves to no node is ignored, so callers need no check of their own.
void SetNodeActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) {
        Platform::Engine::Current()->SetActive(*node, active);
    }
}

// Switches off the whole node that carries the component, which also hides whatever hangs below
// it. An expired component, or one without a node, is left alone.
template <typename C>
void HideComponentNode(const std::weak_ptr<C>& weak) {
    const auto component = weak.lock();
    if (component && component->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*component->Node(), false);
    }
}

}  // namespace

// Pairs each colour with the name it is serialized under. The table is built on the first call and
// shared afterwards; a new colour needs an entry here as well as a field.
const Platform::SerializedMembers<TowerUI::UISettings>& TowerUI::UISettings::Serialized() {
    using M = Platform::SerializedMembers<UISettings>;
    static const M members{M::Member<&UISettings::UnitsCountColor>("UnitsCountColor"),
                           M::Member<&UISettings::UnitsCountOutline>("UnitsCountOutline"),
                           M::Member<&UISettings::FactionColor>("FactionColor"),
                           M::Member<&UISettings::ProgressbarFillColor1>("ProgressbarFillColor1"),
                           M::Member<&UISettings::ProgressbarFillColor2>("ProgressbarFillColor2"),
                           M::Member<&UISettings::LevelBackgroundFrameColor>("LevelBackgroundFrameColor")};
    return members;
}

// Asks the base class for the per-frame Update, on which upgrade progress and position depend.
TowerUI::TowerUI() : Client::UIBase(Platform::ComponentUpdates::Update) {}
TowerUI::~TowerUI() = default;

const std::string& TowerUI::MaxCaption() { return SharedMaxCaption(); }

// Binds the label to a tower and fills it at once, without waiting for an event. With null it just
// lets go of the tower: texts and colours stay as they were, and later updates return early.
void TowerUI::SetTower(Gameplay::Data::Tower* tower) {
    tower_ = tower;
    if (tower_ == nullptr) {
        return;
    }
    // Has to come before CallTowerChanged, which compares the level with it to choose between
    // number and max caption.
    maxLevel_ = TowerLevelsHelper::GetMaxLevel(tower_->Type());
    // Looked up again with each tower, so the shared caption follows the language in use at the
    // latest call.
    SharedMaxCaption() = Client::Localization::Get("caption_bramble_siege_max");
    // Called outright because CallTowerChanged recolours on a change of side alone: a first tower
    // of side Self equals the initial colorsFaction_ and would otherwise stay uncoloured.
    ApplyColors();
    CallTowerChanged();
    // Places the label now, so it does not wait for the next Update at the position the template
    // gave it.
    Place();
    HideComponentNode(captionId_);
    HideComponentNode(captionDebugCooldown_);
    HideComponentNode(captionDebugRadius_);
}

void TowerUI::ApplyColors() {
    // Value-initialized, so the colours are defined even when there is no tower to look up.
    UISettings settings{};
    if (tower_ != nullptr) {
        uiSettings_.Dictionary()->TryGetValue(tower_->Faction(), settings);
    }
    if (auto units = captionUnitsCount_.lock()) {
        units->SetColor(settings.UnitsCountColor);
        // The outline takes a Color32, while the table stores Color, hence the conversion.
        units->SetOutlineColor(Platform::Color32::From(settings.UnitsCountOutline));
    }
    if (auto fill = imageFillUpgrade_.lock()) {
        fill->SetColor(settings.FactionColor);
    }
    if (auto gradient = imageFillCapacityGradient_.lock()) {
        gradient->SetColors(settings.ProgressbarFillColor1, settings.ProgressbarFillColor2);
    }
    if (auto frame = imageLevelBackground_.lock()) {
        frame->SetColor(settings.LevelBackgroundFrameColor);
    }
}

// Rewrites everything that depends on the tower's state, so it can be repeated freely and does not
// need to know what changed.
void TowerUI::CallTowerChanged() {
    if (tower_ == nullptr) {
        return;
    }
    if (auto level = captionLevel_.lock()) {
        // With a maximum of 5, level 3 reads "LV.3" and level 5 reads the max caption.
        level->SetText(tower_->Level() < maxLevel_ ? "LV." + std::to_string(tower_->Level()) : SharedMaxCaption());
    }
    if (auto units = captionUnitsCount_.lock()) {
        units->SetText(std::to_string(tower_->UnitsCountForUI()));
    }
    // The button needs both conditions: an enemy or neutral tower keeps it hidden even when its
    // level could go up.
    SetNodeActive(upgradeButton_, tower_->Faction() == Faction::Self && tower_->CanUpgrade());
    if (auto fill = imageFillCapacity_.lock()) {
        const Model::Configs::IBsTower* row = tower_->Config();
        if (row != nullptr) {
            // The cast makes this a fraction rather than an integer division: 15 units at a
            // capacity of 20 fill 0.75 of the bar. Without a config row the bar keeps its last
            // fill.
            fill->SetFillAmount(tower_->UnitsCount() / static_cast<float>(row->Capacity()));
        }
    }
    // Changes of unit count or level come through here too, so colours are looked up again only
    // when the side differs from the last one recorded.
    if (tower_->Faction() != colorsFaction_) {
        colorsFaction_ = tower_->Faction();
        ApplyColors();
    }
}

void TowerUI::Update() {
    if (tower_ == nullptr) {
        return;
    }
    // Progress moves with time between change events, so it is read from the model every frame.
    const bool upgrading = tower_->Upgrading();
    SetNodeActive(upgradeContainer_, upgrading);
    if (auto fill = imageFillUpgrade_.lock()) {
        fill->SetFillAmount(tower_->UpgradePercent());
    }
    Place();
}

// Passes the tower's model position to the overlay, which places this label's node. It needs both
// a tower and a node, and does nothing without them.
void TowerUI::Place() {
    if (tower_ != nullptr && Node() != nullptr) {
        overlay_.Place(*Node(), tower_->Position());
    }
}

void TowerUI::Subscribe() {
    // The flag makes a repeated call harmless: one label holds at most one subscription.
    if (!subscribed_) {
        subscribed_ = true;
        Client::ServiceBus::Instance().Subscribe<EventBrambleSiegeTowerChanged>(this, &TowerUI::OnTowerChanged);
    }
}

void TowerUI::Unsubscribe() {
    if (subscribed_) {
        subscribed_ = false;
        // Must name the same event, object and method as Subscribe, and runs only after a
        // subscription was made.
        Client::ServiceBus::Instance().Unsubscribe<EventBrambleSiegeTowerChanged>(this, &TowerUI::OnTowerChanged);
    }
}

void TowerUI::OnTowerChanged(const EventBrambleSiegeTowerChanged& event) {
    // Every label receives the event for every tower, so it is matched by pointer with the label's
    // own.
    if (tower_ != nullptr && event.Tower() == tower_) {
        CallTowerChanged();
    }
}

const Platform::SerializedMembers<TowerUI>& TowerUI::Serialized() {
    using M = Platform::SerializedMembers<TowerUI>;
    static const M members{M::Member<&TowerUI::captionLevel_>("_captionLevel"),
                           M::Member<&TowerUI::captionUnitsCount_>("_captionUnitsCount"),
                           M::Member<&TowerUI::captionId_>("_captionId"),
                           M::Member<&TowerUI::captionDebugCooldown_>("_captionDebugCooldown"),
                           M::Member<&TowerUI::captionDebugRadius_>("_captionDebugRadius"),
                           M::Member<&TowerUI::debugCooldown_>("_debugCooldown"),
                           M::Member<&TowerUI::debugRadius_>("_debugRadius"),
                           M::Member<&TowerUI::upgradeButton_>("_upgradeButton"),
                           M::Member<&TowerUI::upgradeContainer_>("_upgradeContainer"),
                           M::Member<&TowerUI::imageFillCapacity_>("_imageFillCapacity"),
                           M::Member<&TowerUI::imageFillCapacityGradient_>("_imageFillCapacityGradient"),
                           M::Member<&TowerUI::imageLevelBackground_>("_imageLevelBackground"),
                           M::Member<&TowerUI::imageFillUpgrade_>("_imageFillUpgrade"),
                           M::Member<&TowerUI::uiSettings_>("_uiSettings")};
    return members;
}

}  // namespace BrambleSiege
