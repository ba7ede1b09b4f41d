#include "Classes/app/NetworkStatus.h"

namespace {
int g_networkStatusValue = 0;
}

int NetworkStatus::get()
{
    return g_networkStatusValue;
}

void NetworkStatus::set(int status)
{
    g_networkStatusValue = status;
}
