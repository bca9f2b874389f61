/*
 * Hides a callable's type behind a byte buffer and a pointer to a static table of three functions:
 * invoke, move and destroy. The constructor picks the table by what it put in the buffer, either
 * the callable itself or a unique_ptr to it. Calls, moves and resets then go through that table
 * without knowing the type, and a null table pointer marks the empty state.
 */
#pragma once
// A move-only callable that keeps captures of up to Capacity bytes inside itself, so the
// timers of a battle (a few pointers and enum values per callback) cost no heap
// allocation. Bigger captures still work, on the heap. An empty std::function or a null
// function pointer makes an empty callable, as std::function would be.

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Battle {

template <typename Signature, size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    // Excluding InlineFunction itself leaves moves to the move constructor instead of wrapping one
    // callable in another. The check uses D& because the stored object is called as an lvalue.
    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) {
                return;
            }
        }
        // With Capacity 48, a 48-byte callable goes inline and a 56-byte one to the heap. A small
        // one whose move may throw also goes to the heap, where moving it only hands over a
        // pointer.
        if constexpr (FitsInline<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &InlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) std::unique_ptr<D>(std::make_unique<D>(std::forward<F>(f)));
            ops_ = &HeapOps<D>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            // TakeFrom builds over the buffer without destroying what is there and leaves ops_
            // alone when the source is empty, so the old callable must go first.
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    R operator()(Args... args) const {
        if (ops_ == nullptr) {
            throw std::bad_function_call();
        }
        // The call is const but the callable is invoked as non-const, so a mutable lambda can
        // change its captures even through a const reference.
        return ops_->invoke(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

    // Whether a callable of type F is kept without a heap allocation.
    template <typename F>
    static constexpr bool StoresInline = sizeof(std::decay_t<F>) <= Capacity &&
                                         alignof(std::decay_t<F>) <= alignof(std::max_align_t) &&
                                         std::is_nothrow_move_constructible_v<std::decay_t<F>>;

private:
    template <typename T>
    struct IsStdFunction : std::false_type {};
    template <typename S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <typename D>
    static constexpr bool FitsInline = StoresInline<D>;

    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void*) noexcept;
    };

    template <typename D>
    static constexpr Ops InlineOps = {
        [](void* p, Args&&... args) -> R { return std::invoke(*static_cast<D*>(p), std::forward<Args>(args)...); },
        [](void* to, void* from) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            // Moving also ends the source object's life, so TakeFrom clears the source's ops_ to
            // prevent a second destruction.
            static_cast<D*>(from)->~D();
        },
        [](void* p) noexcept { static_cast<D*>(p)->~D(); },
    };

    template <typename D>
    static constexpr Ops HeapOps = {
        [](void* p, Args&&... args) -> R {
            return std::invoke(**static_cast<std::unique_ptr<D>*>(p), std::forward<Args>(args)...);
        },
        [](void* to, void* from) noexcept {
            auto* source = static_cast<std::unique_ptr<D>*>(from);
            ::new (to) std::unique_ptr<D>(std::move(*source));
            source->~unique_ptr();
        },
        [](void* p) noexcept { static_cast<std::unique_ptr<D>*>(p)->~unique_ptr(); },
    };

    // Expects this object to be empty; an empty source leaves it so.
    void TakeFrom(InlineFunction& other) noexcept {
        if (other.ops_ != nullptr) {
            other.ops_->move(storage_, other.storage_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
    }

    void Reset() noexcept {
        if (ops_ != nullptr) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }

    // At least pointer-sized, so the unique_ptr of a heap-held callable fits even with Capacity 0.
    alignas(std::max_align_t) unsigned char storage_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace Battle
