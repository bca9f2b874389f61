#pragma once

#include <boost/json.hpp>

#include "meta/core/IVar.h"

namespace Meta::Command {

// A scalar literal of a rule, converted on each read by the JSON rules: strings parse as
// decimal integers or as "true"/"false", fractions round half to even, null has no text
// and converts to nothing else.
class JsonVar final : public IVar {
public:
    // Copies the scalar: a literal outlives nothing it points into.
    explicit JsonVar(const boost::json::value& value);

    std::optional<std::string> AsString() const override;
    int64_t AsInteger() const override;
    bool AsBoolean() const override;

    const boost::json::value& Value() const { return value_; }

private:
    boost::json::value value_;
};

}  // namespace Meta::Command
