#pragma once
// The pages of the picture stories in file order, one list for the process. Filled by the
// master reader of "F_PICTURE_STORY_MST" or directly by tests. Main thread only.

#include "Classes/data/MstDataArray.h"
#include "Classes/data/mst/PictureStoryMst.h"

class PictureStoryMstList : public MstDataArray<PictureStoryMst*> {
public:
    // Made empty on first use.
    static PictureStoryMstList* shared();
    static const char* getMstKey() { return "F_PICTURE_STORY_MST"; }

    // The first page with the id; null when there is none.
    PictureStoryMst* findById(int id) const;

private:
    PictureStoryMstList();
};
