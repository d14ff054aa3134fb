#include "mounting/MountRequest.h"

namespace mounting {

std::string MountRequest::Uuid() const
{
    if (key.rfind("uuid:", 0) != 0)
        return {};
    std::string uuid = key.substr(5);
    size_t colon = uuid.find(':');  // a bind mount's folder follows the UUID
    return colon == std::string::npos ? uuid : uuid.substr(0, colon);
}

} // namespace mounting
