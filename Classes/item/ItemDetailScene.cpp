#include "Classes/item/ItemDetailScene.h"

#include "Classes/data/mst/BaseItem.h"

ItemDetailScene::~ItemDetailScene()
{
    if (m_items) m_items->release();
}

void ItemDetailScene::setItem(int itemId, int itemKind, int mode, GenericArray<BaseItem*>* items)
{
    m_itemId = itemId;
    m_itemKind = itemKind;
    m_mode = mode;

    GenericArray<BaseItem*>* copy = nullptr;
    int index = -1;
    if (items != nullptr && items->count() > 1) {
        copy = GenericArray<BaseItem*>::createWithCapacity(items->count());
        for (unsigned int i = 0; i < items->count(); ++i) {
            BaseItem* item = items->objectAtIndex(i);
            copy->addObject(item);
            if (index < 0 && item->getId() == itemId) index = static_cast<int>(i);
        }
        copy->retain();
    }
    if (m_items) m_items->release();
    m_items = copy;
    m_itemIndex = index;
}
