#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resource.h"

namespace Platform {

// A resource load that completes at a later frame's first step (IEngine::LoadResourceAsync).
// Done with the asset, with none when nothing is stored at the path, or with the error of a
// file that failed to read.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path, int32_t frames) : path_(std::move(path)), framesLeft_(frames) {}

    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    const std::shared_ptr<const Resource>& Asset() const { return asset_; }
    // Empty unless the load failed.
    const std::string& Error() const { return error_; }

    // Called once, when the request completes; at once when it already has.
    void OnCompleted(std::function<void(const ResourceRequest&)> handler) {
        if (done_) {
            handler(*this);
        } else {
            handlers_.push_back(std::move(handler));
        }
    }

private:
    friend class HeadlessEngine;
    std::string path_;
    int32_t framesLeft_;
    bool done_ = false;
    std::shared_ptr<const Resource> asset_;
    std::string error_;
    std::vector<std::function<void(const ResourceRequest&)>> handlers_;
};

}  // namespace Platform
