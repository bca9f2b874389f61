#pragma once
// The formation slots of battle set-up: one row per slot of the slot table in its order, each
// filled (with or without a hero), up for purchase or locked. The player chooses a slot and
// applies it, buys the next one, renames one, or hands one to the sharing window. Nothing
// changes here: applying, buying and naming are meta commands, and the rows redraw from the
// events that follow.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/FormationSaveData.h"

namespace Meta::Managers {
class EventFormationNameUpdated;
class EventFormationUnlocked;
class FormationService;
}  // namespace Meta::Managers
namespace Model::Configs {
class PlayerFormationConfig;
}
namespace Platform {
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace Client {

class FormationServiceClient;
class UIButton;
class UISquadView;

enum class UIPopupFormationsElementMode : int32_t { FilledHero = 0, FilledNoHero = 1, AvailableForBuy = 2, Locked = 3 };
std::span<const std::pair<std::string_view, UIPopupFormationsElementMode>> SerializedEnumNames(
    UIPopupFormationsElementMode);

// The scene nodes that make up the look of one mode.
struct UIPopupFormationsElementModeState {
    UIPopupFormationsElementMode Mode = UIPopupFormationsElementMode::FilledHero;
    std::vector<Platform::NodeHandle> Objects;
    static const Platform::SerializedMembers<UIPopupFormationsElementModeState>& Serialized();
};

struct UISetupPopupFormations : AbstractUISetup {
    UISetupPopupFormations();
    explicit UISetupPopupFormations(std::optional<std::string> initialSelectedKey);
    ~UISetupPopupFormations() override;
    std::string_view TypeName() const override { return "UISetupPopupFormations"; }

    // None or empty: the formation in use.
    std::optional<std::string> InitialSelectedKey;
};

class UIPopupFormationsElement : public UIBase {
public:
    using IFormationDataEntry = Meta::Managers::SaveData::Formations::IFormationDataEntry;

    UIPopupFormationsElement();
    ~UIPopupFormationsElement() override;

    // order is the slot's position in the sorted table; entry is null for a slot not owned.
    void SetContent(int32_t order, std::shared_ptr<const IFormationDataEntry> entry,
                    const Model::Configs::PlayerFormationConfig* config, bool isSelected, bool isAvailableForBuy);
    // The frame of the slot chosen in the popup.
    void SetFrameSelected(bool isSelected);
    // The owned formation's key; none for a slot not owned.
    std::optional<std::string> EntryKey() const;
    UIPopupFormationsElementMode Mode() const { return mode_; }
    const Model::Configs::PlayerFormationConfig* Config() const { return currentConfig_; }

    void ChangeNameClick();
    void SelectClick();
    void BuyClick();
    void LockedClick();

    UIEvent<const std::string&> SelectFormationId;

    static const Platform::SerializedMembers<UIPopupFormationsElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnFormationNameUpdated(const Meta::Managers::EventFormationNameUpdated& e);
    void SetMode(UIPopupFormationsElementMode mode);
    void RefreshName();
    // Shows the reason as a hint; true when the slot may be bought.
    bool CheckAvailability();

    std::weak_ptr<Platform::Label> captionFormationName_;
    std::weak_ptr<UIButton> buttonChangeName_;
    std::weak_ptr<Platform::Label> captionNumber1_;
    std::weak_ptr<Platform::Label> captionNumber2_;
    std::weak_ptr<Platform::Label> captionNumber3_;
    std::weak_ptr<UISquadView> squadView_;
    std::vector<UIPopupFormationsElementModeState> states_;
    Platform::NodeHandle objectSelected_;
    Platform::NodeHandle objectSelectedFrame_;
    std::weak_ptr<UIButton> buttonSelect_;
    std::weak_ptr<UIButton> buttonBuy_;
    std::weak_ptr<UIButton> buttonLocked_;

    std::shared_ptr<const IFormationDataEntry> currentDataEntry_;
    const Model::Configs::PlayerFormationConfig* currentConfig_ = nullptr;
    bool isAvailableForBuy_ = false;
    UIPopupFormationsElementMode mode_ = UIPopupFormationsElementMode::Locked;
    bool subscribed_ = false;
};

class UIPopupFormations : public UIPopupBase<UISetupPopupFormations> {
public:
    UIPopupFormations();
    ~UIPopupFormations() override;

    void RefreshContent();
    void SelectItem(const std::string& key);
    void ApplyClick();
    void ShareClick();
    // Centres the slot view of the key in the scroll view; nothing without one.
    void ScrollToFormation(const std::string& key);
    // The content's anchored y that centres a view at anchored y p of height h in a viewport
    // of height v, kept within the content of height c.
    static float ScrollTarget(float p, float h, float v, float c);

    const std::string& SelectedEntryId() const { return selectedEntryId_; }
    // The slot views in use, in table order.
    const std::vector<std::shared_ptr<UIPopupFormationsElement>>& Elements() const { return elements_; }

    static const Platform::SerializedMembers<UIPopupFormations>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupFormations& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;

private:
    void OnFormationUnlocked(const Meta::Managers::EventFormationUnlocked& e);
    void RefreshFormations();
    void RefreshShareButtonVisibility();
    void Apply();

    std::weak_ptr<Platform::RectTransform> rootGrid_;
    std::shared_ptr<const Platform::NodeTemplate> templateElement_;
    std::weak_ptr<Platform::ScrollRect> scrollRect_;
    std::weak_ptr<UIButton> buttonApply_;
    std::weak_ptr<UIButton> buttonShare_;

    std::shared_ptr<Meta::Managers::FormationService> formationService_;
    std::shared_ptr<FormationServiceClient> formationServiceClient_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIPopupFormationsElement>> pool_;
    std::vector<std::shared_ptr<UIPopupFormationsElement>> elements_;
    std::string selectedEntryId_;
    float scrollRectPosition_ = 0.0f;
    // The clan id request of the share button; cancelled when the popup hides.
    std::optional<Tasks::CancellationTokenSource> clanRequest_;
    bool subscribed_ = false;
};

// The slot popups and the sharing window, with the template reader and the UI manager.
void RegisterFormationTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupFormationsElementMode, "Client.UIPopupFormationsElementMode")
EMBER_TYPE_NAME(Client::UIPopupFormationsElementModeState, "Client.UIPopupFormationsElementModeState")
EMBER_TYPE_NAME(Client::UISetupPopupFormations, "Client.UISetupPopupFormations")
EMBER_TYPE_NAME(Client::UIPopupFormationsElement, "Client.UIPopupFormationsElement")
EMBER_TYPE_NAME(Client::UIPopupFormations, "Client.UIPopupFormations")
