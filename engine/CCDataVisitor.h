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
// visit for its own type; classes without a typed visit call visitObject. A visitor that
// does not care about a type inherits its fallback to visitObject.
class CCDataVisitor {
public:
    virtual ~CCDataVisitor() = default;

    virtual void visitObject(const CCObject* p) = 0;

    virtual void visit(const CCBool* p);
    virtual void visit(const CCInteger* p);
    virtual void visit(const CCFloat* p);
    virtual void visit(const CCDouble* p);
    virtual void visit(const CCString* p);
    virtual void visit(const CCArray* p);
    virtual void visit(const CCDictionary* p);
    virtual void visit(const CCSet* p);
};

} // namespace engine

#endif
