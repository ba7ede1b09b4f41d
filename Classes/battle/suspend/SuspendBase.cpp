#include "Classes/battle/suspend/SuspendBase.h"

void SuspendBase::resetSuspendFields() {}
