/*
 * Gives asset failures their own exception kinds under Ember::Exception. Code can catch one kind
 * by type, or catch the base and ask KindName() which one it holds.
 */
#pragma once

#include <string>

#include "base/Exceptions.h"
#include "platform/resources/AssetBundles.h"

namespace Client {

// An asynchronous asset load that gave nothing.
class AssetNotLoadedException : public Ember::Exception {
public:
    AssetNotLoadedException(const std::string& assetPath, const std::string& bundleName);
    const char* KindName() const noexcept override { return "AssetNotLoadedException"; }
};

// A sibling of AssetNotLoadedException, not a subclass, so a handler for one does not catch the
// other.
class AssetNotFoundException : public Ember::Exception {
public:
    AssetNotFoundException(const std::string& assetPath, const std::string& bundleName);
    const char* KindName() const noexcept override { return "AssetNotFoundException"; }
};

class AssetTypeException : public Ember::Exception {
public:
    // Takes a finished message, unlike its siblings, which format theirs from their arguments.
    explicit AssetTypeException(const std::string& message) : Ember::Exception(message) {}
    const char* KindName() const noexcept override { return "AssetTypeException"; }
};

// A retrieval from the delivery service that reported an error.
class PlayAssetDeliveryException : public Ember::Exception {
public:
    PlayAssetDeliveryException(Platform::AssetDeliveryErrorCode error, Platform::AssetDeliveryStatus status,
                               const std::string& bundleName);
    // Overridden per class, so the right name is given even through a reference to the base.
    const char* KindName() const noexcept override { return "PlayAssetDeliveryException"; }

    Platform::AssetDeliveryErrorCode Error() const { return error_; }
    Platform::AssetDeliveryStatus Status() const { return status_; }

private:
    Platform::AssetDeliveryErrorCode error_;
    Platform::AssetDeliveryStatus status_;
};

}  // namespace Client
