#pragma once
// How commands read their arguments: each is evaluated only when a command reaches it, and a
// reached missing argument, or an empty list entry that is evaluated, fails.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/core/ICommand.h"

namespace Meta::Command::Args {

[[noreturn]] inline void ThrowMissing(const char* name) {
    throw Ember::KeyNotFoundException(Ember::Format("The given key '{0}' was not present in the dictionary.", name));
}

inline const IExpression& Get(const Arguments* arguments, const char* name) {
    if (arguments == nullptr || !arguments->ContainsKey(name)) {
        ThrowMissing(name);
    }
    return *arguments->Item(name);
}

inline const std::vector<ExpressionPtr>& List(const ArgumentLists* argumentLists, const char* name) {
    if (argumentLists == nullptr || !argumentLists->ContainsKey(name)) {
        ThrowMissing(name);
    }
    return argumentLists->Item(name);
}

inline VarPtr Value(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    return Get(arguments, name).Execute(config);
}

inline int64_t Integer(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    return Value(arguments, name, config)->AsInteger();
}

// The low 32 bits, read as signed.
inline int32_t Int32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

inline int32_t Int32(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    return Int32(Integer(arguments, name, config));
}

inline std::optional<std::string> Text(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    return Value(arguments, name, config)->AsString();
}

// For ids looked up in tables: an absent text is an absent key.
inline std::string Key(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    std::optional<std::string> text = Text(arguments, name, config);
    if (!text) {
        throw Ember::ArgumentNullException("key");
    }
    return *text;
}

inline bool Truth(const Arguments* arguments, const char* name, ExecutionConfig& config) {
    return Value(arguments, name, config)->AsBoolean();
}

// Entry index of a list; an empty entry or an index past the end fails.
inline const IExpression& Entry(const std::vector<ExpressionPtr>& list, size_t index) {
    if (index >= list.size()) {
        throw Ember::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    if (list[index] == nullptr) {
        throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
    }
    return *list[index];
}

// Wrapping 64-bit arithmetic.
inline int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

}  // namespace Meta::Command::Args
