#pragma once
// The device-clock countdown label, the opponent-search avatar roulette and the league badge
// grid override.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/DateTime.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class GridLayoutGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

// Counts down to an end on the device's UTC clock and hides itself once the end passed.
class UITimer final : public UIBase {
public:
    UITimer();
    ~UITimer() override;

    void SetParts(const std::shared_ptr<Platform::Label>& text, std::string format);
    void SetEndTime(DateTime end);
    const std::optional<DateTime>& End() const { return end_; }

    static const Platform::SerializedMembers<UITimer>& Serialized();

protected:
    void Update() override;

private:
    void Refresh();

    std::string format_;
    std::weak_ptr<Platform::Label> text_;
    std::optional<DateTime> end_;
};

// Shows a random avatar of the quick-match set every interval of real time while shown.
class UIDummyAvatarsRoulette final : public UIBase {
public:
    UIDummyAvatarsRoulette();
    ~UIDummyAvatarsRoulette() override;

    void SetTarget(const std::shared_ptr<Platform::Image>& target) { target_ = target; }
    void ResetTimer();

    static const Platform::SerializedMembers<UIDummyAvatarsRoulette>& Serialized();

protected:
    void Activate() override;
    void Update() override;

private:
    void ShowRandom();

    std::weak_ptr<Platform::Image> target_;
    float switchInterval_ = 0.3f;
    double ts_ = 0.0;
    bool loggedEmpty_ = false;
};

class UILeagueItem final : public UIBase {
public:
    UILeagueItem();
    ~UILeagueItem() override;

    void SetParts(const std::shared_ptr<Platform::RectTransform>& gridTransform,
                  const std::shared_ptr<Platform::GridLayoutGroup>& gridLayoutGroup);
    void Override(Platform::Vector2 newGridPosition, Platform::Vector2 newGridCellSize, bool showDigits);

    static const Platform::SerializedMembers<UILeagueItem>& Serialized();

private:
    std::weak_ptr<Platform::RectTransform> gridTransform_;
    std::weak_ptr<Platform::GridLayoutGroup> gridLayoutGroup_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UITimer, "Client.UITimer")
EMBER_TYPE_NAME(Client::UIDummyAvatarsRoulette, "Client.UIDummyAvatarsRoulette")
EMBER_TYPE_NAME(Client::UILeagueItem, "Client.UILeagueItem")
