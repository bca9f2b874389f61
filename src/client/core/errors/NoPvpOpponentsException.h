/*
 * Joins the exception base and the error code interface in one type, so a handler can catch it as
 * either and GetExceptionCodes can read its code.
 */
#pragma once
// An arena opponent search that found nobody.

#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/errors/IHasPublicErrorCode.h"

namespace Client {

class NoPvpOpponentsException : public Ember::Exception, public IHasPublicErrorCode {
public:
    NoPvpOpponentsException();

    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "NoPvpOpponentsException"; }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NoPvpOpponentsException, "Client.NoPvpOpponentsException")
