#pragma once
// Cancellation of the client's asynchronous work. A CancellationTokenSource signals once; its
// tokens tell the work and run the callbacks registered on them, inside Cancel, in the order
// they were registered. Sources, tokens and registrations are copyable handles to one shared
// state. Main thread only, except that IsCancellationRequested may be polled from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Client::Tasks {

class CancellationTokenRegistration;

namespace Detail {

class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    bool IsCancellationRequested() const { return canceled_.load(std::memory_order_acquire); }
    bool IsDisposed() const { return disposed_; }

    // Runs at once, before returning, when cancellation was requested already; registers
    // nothing (id 0) on a disposed source, which can no longer be cancelled.
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id);
    void Cancel();
    void Dispose();
    void AddParent(CancellationTokenRegistration registration);

private:
    using Callback = std::pair<uint64_t, std::function<void()>>;

    void DropParents();

    std::atomic<bool> canceled_{false};
    bool disposed_ = false;
    uint64_t nextId_ = 1;
    std::vector<Callback> callbacks_;
    // The callbacks that Cancel is running, so that a registration disposed meanwhile is skipped.
    std::vector<Callback>* running_ = nullptr;
    std::vector<CancellationTokenRegistration> parents_;
};

}  // namespace Detail

// One registered callback. Dispose unregisters it; dropping the handle does not.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;

    // The callback will not run after this; does nothing once it ran or the source is gone.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<Detail::CancellationState> state_;
    uint64_t id_ = 0;
};

class CancellationToken {
public:
    // The token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, inside Cancel, after those registered before it; at once when
    // cancellation was requested already; never once the registration is disposed.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

    // A source that is also cancelled when any of the tokens is (at once when one is already);
    // cancelling it leaves the tokens' sources alone, disposing it unregisters it from them.
    static CancellationTokenSource CreateLinkedTokenSource(std::span<const CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
        return CreateLinkedTokenSource(std::span<const CancellationToken>(tokens.begin(), tokens.size()));
    }

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->IsCancellationRequested(); }

    // Requests cancellation and runs the registered callbacks; a second call does nothing.
    // Callbacks that fail do not stop the others: their errors come out together, as an
    // AggregateException, once all have run. Fails on a disposed source.
    void Cancel();

    // Lets go of the callbacks and, for a linked source, of the parent tokens; cancellation
    // requested before stays visible on the tokens. A second call does nothing.
    void Dispose() { state_->Dispose(); }

    // The same source.
    bool operator==(const CancellationTokenSource& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Client::Tasks
