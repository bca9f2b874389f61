#pragma once
// Lazy views over sequences: a window of a list, a projection, a filter and a flattening. They
// copy nothing; every walk reads its source through its own enumerator, element by element.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace Client {

template <class T>
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual T Current() const = 0;
    virtual void Dispose() {}
    // Steps to the next element; false at the end.
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
};

template <class T>
class IEnumerable {
public:
    using Element = T;
    virtual ~IEnumerable() = default;
    // Each call starts an independent walk.
    virtual std::unique_ptr<IEnumerator<T>> GetEnumerator() const = 0;
};

template <class T>
using Sequence = std::shared_ptr<const IEnumerable<T>>;

// Every element of a sequence, in its order.
template <class T>
std::vector<T> ToVector(const IEnumerable<T>& sequence) {
    std::vector<T> out;
    auto walk = sequence.GetEnumerator();
    while (walk->MoveNext()) {
        out.push_back(walk->Current());
    }
    return out;
}

template <class T>
class RangeListEnumerator final : public IEnumerator<T> {
public:
    // The end is fixed now: the smaller of the list's count and start + count.
    RangeListEnumerator(const std::vector<T>& list, int32_t start, int32_t count)
        : list_(list),
          start_(start),
          position_(static_cast<int64_t>(start) - 1),
          outOfRangePosition_(std::min<int64_t>(static_cast<int64_t>(list.size()), int64_t{start} + count)) {}

    T Current() const override {
        if (position_ < 0 || position_ >= static_cast<int64_t>(list_.size())) {
            throw Ember::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return list_[static_cast<size_t>(position_)];
    }
    bool MoveNext() override { return ++position_ < outOfRangePosition_; }
    void Reset() override { position_ = static_cast<int64_t>(start_) - 1; }

private:
    const std::vector<T>& list_;
    int32_t start_;
    int64_t position_;
    int64_t outOfRangePosition_;
};

// The elements at start, start + 1, ... of a list, at most count of them. The list is held by
// reference and must outlive the view.
template <class T>
class RangeListEnumerable final : public IEnumerable<T> {
public:
    RangeListEnumerable(const std::vector<T>& list, int32_t start, int32_t count)
        : list_(list), start_(start), count_(count) {}

    std::unique_ptr<IEnumerator<T>> GetEnumerator() const override {
        return std::make_unique<RangeListEnumerator<T>>(list_, start_, count_);
    }

private:
    const std::vector<T>& list_;
    int32_t start_;
    int32_t count_;
};

template <class TIn, class TOut>
class TransformEnumerator final : public IEnumerator<TOut> {
public:
    using Function = std::function<TOut(const TIn&)>;

    TransformEnumerator(std::unique_ptr<IEnumerator<TIn>> list, std::shared_ptr<const Function> transform)
        : list_(std::move(list)), transform_(std::move(transform)) {}

    // Not kept: each read calls the function again.
    TOut Current() const override { return (*transform_)(list_->Current()); }
    bool MoveNext() override { return list_->MoveNext(); }
    void Reset() override { list_->Reset(); }

private:
    std::unique_ptr<IEnumerator<TIn>> list_;
    std::shared_ptr<const Function> transform_;
};

template <class TIn, class TOut>
class TransformEnumerable final : public IEnumerable<TOut> {
public:
    TransformEnumerable(Sequence<TIn> list, std::function<TOut(const TIn&)> transform)
        : list_(std::move(list)),
          transform_(std::make_shared<const std::function<TOut(const TIn&)>>(std::move(transform))) {}

    std::unique_ptr<IEnumerator<TOut>> GetEnumerator() const override {
        return std::make_unique<TransformEnumerator<TIn, TOut>>(list_->GetEnumerator(), transform_);
    }

private:
    Sequence<TIn> list_;
    std::shared_ptr<const std::function<TOut(const TIn&)>> transform_;  // shared with the walks
};

template <class T>
class FilterEnumerator final : public IEnumerator<T> {
public:
    using Function = std::function<bool(const T&)>;

    FilterEnumerator(std::unique_ptr<IEnumerator<T>> list, std::shared_ptr<const Function> filter)
        : list_(std::move(list)), filter_(std::move(filter)) {}

    T Current() const override { return list_->Current(); }
    bool MoveNext() override {
        while (list_->MoveNext()) {
            if ((*filter_)(list_->Current())) {
                return true;
            }
        }
        return false;
    }
    void Reset() override { list_->Reset(); }

private:
    std::unique_ptr<IEnumerator<T>> list_;
    std::shared_ptr<const Function> filter_;
};

template <class T>
class FilterEnumerable final : public IEnumerable<T> {
public:
    FilterEnumerable(Sequence<T> list, std::function<bool(const T&)> filter)
        : list_(std::move(list)), filter_(std::make_shared<const std::function<bool(const T&)>>(std::move(filter))) {}

    std::unique_ptr<IEnumerator<T>> GetEnumerator() const override {
        return std::make_unique<FilterEnumerator<T>>(list_->GetEnumerator(), filter_);
    }

private:
    Sequence<T> list_;
    std::shared_ptr<const std::function<bool(const T&)>> filter_;  // shared with the walks
};

// T is a sequence of TArg: a shared IEnumerable<TArg> or a list of TArg.
template <class T, class TArg>
class PlainEnumerator final : public IEnumerator<TArg> {
public:
    explicit PlainEnumerator(std::unique_ptr<IEnumerator<T>> enumerator) : enumerator_(std::move(enumerator)) {}

    TArg Current() const override {
        if constexpr (requires(const T& t) { t->GetEnumerator(); }) {
            return currentEnumerator_->Current();
        } else {
            return current_.at(index_);
        }
    }
    bool MoveNext() override {
        for (;;) {
            if (StepInner()) {
                return true;
            }
            if (!enumerator_->MoveNext()) {
                return false;
            }
            StartInner(enumerator_->Current());
        }
    }
    // Restarts the outer walk; the inner one in progress is dropped.
    void Reset() override {
        enumerator_->Reset();
        currentEnumerator_.reset();
        hasInner_ = false;
    }

private:
    bool StepInner() {
        if constexpr (requires(const T& t) { t->GetEnumerator(); }) {
            return currentEnumerator_ && currentEnumerator_->MoveNext();
        } else {
            return hasInner_ && ++index_ < current_.size();
        }
    }
    void StartInner(T inner) {
        if constexpr (requires(const T& t) { t->GetEnumerator(); }) {
            currentEnumerator_ = inner->GetEnumerator();
        } else {
            current_ = std::move(inner);
            index_ = static_cast<size_t>(-1);
            hasInner_ = true;
        }
    }

    std::unique_ptr<IEnumerator<T>> enumerator_;
    std::unique_ptr<IEnumerator<TArg>> currentEnumerator_;
    T current_{};  // a list of TArg walked by index
    size_t index_ = 0;
    bool hasInner_ = false;
};

template <class T, class TArg>
class PlainEnumerable final : public IEnumerable<TArg> {
public:
    explicit PlainEnumerable(Sequence<T> enumerable) : enumerable_(std::move(enumerable)) {}

    std::unique_ptr<IEnumerator<TArg>> GetEnumerator() const override {
        return std::make_unique<PlainEnumerator<T, TArg>>(enumerable_->GetEnumerator());
    }

private:
    Sequence<T> enumerable_;
};

}  // namespace Client
