/*
 * Reads the consent window's settings out of a JSON text resource. Load asks ReadJsonResource for
 * the parsed document and copies five string members into a new shared object. A missing resource
 * or malformed text throws, while a missing member only leaves its field empty.
 */
#include "client/features/consent/UserConsentSettings.h"

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "client/features/consent/ConsentHandlers.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/resources/Assets.h"

namespace Client::Consent {
namespace {

// An absent key and a value of another type both read as an empty string: `"termsLink": 5` gives
// the same result as no termsLink.
std::string Member(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

}  // namespace

const ConsentHandlers& ConsentHandlers::Empty() {
    static const ConsentHandlers empty;
    return empty;
}

boost::json::value ReadJsonResource(std::string_view name) {
    auto resource = Platform::Engine::Current()->LoadResource(name);
    const auto* asset = dynamic_cast<const Platform::TextAsset*>(resource.get());
    if (asset == nullptr) {
        // Named with the folder looked in: a run from the wrong folder finds none.
        throw Ember::NullReferenceException(Ember::Format("Text resource `{0}` was not found in {1}", name,
                                                          Platform::PlatformSettings::Current()->ResourcesFolder));
    }
    try {
        return Ember::ParseJson(asset->Text);
    } catch (const Ember::FormatException& e) {
        // Rethrown under the same type with the resource's name in front, since the parser sees
        // only the text.
        throw Ember::FormatException(Ember::Format("Text resource `{0}`: {1}", name, e.what()));
    }
}

std::shared_ptr<UserConsentSettings> UserConsentSettings::Load() {
    // Held by value, because the parsed document is a temporary that ends with this statement. A
    // root that is not an object throws here, before any settings exist.
    const auto object = ReadJsonResource(ResourceName).as_object();
    auto settings = std::make_shared<UserConsentSettings>();
    settings->termsLink = Member(object, "termsLink");
    settings->privacyLink = Member(object, "privacyLink");
    settings->companyName = Member(object, "companyName");
    settings->companyLogo = Member(object, "companyLogo");
    settings->popupTemplate = Member(object, "popupTemplate");
    return settings;
}

}  // namespace Client::Consent
