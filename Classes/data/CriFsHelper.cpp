#include "Classes/data/CriFsHelper.h"

void CriFsHelper::setRetryCount(int count)
{
    if (count >= 0) m_retryCount = count;
}

CriFsHelper* getCriFsHelper()
{
    static CriFsHelper* helper = new CriFsHelper();
    return helper;
}
