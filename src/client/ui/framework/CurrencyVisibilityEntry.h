#pragma once
// Which currency bars the currency display shows over a window or popup.

#include <cstdint>
#include <initializer_list>

namespace Client {

enum class CurrencyVisibilityEntry : std::uint8_t { Coins = 0, Gems = 1, Talents = 2, HuntMedal = 3 };

// A set of the four entries, one bit each: windows compare and copy it on every switch.
class CurrencyVisibilitySet {
public:
    constexpr CurrencyVisibilitySet() = default;
    constexpr CurrencyVisibilitySet(std::initializer_list<CurrencyVisibilityEntry> entries) {
        for (const auto entry : entries) Add(entry);
    }

    constexpr void Add(CurrencyVisibilityEntry entry) { bits_ |= Bit(entry); }
    [[nodiscard]] constexpr bool Contains(CurrencyVisibilityEntry entry) const { return (bits_ & Bit(entry)) != 0; }
    [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }

    constexpr bool operator==(const CurrencyVisibilitySet&) const = default;

private:
    static constexpr std::uint8_t Bit(CurrencyVisibilityEntry entry) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(entry));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace Client
