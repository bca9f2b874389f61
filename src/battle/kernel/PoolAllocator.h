#pragma once
// An allocator over a pool of reused blocks, for objects a battle makes and drops on every
// hit or shot (through std::allocate_shared): once the pool has held the most objects alive
// at once, making one allocates nothing. Every copy of the allocator (a shared_ptr's control
// block keeps one) holds the pool, so the pool outlives the last object made from it.

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

namespace Battle {

template <class T>
class PoolAllocator {
public:
    using value_type = T;

    // A pool of its own and of its copies, without a lock: for one battle's thread.
    PoolAllocator() : pool_(std::make_shared<std::pmr::unsynchronized_pool_resource>()) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool_) {}  // NOLINT: rebinding

    // The process's one locked pool, for objects made by factories every battle shares.
    static PoolAllocator Shared() {
        // Never destroyed: objects of any battle may still go back to it at exit.
        static const auto* const pool =
            new std::shared_ptr<std::pmr::memory_resource>(std::make_shared<std::pmr::synchronized_pool_resource>());
        return PoolAllocator(*pool);
    }

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool_->deallocate(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool SharesPoolWith(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool_;
    }
    template <class U>
    friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) noexcept {
        return a.SharesPoolWith(b);
    }

private:
    template <class U>
    friend class PoolAllocator;

    explicit PoolAllocator(std::shared_ptr<std::pmr::memory_resource> pool) noexcept : pool_(std::move(pool)) {}

    std::shared_ptr<std::pmr::memory_resource> pool_;
};

}  // namespace Battle
