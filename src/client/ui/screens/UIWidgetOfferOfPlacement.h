#pragma once
// The widget of a lobby placement's special offer: its icon (a sprite or a template), its
// countdown, its discount and its badge. Pooled by the home page, which releases it once the
// placement no longer shows as a widget.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IPlacementLobby;
}
namespace Platform {
class Image;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class UIButton;
class UICloudTimer;
class UIReminderLikeExternal;

// The instance of a template icon under a root: the same template re-activates the kept
// instance; another one replaces it (the earlier one is destroyed at frame end).
class WidgetIconInstance {
public:
    Platform::SceneNode& Show(const std::shared_ptr<const Platform::NodeTemplate>& iconTemplate,
                              Platform::SceneNode* root);
    void Hide();
    Platform::SceneNode* Instance() const { return instance_.Get(); }

private:
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle instance_;
};

class UIWidgetOfferOfPlacement final : public UIWidget {
public:
    using ReleaseAction = std::function<void(UIWidgetOfferOfPlacement&)>;

    UIWidgetOfferOfPlacement();
    ~UIWidgetOfferOfPlacement() override;

    // Throws an argument error when the placement has no loadable lobby graphics.
    void SetContent(const Model::Configs::IPlacementLobby* placement, ReleaseAction releaseAction);
    void Open() override;
    void OnTap();

    std::optional<std::string> GetAnalyticsName() const override;
    std::optional<std::string> GetAnalyticsType() const override;
    std::string GetAnalyticsInappId() const override;
    std::string GetSortValue() const override;
    std::string WidgetTypeName() const override;

    // The kept instance of the template icon, if any.
    Platform::SceneNode* IconInstance() const { return icon_.Instance(); }

    static const Platform::SerializedMembers<UIWidgetOfferOfPlacement>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Update() override;

private:
    void LoadIcon();
    void SetupWidget();
    void RemoveWidget();

    std::weak_ptr<UIButton> button_;
    std::weak_ptr<Platform::Image> portrait_;
    Platform::NodeHandle root_;
    Platform::NodeHandle uiCloudTimerBackground_;
    std::weak_ptr<UICloudTimer> uiCloudTimer_;
    std::weak_ptr<UIReminderLikeExternal> uiReminderLike_;
    Platform::NodeHandle objectDiscount_;
    std::weak_ptr<Platform::Label> captionDiscount_;

    const Model::Configs::IPlacementLobby* placement_ = nullptr;
    WidgetIconInstance icon_;
    ReleaseAction releaseAction_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetOfferOfPlacement, "Client.UIWidgetOfferOfPlacement")
