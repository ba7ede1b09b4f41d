#pragma once
// The item detail popup (scene 503): the item it shows by id and kind, the mode its opener
// chose, and, when it was opened from a list of several items, its own copy of that list and
// the item's position in it, so that it can page through the list. Its window comes with the
// item screens. Main thread only.

#include "Classes/app/GameScene.h"
#include "Classes/data/GenericArray.h"

class BaseItem;

class ItemDetailScene : public GameScene {
public:
    ItemDetailScene() = default;
    ~ItemDetailScene() override;

    void initialize() override {}
    void updateEvent() override {}

    // Stores the item id, kind and mode. A list of more than one item is copied (the records
    // retained, an older copy released) with the position of the first record of that id, -1
    // when none has it; any other list drops an older copy, so the screen never pages through
    // a list its item is not from.
    void setItem(int itemId, int itemKind, int mode, GenericArray<BaseItem*>* items);

    int getItemId() const { return m_itemId; }
    int getItemKind() const { return m_itemKind; }
    int getMode() const { return m_mode; }
    // Null when the screen shows one item only.
    GenericArray<BaseItem*>* getItemList() const { return m_items; }
    int getItemListIndex() const { return m_itemIndex; }

private:
    int m_itemId = 0;
    int m_itemKind = 0;
    int m_mode = 0;
    GenericArray<BaseItem*>* m_items = nullptr;  // retained copy
    int m_itemIndex = -1;
};
