#include "Classes/shop/BundleMst.h"

#include "Classes/shop/BundleInfo.h"

BundleMst* BundleMst::shared()
{
    static BundleMst* table = new BundleMst();
    return table;
}

void BundleMst::addBundle(BundleInfo* bundle)
{
    if (bundle != nullptr)
        setObjectForIntKey(bundle, bundle->getId());
}

void BundleMst::forEachBundle(const std::function<void(BundleInfo*)>& visit)
{
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(this, element)
    {
        if (auto* bundle = dynamic_cast<BundleInfo*>(element->getObject()))
            visit(bundle);
    }
}
