#pragma once
// The loader kind whose whole work is one call.

#include <string>
#include <utility>

#include "client/core/ILoader.h"

namespace Client::Startup {

// A loader whose work is done in Begin; it completes in the frame after.
class SimpleLoader : public ILoader {
public:
    explicit SimpleLoader(std::string name) : name_(std::move(name)) {}
    ~SimpleLoader() override;

    std::string Name() const override { return name_; }
    bool IsComplete() const override { return true; }
    void Begin() override { Load(); }
    void Process() override {}
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return 1.0f; }

protected:
    virtual void Load() = 0;

private:
    std::string name_;
};

}  // namespace Client::Startup
