#pragma once
// A plain process-wide record that keeps three shared objects between screens, with a flag
// before and after them.

#include "engine/CCObject.h"

struct SharedObjectHolder {
    bool leadingFlag = false;
    engine::CCObject* objects[3] = {nullptr, nullptr, nullptr};  // retained
    bool trailingFlag = false;
};

// The one record.
SharedObjectHolder* sharedObjectHolder();
// Releases each of the three objects that is set and clears its pointer; the flags stay.
SharedObjectHolder* releaseHolderObjects(SharedObjectHolder* holder);
