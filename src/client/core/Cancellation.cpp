/*
 * Implements one-shot cancellation on a shared state that holds the flag, the waiting callbacks
 * and the registrations made on parent tokens. Register files a callback under an id, Cancel sets
 * the flag and then runs the list, and Unregister takes an id out even in the middle of that run.
 * A linked source is an ordinary source whose Cancel is registered as a callback on its parent
 * tokens.
 */
#include "client/core/Cancellation.h"

#include <algorithm>
#include <exception>

#include "base/Exceptions.h"

namespace Client::Tasks {

namespace Detail {

// Dropping a registration handle does not unregister it, so without this the parents would keep
// dead callbacks.
CancellationState::~CancellationState() { DropParents(); }

uint64_t CancellationState::Register(std::function<void()> callback) {
    if (IsCancellationRequested()) {
        callback();
        // Ids start at 1, so 0 tells the caller there is nothing to unregister.
        return 0;
    }
    if (disposed_) {
        return 0;
    }
    uint64_t id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Unregister(uint64_t id) {
    auto matches = [id](const Callback& entry) { return entry.first == id; };
    auto found = std::find_if(callbacks_.begin(), callbacks_.end(), matches);
    if (found != callbacks_.end()) {
        callbacks_.erase(found);
        return;
    }
    if (running_ != nullptr) {
        found = std::find_if(running_->begin(), running_->end(), matches);
        if (found != running_->end()) {
            // Emptied, not erased, because Cancel is iterating over this vector. If callback 1
            // unregisters 3, Cancel finds entry 3 empty and skips it.
            found->second = nullptr;
        }
    }
}

void CancellationState::Cancel() {
    if (disposed_) {
        throw Ember::InvalidOperationException("The CancellationTokenSource has been disposed.");
    }
    // The flag is set before the callbacks run, so a callback that calls Cancel again returns
    // here.
    if (canceled_.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    // Registrations from here on run at once, so the list only shrinks while it runs.
    std::vector<Callback> callbacks = std::move(callbacks_);
    callbacks_.clear();
    running_ = &callbacks;
    std::vector<std::exception_ptr> errors;
    for (auto& entry : callbacks) {
        // Moved to a local so that a callback unregistering itself does not destroy the function
        // being executed.
        std::function<void()> callback = std::move(entry.second);
        entry.second = nullptr;
        if (!callback) {
            continue;  // disposed by an earlier callback
        }
        try {
            callback();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    running_ = nullptr;
    DropParents();  // a cancelled source needs its parents no more
    // Thrown last, when running_ no longer points at the local list and the parents are released.
    if (!errors.empty()) {
        throw Ember::AggregateException(std::move(errors));
    }
}

void CancellationState::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    callbacks_.clear();
    DropParents();
}

void CancellationState::AddParent(CancellationTokenRegistration registration) {
    parents_.push_back(std::move(registration));
}

void CancellationState::DropParents() {
    std::vector<CancellationTokenRegistration> parents = std::move(parents_);
    parents_.clear();
    for (auto& parent : parents) {
        parent.Dispose();
    }
}

}  // namespace Detail

void CancellationTokenRegistration::Dispose() {
    if (auto state = state_.lock()) {
        state->Unregister(id_);
    }
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw Ember::OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    uint64_t id = state_->Register(std::move(callback));
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::span<const CancellationToken> tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<Detail::CancellationState> child = linked.state_;
    for (const CancellationToken& token : tokens) {
        // A token that was already cancelled ran the callback inside Register, so linked is
        // cancelled by now and needs no more parents.
        if (linked.IsCancellationRequested()) {
            break;
        }
        // The parent holds the child weakly: a linked source nobody keeps does not live on in it.
        linked.state_->AddParent(token.Register([child] {
            if (auto state = child.lock()) {
                // Cancel throws on a disposed state, and that error would end up in the parent's
                // AggregateException.
                if (!state->IsDisposed()) {
                    state->Cancel();
                }
            }
        }));
    }
    return linked;
}

void CancellationTokenSource::Cancel() {
    auto keep = state_;  // a callback may drop this very handle
    keep->Cancel();
}

}  // namespace Client::Tasks
