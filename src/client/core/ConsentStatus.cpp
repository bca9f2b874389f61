/*
 * Turns a consent status into a fixed English name; a value outside the enum matches no case and
 * also reads as "Unknown".
 */
#include "client/core/ConsentStatus.h"

namespace Client {

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Client
