#include "Classes/net/KoLog.h"

KoLog* KoLog::create()
{
    KoLog* log = new KoLog();
    log->autorelease();
    return log;
}
