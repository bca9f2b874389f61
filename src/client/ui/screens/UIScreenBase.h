#pragma once
// The base of every top-level screen, and the screens of later subsystems as plain stand-ins
// that only answer the back key, until those screens land.

#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/UIBackBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIScreenBase : public UIBackBase {
public:
    ~UIScreenBase() override;

protected:
    UIScreenBase();
    explicit UIScreenBase(Platform::ComponentUpdates updates);
};

// A screen whose own content is not built yet: the back key does nothing on it.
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

class UIScreenHonorHunt final : public UIScreenStandIn {
public:
    UIScreenHonorHunt();
    ~UIScreenHonorHunt() override;
    // Until the boss-season screen is built: counts the refreshes asked for.
    void RefreshContent() { ++refreshes_; }
    int32_t Refreshes() const { return refreshes_; }
    static const Platform::SerializedMembers<UIScreenHonorHunt>& Serialized();

private:
    int32_t refreshes_ = 0;
};

class UIScreenBrambleSiege final : public UIScreenStandIn {
public:
    UIScreenBrambleSiege();
    ~UIScreenBrambleSiege() override;
    static const Platform::SerializedMembers<UIScreenBrambleSiege>& Serialized();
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

EMBER_TYPE_NAME(Client::UIScreenBase, "Client.UIScreenBase")
EMBER_TYPE_NAME(Client::UIScreenHonorHunt, "Client.UIScreenHonorHunt")
EMBER_TYPE_NAME(Client::UIScreenBrambleSiege, "Client.UIScreenBrambleSiege")
EMBER_TYPE_NAME(Client::UIScreenBrambleSiegeMap, "Client.UIScreenBrambleSiegeMap")
