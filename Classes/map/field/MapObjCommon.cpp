#include "Classes/map/field/MapObjCommon.h"

int directionFromFileCode(int code)
{
    static const int kBits[] = {4, 1, 8, 2, 12, 6, 9, 3};
    return code >= 0 && code < 8 ? kBits[code] : 0;
}
