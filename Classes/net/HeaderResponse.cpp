#include "Classes/net/HeaderResponse.h"

#include "Classes/net/ConnectTime.h"

#include <cstdint>
#include <cstring>
#include <sstream>

bool HeaderResponse::readParam(int, int, const char* key, const char* value, bool)
{
    if (isBackground())
        return true;
    if (std::strcmp(key, "dNrSy63V") == 0) {
        // Read as a stream reads a 64-bit integer: a text that is no number gives 0.
        std::int64_t time = 0;
        std::istringstream(value) >> time;
        ConnectTime::shared()->setTime(time);
    } else if (std::strcmp(key, "xFQj8of5") == 0) {
        ConnectTime::shared()->setDateTime(value);
    }
    return true;
}
