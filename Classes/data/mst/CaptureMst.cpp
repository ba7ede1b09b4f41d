#include "Classes/data/mst/CaptureMst.h"

#include "Classes/app/TextManager.h"
#include "Classes/data/mst/MstTextKey.h"

std::string CaptureMst::getInfoText() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_CAPTURE_INFO_", id));
}
