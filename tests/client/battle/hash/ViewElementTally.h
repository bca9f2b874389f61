#pragma once
// Samples what the view elements and effect objects of a client battle show, for the harness's
// element switch.

#include "BattleHashHarness.h"

namespace Client {
class EventViewRegistered;
}

namespace Client::Tests {

class ElementSampler {
public:
    explicit ElementSampler(ElementTally& tally) : tally_(tally) {}
    ~ElementSampler();
    ElementSampler(const ElementSampler&) = delete;
    ElementSampler& operator=(const ElementSampler&) = delete;

    void Attach();
    void Detach();
    void Sample();
    void OnViewRegistered(const EventViewRegistered& e);

private:
    ElementTally& tally_;
    bool attached_ = false;
};

}  // namespace Client::Tests
