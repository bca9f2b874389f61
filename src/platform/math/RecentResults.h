#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace Platform {

struct SameBytes {
    template <typename T>
    bool operator()(const T& a, const T& b) const {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
};

// The last few results of a pure function, found by the exact bytes of its argument: a repeated
// argument gives back the very value the function returned for it. Worth it where arguments come
// round again, as they do each fixed step at a steady frame rate. Same must tell keys apart
// whenever the function could: bytes for floats (-0 and +0, NaNs), == for integers.
template <typename Key, typename Value, int N, typename Same = SameBytes>
class RecentResults {
    // SameBytes needs keys without padding.
    static_assert(std::is_trivially_copyable_v<Key>);

public:
    // Tries the last match or addition first, then the one after it: a repeated argument and
    // arguments that come round in a cycle are then found at once.
    const Value* Find(const Key& key) {
        int at = last_;
        for (int i = 0; i < count_; ++i) {
            if (Same{}(entries_[at].key, key)) {
                last_ = at;
                return &entries_[at].value;
            }
            at = at + 1 < count_ ? at + 1 : 0;
        }
        return nullptr;
    }
    void Add(const Key& key, const Value& value) {
        entries_[next_] = {key, value};
        last_ = next_;
        next_ = next_ + 1 < N ? next_ + 1 : 0;
        if (count_ < N) {
            ++count_;
        }
    }
    void Clear() { count_ = next_ = last_ = 0; }

private:
    struct Entry {
        Key key;
        Value value;
    };
    std::array<Entry, N> entries_{};
    int count_ = 0;
    int next_ = 0;
    int last_ = 0;
};

}  // namespace Platform
