#include "Classes/home/RoutineHomeUpdateRequest.h"

namespace {
bool& routineHomeAnswered()
{
    static bool answered = false;
    return answered;
}
}  // namespace

bool RoutineHomeUpdateRequest::isAnswered()
{
    return routineHomeAnswered();
}

void RoutineHomeUpdateRequest::setAnswered(bool answered)
{
    routineHomeAnswered() = answered;
}
