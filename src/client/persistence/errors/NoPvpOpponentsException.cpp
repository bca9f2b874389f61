/*
 * Gives the failure for having no PvP opponents its default message and a fixed public code, so
 * handlers can recognise it without reading the text.
 */
#include "client/persistence/errors/NoPvpOpponentsException.h"

#include "client/persistence/errors/DefaultExceptionMessage.h"
#include "client/persistence/errors/PublicErrorCodes.h"

namespace Client {

NoPvpOpponentsException::NoPvpOpponentsException()
    : Ember::Exception(DefaultExceptionMessage<NoPvpOpponentsException>()) {}

std::string NoPvpOpponentsException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::NO_PVP_OPPONENTS);
}

}  // namespace Client
