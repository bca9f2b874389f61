/*
 * Describes term lookups in two shapes: a miss names both the term and the language, a completed
 * lookup names the term alone. Both own their strings, so they do not depend on the caller's
 * buffers.
 */
#pragma once
// Localisation lookups; declared for the protocol, nothing publishes them.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

class EventTermLocalizationMissing final : public Ember::ClassEvent {
public:
    // Both arguments are strings, so swapping them still compiles: the term id comes first, the
    // language second.
    EventTermLocalizationMissing(std::string termId, std::string language)
        : termId_(std::move(termId)), language_(std::move(language)) {}
    ~EventTermLocalizationMissing() override;

    const std::string& TermId() const { return termId_; }
    const std::string& Language() const { return language_; }

private:
    std::string termId_;
    std::string language_;
};

class EventTermLocalized final : public Ember::ClassEvent {
public:
    explicit EventTermLocalized(std::string termId)
        : termId_(std::move(termId)) {}
    ~EventTermLocalized() override;

    const std::string& TermId() const { return termId_; }

private:
    std::string termId_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventTermLocalizationMissing, "Client.EventTermLocalizationMissing")
EMBER_TYPE_NAME(Client::EventTermLocalized, "Client.EventTermLocalized")
