#pragma once
// Keeps the request records a developer asked for and prints each one's curl line to the
// engine console as it comes. Main thread only.

#include <list>
#include <memory>

#include "client/core/SingletonMandatory.h"
#include "client/net/RequestWrap.h"

namespace Client {

class RequestWrapManager : public SingletonMandatory<RequestWrapManager> {
public:
    // A null record, or one without a curl builder, fails with ArgumentNullException and is
    // not kept.
    void Add(std::shared_ptr<RequestWrap> requestWrap);
    // In the order they were added.
    const std::list<std::shared_ptr<RequestWrap>>& Wraps() const { return wraps_; }
    void Wipe() { wraps_.clear(); }

private:
    std::list<std::shared_ptr<RequestWrap>> wraps_;
};

}  // namespace Client
