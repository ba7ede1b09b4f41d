#include "Classes/data/MstPlaceholderLoader.h"

#include "Classes/net/ResponseData.h"

namespace {

// Accepts every row of a parsable placeholder and keeps nothing.
class MstPlaceholderResponse : public ResponseData {
public:
    bool readParam(int, int, const char*, const char*, bool) override { return true; }
};

}  // namespace

int MstPlaceholderLoader::load()
{
    if (m_row.kind == MstLoaderKind::Parsable) return ParsableMstDataLoader::load();
    return MstDataLoader::load();
}

ResponseData* MstPlaceholderLoader::createResponse()
{
    return new MstPlaceholderResponse();
}
