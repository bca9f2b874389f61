#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IAssetDeliveryApi.h"

namespace Client {

// The build's list of which bundles each bundle needs (direct dependencies, in load order).
struct AssetBundleDependencies {
    std::map<std::string, std::vector<std::string>, std::less<>> Dependencies;

    // {"Dependencies": {"<bundle>": ["<bundle>", ...], ...}}; anything else fails with a
    // FormatException naming what was wrong.
    static AssetBundleDependencies Parse(const std::string& text);
};

struct BundleDependenciesUtils {
    static std::string GetDependenciesResourcesPath() { return "asset_bundle_dependencies"; }
    // Where the build tooling writes the list: the application data folder's resources.
    static std::string GetDependenciesAbsolutePath();
};

// Reads the dependency list from the built-in resources on first use and keeps it; a missing
// list is looked for again on every request.
class BundleDependencyProvider final : public IBundleDependencyProvider {
public:
    std::vector<std::string> GetDependenciesRecursive(const std::string& assetBundleName) override;

private:
    std::optional<AssetBundleDependencies> assetBundleDependencies_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BundleDependencyProvider, "Client.BundleDependencyProvider")
