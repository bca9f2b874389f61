/*
 * Gives the failure its default message and fixed public code; the constructor needs the type name
 * that the header declares after the class.
 */
#include "client/core/errors/NoPvpOpponentsException.h"

#include "client/core/errors/DefaultExceptionMessage.h"
#include "client/core/errors/PublicErrorCodes.h"

namespace Client {

NoPvpOpponentsException::NoPvpOpponentsException()
    : Ember::Exception(DefaultExceptionMessage<NoPvpOpponentsException>()) {}

std::string NoPvpOpponentsException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::NO_PVP_OPPONENTS);
}

}  // namespace Client
