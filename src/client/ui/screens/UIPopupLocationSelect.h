/*
 * Declares the list element, the choice popup that owns a pool of such elements, and the
 * announcement popup that shows a single one. Setup objects bring the input: the choice needs
 * none, while the announcement needs a skin row. Elements report a pick upwards through an event
 * and know nothing of the popup, which alone decides what is saved. Skin rows are passed about as
 * plain pointers to config data that none of these classes own.
 */
#pragma once
// The choice of the campaign location skin (the look of the campaign battlefield) among the
// unlocked ones, and the popup that announces a newly unlocked skin. Choices are saved only
// through player commands.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class LocationSkinService;
}
namespace Model::Configs {
class CampaignLocationSkinConfig;
}
namespace Platform {
class Image;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class UIButton;
class UIScrollShadows;

class UISetupPopupLocationSelect final : public AbstractUISetup {
public:
    ~UISetupPopupLocationSelect() override;
    std::string_view TypeName() const override { return "UISetupPopupLocationSelect"; }
};

class UISetupPopupLocationUnlocked final : public AbstractUISetup {
public:
    // The null default lets the setup be built without a row, but the announcement's SetContent
    // throws on it, so set the row before the popup is shown.
    explicit UISetupPopupLocationUnlocked(const Model::Configs::CampaignLocationSkinConfig* locationSkinConfig = nullptr)
        : LocationSkinConfig(locationSkinConfig) {}
    ~UISetupPopupLocationUnlocked() override;
    std::string_view TypeName() const override { return "UISetupPopupLocationUnlocked"; }

    const Model::Configs::CampaignLocationSkinConfig* LocationSkinConfig;
};

// Has to be filled with SetContent before clicks mean anything; until then it counts as locked and
// has no location. The same object may be filled many times with different skins.
class UIPopupLocationSelectElement final : public UIBase {
public:
    UIPopupLocationSelectElement();
    ~UIPopupLocationSelectElement() override;

    void SetContent(const Model::Configs::CampaignLocationSkinConfig& location, bool isUnlocked, bool isSelected);
    void ButtonClicked();
    const Model::Configs::CampaignLocationSkinConfig* Location() const { return currentLocation_; }
    bool IsUnlocked() const { return isUnlocked_; }
    bool IsSelectedShown() const;

    // Raised for unlocked skins only, with a reference to the config row; a click on a locked one
    // gives a hint instead.
    UIEvent<const Model::Configs::CampaignLocationSkinConfig&> SelectLocation;
    static const Platform::SerializedMembers<UIPopupLocationSelectElement>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle objectCaption_;
    std::weak_ptr<Platform::Label> captionLocation_;
    std::weak_ptr<Platform::Image> imageLocation_;
    Platform::NodeHandle objectFrame_;
    Platform::NodeHandle objectLocked_;
    std::weak_ptr<Platform::Label> captionUnlockReason_;
    std::weak_ptr<UIButton> button_;
    // The address handed to SetContent, not a copy of the row.
    const Model::Configs::CampaignLocationSkinConfig* currentLocation_ = nullptr;
    bool isUnlocked_ = false;
};

class UIPopupLocationSelect final : public UIPopupBase<UISetupPopupLocationSelect> {
public:
    UIPopupLocationSelect();
    ~UIPopupLocationSelect() override;

    // Saves the selection through a command once the popup has closed, by any road.
    void Close() override;
    // Changes the selection and closes the popup; choosing the current skin again does neither.
    void Select(const Model::Configs::CampaignLocationSkinConfig& location);
    const Model::Configs::CampaignLocationSkinConfig* SelectedSkin() const { return selectedSkin_; }
    // The elements now active under the root, in display order; empty when the root is not bound.
    std::vector<std::shared_ptr<UIPopupLocationSelectElement>> Elements() const;
    static const Platform::SerializedMembers<UIPopupLocationSelect>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupLocationSelect& setup) override;

private:
    void Refresh();
    Meta::Managers::LocationSkinService& LocationSkins();

    Platform::NodeHandle root_;
    std::weak_ptr<CustomScrollRect> scrollRect_;
    // Null means that no pool is created and the list stays empty.
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    std::weak_ptr<UIScrollShadows> shadows_;
    // Filled on first use by LocationSkins(), so read it through that method and not directly.
    std::shared_ptr<Meta::Managers::LocationSkinService> locationSkinService_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIPopupLocationSelectElement>> pool_;
    // What Close will save. Null stands for no selection and is saved as an empty key.
    const Model::Configs::CampaignLocationSkinConfig* selectedSkin_ = nullptr;
};

class UIPopupLocationUnlocked final : public UIPopupBase<UISetupPopupLocationUnlocked> {
public:
    UIPopupLocationUnlocked();
    ~UIPopupLocationUnlocked() override;
    static const Platform::SerializedMembers<UIPopupLocationUnlocked>& Serialized();

protected:
    bool SetContent(UISetupPopupLocationUnlocked& setup) override;

private:
    std::weak_ptr<Platform::Label> captionUnlockDescription_;
    std::weak_ptr<UIPopupLocationSelectElement> locationSelectElement_;
};

void RegisterLocationPopupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupLocationSelect, "Client.UISetupPopupLocationSelect")
EMBER_TYPE_NAME(Client::UISetupPopupLocationUnlocked, "Client.UISetupPopupLocationUnlocked")
EMBER_TYPE_NAME(Client::UIPopupLocationSelectElement, "Client.UIPopupLocationSelectElement")
EMBER_TYPE_NAME(Client::UIPopupLocationSelect, "Client.UIPopupLocationSelect")
EMBER_TYPE_NAME(Client::UIPopupLocationUnlocked, "Client.UIPopupLocationUnlocked")
