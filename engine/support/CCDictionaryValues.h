#pragma once
// Readers of the text values of a property-list dictionary (sprite sheets, animations): a
// missing or mistyped entry reads as empty text, 0 or null.

#include "engine/CCDictionary.h"
#include "engine/CCString.h"

namespace engine {
namespace dictvalues {

inline const CCString* stringFor(CCDictionary* dict, const char* key)
{
    return dynamic_cast<const CCString*>(dict->objectForKey(key));
}

inline const char* textFor(CCDictionary* dict, const char* key)
{
    const CCString* s = stringFor(dict, key);
    return s ? s->getCString() : "";
}

inline float floatFor(CCDictionary* dict, const char* key)
{
    const CCString* s = stringFor(dict, key);
    return s ? s->floatValue() : 0.0f;
}

inline int intFor(CCDictionary* dict, const char* key)
{
    const CCString* s = stringFor(dict, key);
    return s ? s->intValue() : 0;
}

}  // namespace dictvalues
}  // namespace engine
