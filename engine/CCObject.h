#ifndef ENGINE_CCOBJECT_H
#define ENGINE_CCOBJECT_H

#include <cstdint>

namespace engine {

class CCObject;
class CCZone;
class CCDataVisitor;

// The copying interface: one operation, no data.
class CCCopying {
public:
    // Answers a new object (owned by the caller) or null; the base answers null.
    virtual CCObject* copyWithZone(CCZone* pZone);

protected:
    ~CCCopying() = default;
};

// The target of a copy: a copyWithZone that gets a zone with a target copies into it.
class CCZone {
public:
    explicit CCZone(CCObject* pObject = nullptr) : m_pCopyObject(pObject) {}
    CCObject* m_pCopyObject;
};

// A manually reference-counted object. A new object has one reference, its creator's.
class CCObject : public CCCopying {
public:
    // Unique, from a process-wide counter: the first object made has id 1.
    unsigned int m_uID;
    // Handle of the object's twin in a script engine; 0 when it has none.
    int m_nScriptID;

protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;

public:
    CCObject();
    CCObject(const CCObject&) = delete;
    CCObject& operator=(const CCObject&) = delete;

    // Virtual operations, in table order after copyWithZone.
    virtual ~CCObject();
    virtual bool isEqual(const CCObject* pObject);
    virtual void acceptVisitor(CCDataVisitor& visitor);
    virtual void update(float dt) { (void)dt; }

    void retain() { ++m_uReference; }
    // Destroys the object when the count reaches 0.
    void release()
    {
        if (--m_uReference == 0) {
            delete this;
        }
    }
    // Hands the caller's reference to the current autorelease pool; answers this object.
    CCObject* autorelease();
    // copyWithZone(null): a new object owned by the caller, or null.
    CCObject* copy();

    unsigned int retainCount() const { return m_uReference; }
    unsigned int autoreleaseCount() const { return m_uAutoReleaseCount; }
    bool isSingleReference() const { return m_uReference == 1; }

    friend class CCAutoreleasePool;
};

} // namespace engine

#ifndef CC_SAFE_DELETE
#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
#endif
#ifndef CC_SAFE_RELEASE
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#endif
#ifndef CC_SAFE_RELEASE_NULL
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#endif
#ifndef CC_SAFE_RETAIN
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
#endif

#endif
