#include "Classes/net/responses/RoutineWorldUpdateRespose.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UpdateInfo.h"

#include <cstring>
#include <sstream>

int RoutineWorldUpdateRespose::readSeconds(const char* text)
{
    std::istringstream stream(text ? text : "");
    int seconds = 0;
    if (!(stream >> seconds)) return 0;
    return seconds;
}

bool RoutineWorldUpdateRespose::readParam(int recordIndex, int fieldIndex, const char* key, const char* value,
                                          bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    if (key && std::strcmp(key, "0Zpuzj7E") == 0) UpdateInfo::shared()->setNextWorldRoutine(readSeconds(value));
    return true;
}

void RoutineWorldUpdateRespose::registerTag()
{
    ResponseTagTable::registerFactory("RoutineWorldUpdateRespose",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new RoutineWorldUpdateRespose(); });
}
