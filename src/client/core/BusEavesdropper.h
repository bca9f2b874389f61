#pragma once
// Listeners that turn the client bus's push into something code can hold: the last event of
// a type, or every event of it, received while the listener lives. Request code makes one
// per response type before it sends and reads them when the request has completed.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ServiceBus.h"

namespace Client {

// The last event of T published while it is subscribed. Result and IsValid stay readable
// after Dispose. Destroying it disposes it; one destroyed inside a publication stays
// callable until that publication's removals are committed.
template <Ember::HasTypeName T>
class BusEavesdropper {
public:
    BusEavesdropper() : bus_(ServiceBus::Instance()) {
        bus_.Subscribe<T>(receiver_.get(), &Receiver::OnEvent);
    }
    ~BusEavesdropper() {
        Dispose();
        bus_.ReleaseAfterPublication(std::move(receiver_));
    }
    BusEavesdropper(const BusEavesdropper&) = delete;
    BusEavesdropper& operator=(const BusEavesdropper&) = delete;

    // T's default until the first event.
    const T& Result() const { return receiver_->result; }
    bool IsValid() const { return receiver_->valid; }

    void Dispose() {
        if (!disposed_) {
            disposed_ = true;
            bus_.Unsubscribe<T>(receiver_.get(), &Receiver::OnEvent);
        }
    }

private:
    struct Receiver {
        T result{};
        bool valid = false;
        void OnEvent(const T& event) {
            valid = true;
            result = event;
        }
    };

    ServiceBus& bus_;
    std::shared_ptr<Receiver> receiver_ = std::make_shared<Receiver>();
    bool disposed_ = false;
};

// Every event of T published while it is subscribed, oldest first.
template <Ember::HasTypeName T>
class BusEavesdropperList {
public:
    BusEavesdropperList() : bus_(ServiceBus::Instance()) {
        bus_.Subscribe<T>(receiver_.get(), &Receiver::OnEvent);
    }
    ~BusEavesdropperList() {
        Dispose();
        bus_.ReleaseAfterPublication(std::move(receiver_));
    }
    BusEavesdropperList(const BusEavesdropperList&) = delete;
    BusEavesdropperList& operator=(const BusEavesdropperList&) = delete;

    // The list itself, not a copy: it shows later events too.
    const std::vector<T>& Result() const { return receiver_->events; }
    bool IsValid() const { return !receiver_->events.empty(); }

    void Dispose() {
        if (!disposed_) {
            disposed_ = true;
            bus_.Unsubscribe<T>(receiver_.get(), &Receiver::OnEvent);
        }
    }

private:
    struct Receiver {
        std::vector<T> events;
        void OnEvent(const T& event) { events.push_back(event); }
    };

    ServiceBus& bus_;
    std::shared_ptr<Receiver> receiver_ = std::make_shared<Receiver>();
    bool disposed_ = false;
};

}  // namespace Client
