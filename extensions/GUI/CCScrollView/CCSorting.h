#pragma once
// Objects that carry a numeric id, and an array that keeps such objects in ascending id
// order (the table view's visible and recycled cells).

#include "engine/CCArray.h"

namespace engine::extension {

// The "no such index / no such position" answer of the sorted array and the table view.
constexpr unsigned int kCCInvalidIndex = 0xFFFFFFFFu;

class CCSortableObject {
public:
    virtual ~CCSortableObject() = default;
    virtual void setObjectID(unsigned int objectID) = 0;
    virtual unsigned int getObjectID() = 0;
};

// A bare id, used as the key of a search.
class CCSortedObject : public CCObject, public CCSortableObject {
public:
    void setObjectID(unsigned int objectID) override { m_objectID = objectID; }
    unsigned int getObjectID() override { return m_objectID; }

private:
    unsigned int m_objectID = 0;
};

// Every element implements CCSortableObject; the ids stay in ascending order.
class CCArrayForObjectSorting : public CCArray {
public:
    static CCArrayForObjectSorting* create();

    // The position of the element with the object's id, or where it would be inserted;
    // kCCInvalidIndex for a null object.
    unsigned int indexOfSortedObject(CCSortableObject* object);
    void insertSortedObject(CCSortableObject* object);
    void removeSortedObject(CCSortableObject* object);
    // The element carrying the id, null when there is none.
    CCSortableObject* objectWithObjectID(unsigned int objectID);
    // Gives the element matching the object a new id and moves it to its new place.
    void setObjectIdOfSortedObject(unsigned int objectID, CCSortableObject* object);

    CCSortableObject* sortableAt(unsigned int position) const;
};

} // namespace engine::extension
