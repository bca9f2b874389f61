/*
 * Fills a popup with one pooled element per location skin row, lets the player pick an unlocked
 * one, and stores the pick by sending a command when the popup closes. A click travels from the
 * element's button to ButtonClicked, through the SelectLocation event to the popup's Select, and
 * from there to Close. The popup's selectedSkin_ is the state these steps share: SetContent loads
 * it, Refresh marks the matching element, Select changes it and Close saves it. A second popup
 * announces a single skin and reuses the same element as a picture of it. Registration at the end
 * makes the types available to the resource loader and the UI manager.
 */
#include "client/ui/screens/UIPopupLocationSelect.h"

#include <optional>
#include <string>

#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinService.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/army/ArmyCommands.h"

namespace Client {
namespace {

// A config row may lack a text; null becomes an empty string, so the labels and hints below need
// no check of their own.
std::string Localized(const Model::Configs::LocalizationConfig* text) { return text != nullptr ? text->Value() : std::string(); }

}  // namespace

UISetupPopupLocationSelect::~UISetupPopupLocationSelect() = default;
UISetupPopupLocationUnlocked::~UISetupPopupLocationUnlocked() = default;

// ---- one row

UIPopupLocationSelectElement::UIPopupLocationSelectElement() = default;
UIPopupLocationSelectElement::~UIPopupLocationSelectElement() = default;

// shared_from_this needs a shared owner, so the element must already be held by a shared_ptr here.
// The handler keeps a weak reference: a strong one would let the button's subscription keep the
// element alive.
void UIPopupLocationSelectElement::Initialize() {
    if (auto button = button_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            // Two checks are needed, because a component can still have shared owners after its
            // node was destroyed. The cast is sound since self was taken from this very object.
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupLocationSelectElement&>(*alive).ButtonClicked();
            }
        });
    }
}

// Elements come from a pool and are filled again, so both branches set the caption, lock and frame
// nodes outright; a node left alone would show the state of the previous skin. The row is kept by
// address and must outlive its use here.
void UIPopupLocationSelectElement::SetContent(const Model::Configs::CampaignLocationSkinConfig& location,
                                              bool isUnlocked, bool isSelected) {
    currentLocation_ = &location;
    isUnlocked_ = isUnlocked;
    if (auto image = imageLocation_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(location.LocationArtIdRef()));
    NodeActivation::SetActive(objectCaption_, isUnlocked);
    NodeActivation::SetActive(objectLocked_, !isUnlocked);
    if (isUnlocked) {
        if (auto caption = captionLocation_.lock()) caption->SetText(Localized(location.LocationNameRef()));
    } else if (auto reason = captionUnlockReason_.lock()) {
        reason->SetText(Localized(location.LocationUnlockReasonRef()));
    }
    // A locked skin gets no frame even if it is the selected one: isUnlocked false with isSelected
    // true hides it.
    NodeActivation::SetActive(objectFrame_, isUnlocked && isSelected);
}

// Reads the frame node itself instead of a stored flag, so the answer is what is really switched
// on; an unbound frame counts as not selected.
bool UIPopupLocationSelectElement::IsSelectedShown() const {
    const auto* frame = objectFrame_.Get();
    return frame != nullptr && frame->ActiveSelf();
}

// Ignores clicks that come before SetContent. On a locked skin the click ends in a hint with the
// unlock reason and no event is raised, so listeners of SelectLocation hear of unlocked skins
// alone.
void UIPopupLocationSelectElement::ButtonClicked() {
    if (currentLocation_ == nullptr) return;
    if (!isUnlocked_) {
        UIManager::Instance()->ShowHint(Localized(currentLocation_->LocationUnlockReasonRef()));
        return;
    }
    SelectLocation.Raise(*currentLocation_);
}

// Ties each field to its name in the layout data. The strings are part of that data's format, so
// renaming one here without the layout breaks the binding. The table is static and is built on the
// first call.
const Platform::SerializedMembers<UIPopupLocationSelectElement>& UIPopupLocationSelectElement::Serialized() {
    using T = UIPopupLocationSelectElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::objectCaption_>("_objectCaption"),
                           M::Member<&T::captionLocation_>("_captionLocation"),
                           M::Member<&T::imageLocation_>("_imageLocation"),
                           M::Member<&T::objectFrame_>("_objectFrame"),
                           M::Member<&T::objectLocked_>("_objectLocked"),
                           M::Member<&T::captionUnlockReason_>("_captionUnlockReason"),
                           M::Member<&T::button_>("_button")};
    return members;
}

// ---- the choice

UIPopupLocationSelect::UIPopupLocationSelect() = default;
UIPopupLocationSelect::~UIPopupLocationSelect() = default;

// Looks the service up on first use and keeps the shared pointer, so the returned reference stays
// valid as long as the popup does.
Meta::Managers::LocationSkinService& UIPopupLocationSelect::LocationSkins() {
    if (locationSkinService_ == nullptr) {
        locationSkinService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::LocationSkinService>();
    }
    return *locationSkinService_;
}

// Without an element template no pool is made, and Refresh then shows nothing. The handler is
// attached when the pool creates an element, not when Refresh takes one out, so a reused element
// does not collect a second handler and raise Select twice for one click.
void UIPopupLocationSelect::Initialize() {
    UIPopupBase::Initialize();
    if (elementTemplate_ == nullptr) return;
    pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIPopupLocationSelectElement>>(elementTemplate_, root_.Get());
    std::weak_ptr<Platform::Component> self = shared_from_this();
    pool_->ItemCreated.Subscribe([self](const std::shared_ptr<UIPopupLocationSelectElement>& element) {
        if (element == nullptr) return;
        element->SelectLocation.Subscribe([self](const Model::Configs::CampaignLocationSkinConfig& location) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupLocationSelect&>(*alive).Select(location);
            }
        });
    });
}

// The selection is read anew at each opening, which drops whatever the popup held before. The
// command that clears the "new" marks is sent only if there is such a mark, so an ordinary opening
// sends none.
bool UIPopupLocationSelect::SetContent(UISetupPopupLocationSelect&) {
    auto& skins = LocationSkins();
    selectedSkin_ = skins.GetSelectedCampaignSkin();
    if (skins.IsAnyNew()) {
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                 Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsClearNewCommand());
    }
    Refresh();
    return true;
}

// Gives all elements back before taking any, so a second call reuses them instead of adding to the
// list.
void UIPopupLocationSelect::Refresh() {
    if (pool_ == nullptr) return;
    pool_->ReleaseAll();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto& skins = LocationSkins();
    int32_t count = 0;
    for (const auto& [key, row] : *configs->CampaignLocationSkinTable()) {
        if (row == nullptr) continue;
        auto element = pool_->Get();
        if (element == nullptr) continue;
        // Compares keys, not addresses, and a null selection marks no element.
        const bool isSelected = selectedSkin_ != nullptr && row->Key() == selectedSkin_->Key();
        element->SetContent(*row, skins.IsUnlocked(*row), isSelected);
        // The pool may hand elements back in another order than the table's, so the position is
        // set explicitly. Null rows do not advance count: for rows A, null, B the indexes are 0
        // and 1, and the shadows are told 2.
        if (auto* node = element->Node()) Platform::Engine::Current()->SetSiblingIndex(*node, count);
        ++count;
    }
    if (auto shadows = shadows_.lock()) shadows->SetContent(count);
}

// Collects elements in child order, which Refresh set to the table's order. Inactive children are
// skipped, so an element that is switched off is not reported as shown.
std::vector<std::shared_ptr<UIPopupLocationSelectElement>> UIPopupLocationSelect::Elements() const {
    std::vector<std::shared_ptr<UIPopupLocationSelectElement>> shown;
    const auto* root = root_.Get();
    if (root == nullptr) return shown;
    for (const auto& child : root->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto element = child->GetComponent<UIPopupLocationSelectElement>()) shown.push_back(element);
    }
    return shown;
}

// Picking the skin that is already selected leaves the popup open. Otherwise the field must be set
// before Close, because Close reads the key to save from it.
void UIPopupLocationSelect::Select(const Model::Configs::CampaignLocationSkinConfig& location) {
    if (selectedSkin_ == &location) return;
    selectedSkin_ = &location;
    Close();
}

// The command goes out on every close, even if the selection did not change. With no selection it
// carries an empty optional, not an empty key.
void UIPopupLocationSelect::Close() {
    UIPopupBase::Close();
    std::optional<std::string> key;
    if (selectedSkin_ != nullptr) key = selectedSkin_->Key();
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(), Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsSelectCommand(key));
}

// The first three entries are fields inherited from the popup base; they are listed here because
// this table has to name them itself.
const Platform::SerializedMembers<UIPopupLocationSelect>& UIPopupLocationSelect::Serialized() {
    using T = UIPopupLocationSelect;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::scrollRect_>("_scrollRect"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::shadows_>("_shadows")};
    return members;
}

// ---- the announcement

UIPopupLocationUnlocked::UIPopupLocationUnlocked() = default;
UIPopupLocationUnlocked::~UIPopupLocationUnlocked() = default;

// The setup can be built without a skin, so null is rejected here before any label is touched. The
// localized text is a pattern that receives the skin's name as its argument.
bool UIPopupLocationUnlocked::SetContent(UISetupPopupLocationUnlocked& setup) {
    const auto* skin = setup.LocationSkinConfig;
    if (skin == nullptr) throw Ember::ArgumentNullException("LocationSkinConfig");
    if (auto caption = captionUnlockDescription_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_new_location_description"),
                                       Localized(skin->LocationNameRef())));
    }
    // Passing true and false shows the skin as unlocked and without the selection frame. This
    // popup does not subscribe to SelectLocation, so a click on the element selects nothing here.
    if (auto element = locationSelectElement_.lock()) element->SetContent(*skin, true, false);
    return true;
}

const Platform::SerializedMembers<UIPopupLocationUnlocked>& UIPopupLocationUnlocked::Serialized() {
    using T = UIPopupLocationUnlocked;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::captionUnlockDescription_>("_captionUnlockDescription"),
                           M::Member<&T::locationSelectElement_>("_locationSelectElement")};
    return members;
}

// Must run before these popups are loaded or looked up by name. Only the choice popup's setup is
// registered for creation by name; a default-built announcement setup would hold a null skin, and
// SetContent would throw.
void RegisterLocationPopupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPopupLocationSelectElement>();
    ResourceTypes::Register<UIPopupLocationSelect>();
    ResourceTypes::Register<UIPopupLocationUnlocked>();
    UIManager::RegisterOverlayClass<UIPopupLocationSelect>();
    UIManager::RegisterOverlayClass<UIPopupLocationUnlocked>();
    UIManager::RegisterSetupClass<UISetupPopupLocationSelect>();
}

}  // namespace Client
