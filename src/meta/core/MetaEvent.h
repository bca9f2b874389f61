#pragma once
// A multicast event whose subscriber list is copy-on-write: subscribing and unsubscribing build
// a new list and swap it in with a compare-and-swap, retried until it succeeds, and a raise
// walks the list it loaded when it began. So a subscription made during a raise applies from
// the next raise on, and a raise never sees a list being changed under it.
//
// Subscriptions are keyed by the token Subscribe returns, or by receiver plus member function.
// A callable subscribed twice is called twice; unsubscribing removes its latest subscription.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Meta::Utils::Collections {

template <class... Args>
class MetaEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    MetaEvent() : subscribers_(std::make_shared<const List>()) {}
    MetaEvent(const MetaEvent&) = delete;
    MetaEvent& operator=(const MetaEvent&) = delete;

    Token Subscribe(Handler handler) {
        Token token = nextToken_.fetch_add(1, std::memory_order_relaxed);
        Entry entry{token, {}, std::make_shared<const Handler>(std::move(handler))};
        Update([&](List& list) {
            list.push_back(entry);
            return true;
        });
        return token;
    }

    // A member function of a receiver, unsubscribed by the same pair.
    template <class R>
    Token Subscribe(R* receiver, void (R::*method)(Args...)) {
        Token token = nextToken_.fetch_add(1, std::memory_order_relaxed);
        Entry entry{token, MethodKey::Of(receiver, method),
                    std::make_shared<const Handler>([receiver, method](Args... args) { (receiver->*method)(args...); })};
        Update([&](List& list) {
            list.push_back(entry);
            return true;
        });
        return token;
    }

    // Removes the subscription of the token; does nothing when it is not subscribed.
    void Unsubscribe(Token token) {
        Update([&](List& list) { return EraseLast(list, [&](const Entry& e) { return e.token == token; }); });
    }

    // Removes the latest subscription of that receiver and method, if any.
    template <class R>
    void Unsubscribe(R* receiver, void (R::*method)(Args...)) {
        MethodKey key = MethodKey::Of(receiver, method);
        Update([&](List& list) { return EraseLast(list, [&](const Entry& e) { return e.key == key; }); });
    }

    bool Empty() const { return subscribers_.load()->empty(); }

    // Calls the subscribers present when the raise begins, in subscription order. A failing
    // subscriber ends the raise; the error reaches the caller.
    void Raise(Args... args) const {
        std::shared_ptr<const List> list = subscribers_.load();
        for (const Entry& entry : *list) {
            (*entry.handler)(args...);
        }
    }

private:
    // Receiver address plus the member function pointer's bytes; empty for plain callables.
    struct MethodKey {
        const void* receiver = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};

        template <class R, class M>
        static MethodKey Of(R* receiver, M method) {
            static_assert(sizeof(M) <= sizeof(MethodKey::method));
            MethodKey key;
            key.receiver = receiver;
            std::memcpy(key.method, &method, sizeof(M));
            return key;
        }
        bool operator==(const MethodKey& other) const {
            return receiver != nullptr && receiver == other.receiver &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    struct Entry {
        Token token;
        MethodKey key;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    template <class Pred>
    static bool EraseLast(List& list, Pred pred) {
        auto it = std::find_if(list.rbegin(), list.rend(), pred);
        if (it == list.rend()) {
            return false;
        }
        list.erase(std::next(it).base());
        return true;
    }

    // change edits a copy and says whether it changed anything.
    template <class Change>
    void Update(Change change) {
        std::shared_ptr<const List> current = subscribers_.load();
        while (true) {
            auto next = std::make_shared<List>(*current);
            if (!change(*next)) {
                return;
            }
            std::shared_ptr<const List> replacement = std::move(next);
            if (subscribers_.compare_exchange_weak(current, replacement)) {
                return;
            }
        }
    }

    std::atomic<std::shared_ptr<const List>> subscribers_;
    std::atomic<Token> nextToken_{1};
};

}  // namespace Meta::Utils::Collections
