#pragma once
// Plain stand-ins for the tower-capture screens, which the lobby's test layout binds; the
// program binds the mode's own screens (UIScreenController::BrambleSiegeScreensHook). Also the
// screen and page names.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/UIScreenBase.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege::Gameplay::Data {
class Battlefield;
}

namespace Client {

// A screen without content of its own: the back key does nothing on it but is counted.
class UIScreenStandIn : public UIScreenBase {
public:
    ~UIScreenStandIn() override;
    void HandleBack() override;
    int32_t BackPresses() const { return backPresses_; }

protected:
    UIScreenStandIn();

private:
    int32_t backPresses_ = 0;
};

// The tower-capture battle screen's stand-in: it keeps what a battle manager hands it, the
// running battlefield, the level number, and the filler bars of a screen narrower than the layout.
class UIScreenBrambleSiege final : public UIScreenStandIn {
public:
    UIScreenBrambleSiege();
    ~UIScreenBrambleSiege() override;
    void SetContent(const BrambleSiege::Gameplay::Data::Battlefield* battlefield, int32_t level);
    void Cleanup();
    // The fraction of the screen the top and bottom bars take together, half each.
    void EnableFiller(float fraction);
    void DisableFiller();
    const BrambleSiege::Gameplay::Data::Battlefield* Battlefield() const { return battlefield_; }
    int32_t Level() const { return level_; }
    bool FillerEnabled() const { return fillerEnabled_; }
    float FillerFraction() const { return fillerFraction_; }
    static const Platform::SerializedMembers<UIScreenBrambleSiege>& Serialized();

private:
    const BrambleSiege::Gameplay::Data::Battlefield* battlefield_ = nullptr;
    int32_t level_ = 0;
    bool fillerEnabled_ = false;
    float fillerFraction_ = 0.0f;
};

class UIScreenBrambleSiegeMap final : public UIScreenStandIn {
public:
    UIScreenBrambleSiegeMap();
    ~UIScreenBrambleSiegeMap() override;
    static const Platform::SerializedMembers<UIScreenBrambleSiegeMap>& Serialized();
};

std::span<const std::pair<std::string_view, ScreenIdentifier>> SerializedEnumNames(ScreenIdentifier);
std::string_view ToString(ScreenIdentifier screen);
std::string_view ToString(PageIdentifier page);

}  // namespace Client

EMBER_TYPE_NAME(Client::UIScreenBrambleSiege, "Client.UIScreenBrambleSiege")
EMBER_TYPE_NAME(Client::UIScreenBrambleSiegeMap, "Client.UIScreenBrambleSiegeMap")
