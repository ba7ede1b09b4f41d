#ifndef ENGINE_CCSET_H
#define ENGINE_CCSET_H

#include <set>

#include "engine/CCObject.h"

namespace engine {

typedef std::set<CCObject*>::iterator CCSetIterator;

// A reference-counted set of objects ordered by address; each member is retained once.
class CCSet : public CCObject {
public:
    CCSet();
    // The same members, each retained once more.
    CCSet(const CCSet& rSetObject);
    CCSet& operator=(const CCSet&) = delete;
    ~CCSet() override;

    void acceptVisitor(CCDataVisitor& visitor) override;

    // A shallow copy, not autoreleased.
    CCSet* copy();
    CCSet* mutableCopy();

    int count() const;
    // Retains and inserts a non-null object that is not yet a member.
    void addObject(CCObject* pObject);
    // Erases and releases a member.
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject) const;

    // Members in address order.
    CCSetIterator begin();
    CCSetIterator end();
    // The member with the lowest address; null when empty.
    CCObject* anyObject();

private:
    std::set<CCObject*>* m_pSet;
};

} // namespace engine

#endif
