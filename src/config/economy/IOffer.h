#pragma once
#include <string>

namespace Model::Configs {

// Carried by the rows merged into OfferTable and BankOfferTable.
class IOffer {
public:
    virtual ~IOffer() = default;

    virtual const std::string& Key() const = 0;

protected:
    IOffer() = default;
    IOffer(const IOffer&) = default;
    IOffer& operator=(const IOffer&) = default;
};

}  // namespace Model::Configs
