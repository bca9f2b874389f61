#pragma once
// One step of a loading queue: begun once, processed once per frame while current, torn down
// when it stops being current.

#include <string>

namespace Client::Startup {

class ILoader {
public:
    virtual ~ILoader();
    virtual std::string Name() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void Begin() = 0;
    virtual void Process() = 0;
    virtual void TearDown() = 0;
    // Its share of the progress bar.
    virtual float Weight() const = 0;
    // Its own progress, 0 to 1.
    virtual float Progress() const = 0;
};

}  // namespace Client::Startup
