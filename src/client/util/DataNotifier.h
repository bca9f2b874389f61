#pragma once
// One value and an event raised with it at every set, also when it equals the old one. The
// handler list is swapped by compare-and-swap, so handlers may be added and removed from any
// thread; a raise reads the list once and calls its handlers in the order they were added.

#include <utility>

#include "meta/core/MetaEvent.h"

namespace Client {

template <typename T>
class IDataNotifier {
public:
    using ChangeEvent = Meta::Utils::Collections::MetaEvent<const T&>;

    virtual ~IDataNotifier() = default;
    virtual const T& Data() const = 0;
    // Handlers take the new value; Subscribe adds one, Unsubscribe removes it.
    virtual ChangeEvent& Change() = 0;
};

template <typename T>
class DataNotifier final : public IDataNotifier<T> {
public:
    explicit DataNotifier(T data) : data_(std::move(data)) {}

    const T& Data() const override { return data_; }
    // Handlers get the value of this set, even if one of them sets another.
    void SetData(T value) {
        data_ = value;
        change_.Raise(value);
    }

    typename IDataNotifier<T>::ChangeEvent& Change() override { return change_; }

private:
    T data_;
    typename IDataNotifier<T>::ChangeEvent change_;
};

}  // namespace Client
