#pragma once
// A multicast callback of the views and the UI manager: subscribing gives a token that
// unsubscribes. Raising walks a snapshot, so handlers may subscribe, unsubscribe or clear
// while it runs; a handler removed during a raise still runs in that raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Client {

template <typename... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        const Token token = ++lastToken_;
        Writable().push_back({token, std::make_shared<const Handler>(std::move(handler))});
        return token;
    }
    void Unsubscribe(Token token) {
        auto& list = Writable();
        std::erase_if(list, [token](const Entry& entry) { return entry.token == token; });
    }
    void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }
    bool Empty() const { return !entries_ || entries_->empty(); }
    size_t Count() const { return entries_ ? entries_->size() : 0; }

    void Raise(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            (*entry.handler)(args...);
        }
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<const Handler> handler;
    };
    // Copy on write: a raise in progress keeps the list it started with.
    std::vector<Entry>& Writable() {
        if (!entries_ || entries_.use_count() > 1) {
            entries_ = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                                : std::make_shared<std::vector<Entry>>();
        }
        return *entries_;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
    Token lastToken_ = 0;
};

}  // namespace Client
