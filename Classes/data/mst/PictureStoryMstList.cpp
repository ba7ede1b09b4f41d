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
    return findFirst([id](const PictureStoryMst* page) { return page->getId() == id; });
}
