#include "Classes/data/mst/CaptureMst.h"

#include "Classes/data/mst/MstSubText.h"

std::string CaptureMst::getInfoText() const
{
    return mstSubText(mstTextKey("MST_CAPTURE_INFO_", id));
}
