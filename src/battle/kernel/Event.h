#pragma once
// A multicast callback list. Subscribe returns a handle that unsubscribes when reset or
// destroyed; handlers run in subscription order, and a handler may subscribe or
// unsubscribe during an invocation (new ones wait for the next one).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Battle {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(unsubscribe_, {})) {
            f();
        }
    }

private:
    std::function<void()> unsubscribe_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : handlers_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++handlers_->lastId;
        handlers_->items.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<List> weak = handlers_;
        return Subscription([weak, id] {
            if (auto list = weak.lock()) {
                for (auto& item : list->items) {
                    if (item.id == id) {
                        item.handler = nullptr;
                    }
                }
                list->Compact();
            }
        });
    }

    void Invoke(Args... args) const {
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
            // Held by a copy of its pointer: a subscription made by the handler may move the list.
            if (auto handler = list->items[i].handler) {
                (*handler)(args...);
            }
        }
    }

    bool Empty() const {
        for (const auto& item : handlers_->items) {
            if (item.handler) {
                return false;
            }
        }
        return true;
    }

private:
    struct Item {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct List {
        std::vector<Item> items;
        uint64_t lastId = 0;
        int depth = 0;
        void Compact() {
            if (depth == 0) {
                std::erase_if(items, [](const Item& item) { return !item.handler; });
            }
        }
    };

    std::shared_ptr<List> handlers_;
};

}  // namespace Battle
