#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace Client {

// Runs its action on the first Dispose only, also when two threads dispose at once.
class Disposable {
public:
    explicit Disposable(std::function<void()> disposeAction) : disposeAction_(std::move(disposeAction)) {}
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable() = default;

    static std::unique_ptr<Disposable> Create(std::function<void()> action) {
        return std::make_unique<Disposable>(std::move(action));
    }

    void Dispose() {
        // The one exchange decides who takes the action; nobody else touches it.
        if (taken_.exchange(true))
            return;
        std::function<void()> action = std::move(disposeAction_);
        disposeAction_ = nullptr;
        if (action)
            action();
    }

private:
    std::function<void()> disposeAction_;
    std::atomic<bool> taken_{false};
};

}  // namespace Client
