#pragma once
// Where reward icons start when they fly to the currency bar; the currency fly-in reads it.

namespace Client {

class IDelayedRewardEmitSource {
public:
    virtual ~IDelayedRewardEmitSource();
};

}  // namespace Client
