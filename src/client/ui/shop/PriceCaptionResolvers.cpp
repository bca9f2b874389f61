/*
 * Builds the two texts of a crossed-out price: the store's own text as it came, and the price
 * value times a multiplier followed by a currency symbol. The symbol is checked against the
 * label's font and replaced by the ISO code if a character is missing. The X2 variant only fixes
 * the multiplier at 2.
 */
#include "client/ui/shop/PriceCaptionResolvers.h"

#include <string_view>

#include "base/Utf8.h"
#include "client/util/format/StringHelper.h"
#include "platform/ui/FontAsset.h"

namespace Client {

namespace {

// Walks the symbol by code points; a broken byte counts as a character the font lacks.
bool HasAllCharacters(const Platform::FontAsset& font, std::string_view text) {
    // Advances by the decoded length: "€" takes three bytes, so i goes from 0 to 3 after one
    // lookup. An empty text passes.
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        if (!Ember::DecodeUtf8(text, i, cp, length) || !font.HasCharacter(cp)) return false;
        i += length;
    }
    return true;
}

}  // namespace

IPriceCaptionResolver::~IPriceCaptionResolver() = default;

PriceCaptionResolverMultiplier::PriceCaptionResolverMultiplier(Platform::StorePrice price,
                                                               std::shared_ptr<const Platform::FontAsset> plainFont,
                                                               std::shared_ptr<const Platform::FontAsset> richTextFont,
                                                               double multiplier)
    : price_(std::move(price)),
      plainFont_(std::move(plainFont)),
      richTextFont_(std::move(richTextFont)),
      multiplier_(multiplier) {}

PriceCaptionResolverMultiplier::~PriceCaptionResolverMultiplier() = default;

std::string PriceCaptionResolverMultiplier::GetPrice() const { return price_.Text; }

std::string PriceCaptionResolverMultiplier::GetStrokedPrice() const {
    const std::string number = StringHelper::FormatCurrencyDiscount(price_.Value, multiplier_, price_.IsoCurrencyCode);
    std::string symbol = StringHelper::GetIsoCurrencyOrDefaultSymbol(price_.IsoCurrencyCode);
    // If the symbol is "zł" and the font has no "ł", the whole symbol becomes "PLN" rather than
    // showing a gap.
    if (plainFont_ && !HasAllCharacters(*plainFont_, symbol)) symbol = price_.IsoCurrencyCode;
    // Tests what the first check left over, so both fonts must be able to draw the symbol if both
    // are set. A null font is skipped.
    if (richTextFont_ && !HasAllCharacters(*richTextFont_, symbol)) symbol = price_.IsoCurrencyCode;
    return number + " " + symbol;
}

PriceCaptionResolverX2Stroke::PriceCaptionResolverX2Stroke(Platform::StorePrice price,
                                                           std::shared_ptr<const Platform::FontAsset> plainFont,
                                                           std::shared_ptr<const Platform::FontAsset> richTextFont)
    : PriceCaptionResolverMultiplier(std::move(price), std::move(plainFont), std::move(richTextFont), Multiplier) {}

PriceCaptionResolverX2Stroke::~PriceCaptionResolverX2Stroke() = default;

}  // namespace Client
