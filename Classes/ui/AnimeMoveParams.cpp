#include "Classes/ui/AnimeMoveParams.h"

AnimeMoveParams* AnimeMoveParams::create()
{
    AnimeMoveParams* params = new AnimeMoveParams();
    params->autorelease();
    return params;
}
