#pragma once
// A multicast callback list. Subscribe returns a handle that unsubscribes when reset or
// destroyed; handlers run in subscription order, and a handler may subscribe or
// unsubscribe during an invocation (new ones wait for the next one). A handler's storage is
// kept when it unsubscribes and taken by the next subscription, so an event whose handlers
// come and go stops allocating once it has held its most at once. The list is made at the
// first subscription (or reservation), so an event nobody listens to costs no allocation, and
// a handler keeps captures of up to 48 bytes inside its storage. Lists and handler storage come
// from one process-wide pool, so a short-lived event (a projectile's) allocates nothing once
// the pool has served as many at once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>
#include <vector>

#include "battle/kernel/InlineFunction.h"

namespace Battle {

namespace Detail {

// Never destroyed: a list may go back to it during exit.
inline std::pmr::memory_resource& EventPool() {
    static auto* const pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

}  // namespace Detail

class Subscription {
public:
    // Calls drop(owner, id) on reset while the owner is alive.
    using Drop = void (*)(void* owner, uint64_t id);

    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, Drop drop, uint64_t id) noexcept
        : owner_(std::move(owner)), drop_(drop), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : owner_(std::move(other.owner_)), drop_(std::exchange(other.drop_, nullptr)), id_(other.id_) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            owner_ = std::move(other.owner_);
            drop_ = std::exchange(other.drop_, nullptr);
            id_ = other.id_;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (Drop drop = std::exchange(drop_, nullptr)) {
            std::weak_ptr<void> owner = std::move(owner_);
            if (auto alive = owner.lock()) {
                drop(alive.get(), id_);
            }
        }
    }

private:
    std::weak_ptr<void> owner_;
    Drop drop_ = nullptr;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = InlineFunction<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Room for `handlers` subscriptions made later without an allocation, for an event whose
    // owner knows it will be listened to.
    void Reserve(size_t handlers) {
        List& list = Handlers();
        const size_t room = std::max<size_t>(4, list.items.size() + handlers);
        if (list.items.capacity() < room) {
            list.items.reserve(room);
        }
        list.spares.reserve(list.items.capacity());
        while (list.spares.size() < handlers) {
            list.spares.push_back(NewBox(Handler()));
        }
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        List& list = Handlers();
        const uint64_t id = ++list.lastId;
        Box stored;
        if (!list.spares.empty()) {
            stored = std::move(list.spares.back());
            list.spares.pop_back();
            *stored = std::move(handler);
        } else {
            stored = NewBox(std::move(handler));
        }
        if (list.items.size() == list.items.capacity()) {
            list.items.reserve(std::max<size_t>(4, list.items.capacity() * 2));
            // Every handler is in one of the two lists, so the spares never outgrow this.
            list.spares.reserve(list.items.capacity());
        }
        list.items.push_back({id, std::move(stored), true});
        return Subscription(std::weak_ptr<void>(handlers_), &List::Drop, id);
    }

    void Invoke(Args... args) const {
        if (!handlers_) {
            return;
        }
        auto list = handlers_;
        ++list->depth;
        struct Guard {
            List& list;
            ~Guard() {
                --list.depth;
                list.Compact();
            }
        } guard{*list};
        const size_t count = list->items.size();
        for (size_t i = 0; i < count; ++i) {
            // The handler's storage does not move when a subscription made by a handler
            // moves the list, and an unsubscribed one is kept until the invocation ends.
            const Item& item = list->items[i];
            if (item.live) {
                Handler* handler = item.handler.get();
                (*handler)(args...);
            }
        }
    }

    bool Empty() const {
        if (!handlers_) {
            return true;
        }
        for (const auto& item : handlers_->items) {
            if (item.live) {
                return false;
            }
        }
        return true;
    }

private:
    struct BoxDelete {
        void operator()(Handler* handler) const noexcept {
            handler->~Handler();
            Detail::EventPool().deallocate(handler, sizeof(Handler), alignof(Handler));
        }
    };
    using Box = std::unique_ptr<Handler, BoxDelete>;

    static Box NewBox(Handler&& handler) {
        void* place = Detail::EventPool().allocate(sizeof(Handler), alignof(Handler));
        return Box(::new (place) Handler(std::move(handler)));
    }

    struct Item {
        uint64_t id;
        Box handler;
        bool live;
    };
    struct List {
        std::pmr::vector<Item> items{&Detail::EventPool()};
        // Storage of unsubscribed handlers, emptied, for later subscriptions.
        std::pmr::vector<Box> spares{&Detail::EventPool()};
        uint64_t lastId = 0;
        int depth = 0;
        bool compacting = false;

        static void Drop(void* owner, uint64_t id) {
            List& list = *static_cast<List*>(owner);
            for (auto& item : list.items) {
                if (item.id == id) {
                    item.live = false;
                }
            }
            list.Compact();
        }

        void Compact() {
            if (depth != 0 || compacting) {
                return;
            }
            compacting = true;
            const size_t firstSpare = spares.size();
            size_t kept = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i].live) {
                    if (kept != i) {
                        items[kept] = std::move(items[i]);
                    }
                    ++kept;
                } else {
                    spares.push_back(std::move(items[i].handler));
                }
            }
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
            // The callables go last, with the lists whole: what they own may unsubscribe.
            for (size_t i = firstSpare; i < spares.size(); ++i) {
                Handler released = std::move(*spares[i]);
            }
            compacting = false;
        }
    };

    List& Handlers() {
        if (!handlers_) {
            handlers_ = std::allocate_shared<List>(std::pmr::polymorphic_allocator<List>(&Detail::EventPool()));
        }
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
};

}  // namespace Battle
