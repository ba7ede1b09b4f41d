#include "Classes/battle/MathTbl.h"

#include <cmath>

MathTbl* MathTbl::shared()
{
    static MathTbl* table = new MathTbl();
    return table;
}

MathTbl::MathTbl()
{
    const double radiansPerDegree = std::acos(-1.0) / 180.0;
    for (int degree = 0; degree < 360; ++degree) {
        sinTable[degree] = static_cast<float>(std::sin(degree * radiansPerDegree));
        cosTable[degree] = static_cast<float>(std::cos(degree * radiansPerDegree));
    }
}
