/*
 * Builds the message texts of the asset exceptions from the asset, bundle and error details passed
 * in. The texts are formatted in the constructors, so the arguments need not outlive the call.
 */
#include "client/persistence/assets/AssetDeliveryExceptions.h"

#include "base/Format.h"

namespace Client {

AssetNotLoadedException::AssetNotLoadedException(const std::string& assetPath, const std::string& bundleName)
    : Ember::Exception(Ember::Format(
          "Asset `{0}` was not loaded from bundle `{1}`! Please check given path and/or type parameter.", assetPath,
          bundleName)) {}

AssetNotFoundException::AssetNotFoundException(const std::string& assetPath, const std::string& bundleName)
    : Ember::Exception(Ember::Format("Asset `{0}` was not found in bundle `{1}`!", assetPath, bundleName)) {}

// The message holds the readable names of both codes, while the codes themselves are stored too,
// so a handler can branch on them without parsing text.
PlayAssetDeliveryException::PlayAssetDeliveryException(Platform::AssetDeliveryErrorCode error,
                                                       Platform::AssetDeliveryStatus status,
                                                       const std::string& bundleName)
    : Ember::Exception(Ember::Format("Asset delivery error: {0}, status: {1}, bundle: {2}", Platform::ToString(error),
                                     Platform::ToString(status), bundleName)),
      error_(error),
      status_(status) {}

}  // namespace Client
