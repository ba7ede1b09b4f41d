#ifndef ENGINE_CCDATAVISITOR_H
#define ENGINE_CCDATAVISITOR_H

namespace engine {

class CCObject;
class CCBool;
class CCInteger;
class CCFloat;
class CCDouble;
class CCString;
class CCArray;
class CCDictionary;
class CCSet;

// Double dispatch over the engine's value objects: each class's acceptVisitor calls the
// visit for its own type; classes without a typed visit call visitObject.
// The array and set visits fall back to visitObject. The box, string and dictionary visits
// are pure until those classes exist; they get the same fallback once they do.
class CCDataVisitor {
public:
    virtual ~CCDataVisitor() = default;

    virtual void visitObject(const CCObject* p) = 0;

    virtual void visit(const CCBool* p) = 0;
    virtual void visit(const CCInteger* p) = 0;
    virtual void visit(const CCFloat* p) = 0;
    virtual void visit(const CCDouble* p) = 0;
    virtual void visit(const CCString* p) = 0;
    virtual void visit(const CCArray* p);
    virtual void visit(const CCDictionary* p) = 0;
    virtual void visit(const CCSet* p);
};

} // namespace engine

#endif
