#ifndef ENGINE_TYPEINFO_H
#define ENGINE_TYPEINFO_H

#include <cstdint>
#include <typeinfo>

namespace engine {

// The class-id hash: starting from 0, for each byte c of the text,
// id := id * 16777619 XOR (upper-case c masked to 8 bits), in unsigned 32-bit arithmetic.
inline uint32_t getHashCodeByString(const char* key)
{
    uint32_t hash = 0;
    for (; key != nullptr && *key != '\0'; ++key) {
        unsigned char c = static_cast<unsigned char>(*key);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 'a' + 'A');
        }
        hash *= 16777619u;
        hash ^= c;
    }
    return hash;
}

// The id of class T, computed once (on the first call) from T's run-time type name.
template <class T>
uint32_t classTypeId()
{
    static const uint32_t id = getHashCodeByString(typeid(T).name());
    return id;
}

// Implemented by classes that answer a 32-bit class id; implementations usually return
// classTypeId<TheirClass>().
class TypeInfo {
public:
    virtual uint32_t getClassTypeInfo() = 0;

protected:
    ~TypeInfo() = default;
};

} // namespace engine

#endif
