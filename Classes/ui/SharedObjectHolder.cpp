#include "Classes/ui/SharedObjectHolder.h"

SharedObjectHolder* sharedObjectHolder()
{
    static SharedObjectHolder holder;
    return &holder;
}

SharedObjectHolder* releaseHolderObjects(SharedObjectHolder* holder)
{
    if (!holder) return holder;
    for (engine::CCObject*& object : holder->objects) {
        if (object) object->release();
        object = nullptr;
    }
    return holder;
}
