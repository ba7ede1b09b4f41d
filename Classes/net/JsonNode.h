#pragma once
// One record of a request body group: an ordered list of parameters. Every
// setter appends; a key may appear more than once.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class JsonNode : public engine::CCObject {
public:
    // JsonParam objects; the node holds the only reference.
    engine::CCArray* params;
    // When true, a parameter with an empty value is still appended. Set right after
    // JsonGroup::newNode by the builders that need it.
    bool keepEmpty = false;

    JsonNode();
    ~JsonNode() override;

    // Appends (key, value) unless the value is empty and keepEmpty is false.
    void setString(const std::string& key, const std::string& value);
    // setString with the text of a C string; a null pointer counts as the empty text.
    void addCStringParam(const std::string& key, const char* text);
    // Decimal text: -7 gives "-7".
    void setInt(const std::string& key, int number);
    // Decimal text of an unsigned number: 4294967295 stays 4294967295.
    void setUnsigned(const std::string& key, unsigned int number);
    // "1" or "0".
    void setBool(const std::string& key, bool flag);
    // The number widened to double in a standard stream's default notation (6 significant
    // digits): 0.5, 100, 1.23457e+06, 0.1.
    void setFloat(const std::string& key, float number);
    // The first blank-separated word of the text; a null pointer or blanks only give the empty
    // text (dropped unless keepEmpty).
    void setTextWord(const std::string& key, const char* text);
    // Appends only a non-empty value, whatever keepEmpty says.
    void setNonEmptyString(const std::string& key, const std::string& value);

    unsigned int getParamCount() const;

    // Appends "{", the parameters separated by ",", "}".
    void write(std::string& text) const;
};
