#pragma once
// The consent package's members for the other mobile platform. This platform runs none of them:
// they are kept so the package's scenes and assets read the same everywhere.

#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::Consent {

// The native bridge's scene object and its listener; empty here.
class iOSBridge final : public Platform::Component {  // NOLINT(readability-identifier-naming)
public:
    iOSBridge() : Platform::Component(Platform::ComponentUpdates::None) {}
    static const Platform::SerializedMembers<iOSBridge>& Serialized();
};

class iOSBridgeListener final : public Platform::Component {  // NOLINT(readability-identifier-naming)
public:
    iOSBridgeListener() : Platform::Component(Platform::ComponentUpdates::None) {}
    static const Platform::SerializedMembers<iOSBridgeListener>& Serialized();
};

// Stands in for the other platform's key store. It holds and stores nothing on purpose: secrets
// on this platform live in Platform::ICredentialStore, never here.
class KeyChain final {};

// One language's text of the other platform's tracking-permission prompt.
struct UTUDLocalization {
    std::string Code;
    std::string LocalizedText;
    bool operator==(const UTUDLocalization&) const = default;
    static const Platform::SerializedMembers<UTUDLocalization>& Serialized();
};

class UTUDLocalizationSettings final : public Platform::Resource {
public:
    const std::vector<UTUDLocalization>& Localization() const { return localization_; }

    std::vector<UTUDLocalization> localization_;
    static const Platform::SerializedMembers<UTUDLocalizationSettings>& Serialized();
};

// The package's scene and asset types, for the templates that carry them.
void RegisterConsentTypes();

}  // namespace Client::Consent

EMBER_TYPE_NAME(Client::Consent::iOSBridge, "Client.Consent.iOSBridge")
EMBER_TYPE_NAME(Client::Consent::iOSBridgeListener, "Client.Consent.iOSBridgeListener")
EMBER_TYPE_NAME(Client::Consent::UTUDLocalization, "Client.Consent.UTUDLocalization")
EMBER_TYPE_NAME(Client::Consent::UTUDLocalizationSettings, "Client.Consent.UTUDLocalizationSettings")
