#pragma once
// The campaign chests button of the widget column: it shakes when a chest currency changes,
// greys while the player holds no chest, and opens the chest list.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace Client {

class CampaignChestReminderSource;
class UIButton;
class UIReminder;

class UIWidgetChests final : public UIWidget {
public:
    UIWidgetChests();
    ~UIWidgetChests() override;

    void Open() override;
    std::string WidgetTypeName() const override;
    bool IsShaking() const;
    const std::shared_ptr<CampaignChestReminderSource>& ReminderSource() const { return reminderSource_; }

    static const Platform::SerializedMembers<UIWidgetChests>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event);
    void Shake();
    bool IsAvailable() const;

    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle buttonGo_;
    std::weak_ptr<Platform::Image> chestImage_;
    std::string grayscaleMaterial_;
    Platform::NodeHandle currencyChangeAnimationTarget_;
    float shakeAnimationDuration_ = 0.3f;
    Platform::Vector3 shakeAnimationVector3_{1.0f, 1.0f, 1.0f};
    std::optional<Platform::TweenHandle> shake_;
    std::weak_ptr<UIReminder> reminder_;
    // The badge holds its source weakly: the view keeps it for its whole life.
    std::shared_ptr<CampaignChestReminderSource> reminderSource_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetChests, "Client.UIWidgetChests")
