#ifndef ENGINE_CCPRETTYPRINTER_H
#define ENGINE_CCPRETTYPRINTER_H

#include <string>

#include "engine/CCDataVisitor.h"

namespace engine {

// Renders nested values as indented text. Every visit appends to the same result until
// clear(); containers print one element per line, each through a fresh printer one level
// deeper.
class CCPrettyPrinter : public CCDataVisitor {
public:
    explicit CCPrettyPrinter(int indentLevel = 0);

    void visitObject(const CCObject* p) override;
    void visit(const CCBool* p) override;
    void visit(const CCInteger* p) override;
    void visit(const CCFloat* p) override;
    void visit(const CCDouble* p) override;
    void visit(const CCString* p) override;
    void visit(const CCArray* p) override;
    void visit(const CCDictionary* p) override;
    void visit(const CCSet* p) override;

    // Empties the result; the indent level stays.
    virtual void clear();
    virtual std::string getResult();

    void setIndentLevel(int indentLevel);

private:
    int _indentLevel;
    std::string _indentStr;
    std::string _result;
};

} // namespace engine

#endif
