#pragma once
// A type's identity as a hash-map key, its hash worked out once: std::type_index hashes the
// type's whole name at every look-up, and the locator and the buses look types up all the time.

#include <cstddef>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace Ember {

class TypeKey {
public:
    // For a type known only at run time; hashes its name here. Implicit, as std::type_index is.
    TypeKey(const std::type_info& type) : TypeKey(std::type_index(type)) {}
    TypeKey(std::type_index index) : index_(index), hash_(index.hash_code()) {}

    template <class T>
    static TypeKey Of() {
        // The same value in every library that holds a copy: it is the name's hash.
        static const size_t hash = std::type_index(typeid(T)).hash_code();
        return TypeKey(typeid(T), hash);
    }

    std::type_index Index() const { return index_; }
    const char* Name() const { return index_.name(); }
    size_t Hash() const { return hash_; }

    // Equal types have equal hashes; the index decides (by name where copies of a type's
    // information differ between libraries).
    friend bool operator==(const TypeKey& a, const TypeKey& b) { return a.hash_ == b.hash_ && a.index_ == b.index_; }

private:
    TypeKey(const std::type_info& type, size_t hash) : index_(type), hash_(hash) {}

    std::type_index index_;
    size_t hash_;
};

}  // namespace Ember

template <>
struct std::hash<Ember::TypeKey> {
    size_t operator()(const Ember::TypeKey& key) const noexcept { return key.Hash(); }
};
