#include "Classes/data/mst/PictureStoryMstList.h"

PictureStoryMstList::PictureStoryMstList()
{
    init();
}

PictureStoryMstList* PictureStoryMstList::shared()
{
    static PictureStoryMstList* list = new PictureStoryMstList();
    return list;
}

PictureStoryMst* PictureStoryMstList::findById(int id) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        PictureStoryMst* page = objectAtIndex(i);
        if (page->getId() == id) return page;
    }
    return nullptr;
}
