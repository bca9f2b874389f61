#pragma once
// A plain multicast callback of the model (a unit moved, died, an arrow was fired). Handlers
// run in subscription order; a raise walks the handlers present when it began.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace BrambleSiege::Gameplay::Data {

template <typename... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }

    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
    }

    bool Empty() const { return handlers_.empty(); }

    void Raise(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Entry> handlers = handlers_;  // a handler may unsubscribe
        for (const Entry& entry : handlers) {
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace BrambleSiege::Gameplay::Data
