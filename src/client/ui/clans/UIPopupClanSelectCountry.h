/*
 * Declares a setup, a row and a popup that together let a player pick one region key. The setup
 * brings the starting key and a callback; the popup copies both, fills pooled rows from the region
 * table and listens to their OnSelect events. Choosing a row changes only the popup's own state,
 * and the callback runs from Final.
 */
#pragma once
// The choice of a clan's country or region, as a list sorted by the table's order and then by
// the shown title. The choice reaches the caller when the popup closes, by any road.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ClanRegionConfig;
}
namespace Platform {
class GridLayoutGroup;
class Image;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class UIButton;
class UIScrollShadows;

// Carries the starting choice in and the way back out. The callback may be empty, in which case
// closing reports to nobody.
class UISetupPopupSelectCountry final : public AbstractUISetup {
public:
    using SelectedCallback = std::function<void(const std::string& regionKey)>;

    UISetupPopupSelectCountry();
    UISetupPopupSelectCountry(std::string selectedCountryKey, SelectedCallback selected);
    ~UISetupPopupSelectCountry() override;
    std::string_view TypeName() const override { return "UISetupPopupSelectCountry"; }

    std::string SelectedCountryKey;
    SelectedCallback Selected;
};

class UIPopupClanSelectCountryElement final : public UIBase {
public:
    UIPopupClanSelectCountryElement();
    ~UIPopupClanSelectCountryElement() override;

    // The region must outlive the row's use of it, since the row stores its address; the title is
    // passed in already localized.
    void SetContent(const Model::Configs::ClanRegionConfig& region, const std::string& title, bool isSelected);
    void SetSelected(bool isSelected);
    bool IsSelectedShown() const;
    void ButtonClicked();
    const Model::Configs::ClanRegionConfig* Region() const { return region_; }

    // Raised with the row itself and its region key, so the listener can move the mark without
    // searching for the sender.
    UIEvent<UIPopupClanSelectCountryElement&, const std::string&> OnSelect;
    static const Platform::SerializedMembers<UIPopupClanSelectCountryElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> caption_;
    Platform::NodeHandle international_;
    Platform::NodeHandle selection_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<Platform::Image> background_;
    Platform::Color colorDefault_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorSelected_{1.0f, 1.0f, 1.0f, 1.0f};
    // Not owned. Null until the first SetContent, and a tap does nothing while it is null.
    const Model::Configs::ClanRegionConfig* region_ = nullptr;
};

class UIPopupClanSelectCountry final : public UIPopupBase<UISetupPopupSelectCountry> {
public:
    UIPopupClanSelectCountry();
    ~UIPopupClanSelectCountry() override;

    // Reports the current choice once the popup has closed, by any road.
    void Final() override;
    // Marks the given row, unmarks the other shown ones and records the key. It does not close the
    // popup or call the callback.
    void Select(UIPopupClanSelectCountryElement& element, const std::string& regionKey);
    // Follows each tap at once, so it can differ from the setup's key before the caller has been
    // told.
    const std::string& SelectedKey() const { return selectedKey_; }
    // Built anew from the scene on each call, so keep the result if it is needed repeatedly.
    std::vector<std::shared_ptr<UIPopupClanSelectCountryElement>> Elements() const;
    static const Platform::SerializedMembers<UIPopupClanSelectCountry>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupSelectCountry& setup) override;

private:
    void ScrollToSelected(int32_t selectedPosition);

    std::weak_ptr<CustomScrollRect> scroll_;
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    std::weak_ptr<UIScrollShadows> shadows_;
    std::weak_ptr<Platform::GridLayoutGroup> grid_;
    // Null until Initialize has found both a template and a grid.
    std::unique_ptr<ComponentObjectPoolSceneNode<UIPopupClanSelectCountryElement>> pool_;
    // Emptied when Final reports, which limits a setup to one report.
    UISetupPopupSelectCountry::SelectedCallback selected_;
    std::string selectedKey_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupSelectCountry, "Client.UISetupPopupSelectCountry")
EMBER_TYPE_NAME(Client::UIPopupClanSelectCountryElement, "Client.UIPopupClanSelectCountryElement")
EMBER_TYPE_NAME(Client::UIPopupClanSelectCountry, "Client.UIPopupClanSelectCountry")
