#pragma once
// The values a rule yields. TRUE, FALSE and NULL are shared objects; every boolean result is
// one of the two. Values never change once made.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Meta::Command {

class IVar {
public:
    virtual ~IVar() = default;
    // Absent only for a JSON null literal.
    virtual std::optional<std::string> AsString() const = 0;
    virtual int64_t AsInteger() const = 0;
    virtual bool AsBoolean() const = 0;
};

using VarPtr = std::shared_ptr<const IVar>;

class BooleanVar final : public IVar {
public:
    explicit BooleanVar(bool value) : value(value) {}

    static const VarPtr TRUE;
    static const VarPtr FALSE;
    static const VarPtr& Of(bool value) { return value ? TRUE : FALSE; }

    std::optional<std::string> AsString() const override { return value ? std::string("true") : std::string(); }
    int64_t AsInteger() const override { return value ? 1 : 0; }
    bool AsBoolean() const override { return value; }

    const bool value;
};

class IntegerVar final : public IVar {
public:
    explicit IntegerVar(int64_t value) : value(value) {}

    std::optional<std::string> AsString() const override { return std::to_string(value); }
    int64_t AsInteger() const override { return value; }
    bool AsBoolean() const override { return value != 0; }

    const int64_t value;
};

// Its text is never parsed: AsInteger is 0 even for digits.
class StringVar final : public IVar {
public:
    explicit StringVar(std::string value) : value(std::move(value)) {}

    std::optional<std::string> AsString() const override { return value; }
    int64_t AsInteger() const override { return 0; }
    bool AsBoolean() const override { return !value.empty(); }

    const std::string value;
};

class NullVar final : public IVar {
public:
    // The shared null value (NULL is taken by the C library).
    static const VarPtr Null;

    std::optional<std::string> AsString() const override { return std::string(); }
    int64_t AsInteger() const override { return 0; }
    bool AsBoolean() const override { return false; }
};

inline const VarPtr BooleanVar::TRUE = std::make_shared<const BooleanVar>(true);
inline const VarPtr BooleanVar::FALSE = std::make_shared<const BooleanVar>(false);
inline const VarPtr NullVar::Null = std::make_shared<const NullVar>();

}  // namespace Meta::Command
