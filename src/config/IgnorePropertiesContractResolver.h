#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Meta::Utils::JsonContractResolvers {

// Decides which declared members the writer leaves out: those whose JSON name is in the
// ignore set, compared exactly (case-sensitive), on objects of every type. Reading is not
// affected. Default-constructed, it writes everything.
class IgnorePropertiesContractResolver {
public:
    IgnorePropertiesContractResolver() = default;
    explicit IgnorePropertiesContractResolver(const std::vector<std::string>& ignoreSet)
        : ignoreSet_(ignoreSet.begin(), ignoreSet.end()) {}

    bool IsIgnored(std::string_view jsonName) const {
        return !ignoreSet_.empty() && ignoreSet_.count(std::string(jsonName)) != 0;
    }

private:
    std::unordered_set<std::string> ignoreSet_;
};

}  // namespace Meta::Utils::JsonContractResolvers

namespace Model::Configs {
using Meta::Utils::JsonContractResolvers::IgnorePropertiesContractResolver;
}
