#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace Client {

class AssetUtils {
public:
    // Loading by folder exists only in the editor, which never runs here.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllFrom(const std::string& path) {
        (void)path;
        throw Ember::Exception("Must be called in editor");
    }
};

}  // namespace Client
