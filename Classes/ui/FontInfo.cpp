#include "Classes/ui/FontInfo.h"

FontInfo* FontInfo::create()
{
    FontInfo* info = new FontInfo();
    info->autorelease();
    return info;
}
