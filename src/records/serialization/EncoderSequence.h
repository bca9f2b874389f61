#pragma once
// Type-erased views that carry any container through the encoder's virtual slots. A view
// lives only for the call it is made for: it points at the caller's container and at the
// caller's projection, and walks them on demand, so nothing is copied.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ET::Shared::Logic::Utils::Serialization {

template <class E>
class EncoderSequence {
public:
    // The absent sequence.
    EncoderSequence() = default;

    // Walks range, handing each element to project(element, emit), which calls emit with
    // zero or more E values. A null range is the absent sequence.
    template <class Range, class Project>
    static EncoderSequence Of(const Range* range, const Project& project) {
        EncoderSequence s;
        if (range == nullptr) {
            return s;
        }
        s.range_ = range;
        s.project_ = &project;
        s.walk_ = [](const void* r, const void* p, Sink sink, void* context) {
            const auto& proj = *static_cast<const Project*>(p);
            for (const auto& element : *static_cast<const Range*>(r)) {
                proj(element, [&](const E& e) { sink(context, e); });
            }
        };
        return s;
    }

    bool HasValue() const { return walk_ != nullptr; }

    template <class F>
    void ForEach(F&& f) const {
        if (walk_ == nullptr) {
            return;
        }
        using Fn = std::remove_reference_t<F>;
        walk_(
            range_, project_, [](void* context, const E& e) { (*static_cast<Fn*>(context))(e); },
            const_cast<void*>(static_cast<const void*>(&f)));
    }

private:
    using Sink = void (*)(void* context, const E& element);
    using Walk = void (*)(const void* range, const void* project, Sink sink, void* context);

    const void* range_ = nullptr;
    const void* project_ = nullptr;
    Walk walk_ = nullptr;
};

// One dictionary entry as the encoder sees it: the key as text, the value projected.
template <class V>
struct EncoderPair {
    std::string_view Key;
    V Value;
};

}  // namespace ET::Shared::Logic::Utils::Serialization
