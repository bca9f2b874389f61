/*
 * Supplies the tables that name these types' serialized members and registers the scene and asset
 * types. Each table is a function-local static, built on its first use and shared from then on.
 */
#include "client/features/consent/OtherPlatformMembers.h"

#include <mutex>

#include "platform/resources/ResourceTypes.h"

namespace Client::Consent {

const Platform::SerializedMembers<iOSBridge>& iOSBridge::Serialized() {
    static const Platform::SerializedMembers<iOSBridge> members{};
    return members;
}

const Platform::SerializedMembers<iOSBridgeListener>& iOSBridgeListener::Serialized() {
    static const Platform::SerializedMembers<iOSBridgeListener> members{};
    return members;
}

const Platform::SerializedMembers<UTUDLocalization>& UTUDLocalization::Serialized() {
    using M = Platform::SerializedMembers<UTUDLocalization>;
    static const M members{
        M::Member<&UTUDLocalization::Code>("Code"),
        M::Member<&UTUDLocalization::LocalizedText>("LocalizedText"),
    };
    return members;
}

const Platform::SerializedMembers<UTUDLocalizationSettings>& UTUDLocalizationSettings::Serialized() {
    using M = Platform::SerializedMembers<UTUDLocalizationSettings>;
    // The serialized name differs from the member's, so renaming the member must leave this string
    // alone.
    static const M members{M::Member<&UTUDLocalizationSettings::localization_>("_localization")};
    return members;
}

void RegisterConsentTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types once. UTUDLocalization is not among them: it
    // is plain data held inside UTUDLocalizationSettings.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<iOSBridge>();
        Platform::ResourceTypes::Register<iOSBridgeListener>();
        Platform::ResourceTypes::Register<UTUDLocalizationSettings>();
    });
}

}  // namespace Client::Consent
