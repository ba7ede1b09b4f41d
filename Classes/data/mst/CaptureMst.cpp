#include "Classes/data/mst/CaptureMst.h"

#include "Classes/data/mst/MstTextKey.h"
#include "Classes/data/text/TextManager.h"

std::string CaptureMst::getInfoText() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_CAPTURE_INFO_", id));
}
