#pragma once
// The bundles on sale by bundle id, in the order the answer listed them, in the least form the
// login's banner downloads need. One shared table, kept for the whole process. Main thread
// only.

#include "engine/CCDictionary.h"

#include <functional>

class BundleInfo;

class BundleMst : public engine::CCDictionary {
public:
    static BundleMst* shared();

    // Stores (retains) the bundle under its id; a bundle with the same id is replaced.
    void addBundle(BundleInfo* bundle);
    // Calls `visit` with every bundle in table order.
    void forEachBundle(const std::function<void(BundleInfo*)>& visit);

private:
    BundleMst() = default;
};
