#pragma once
// FileCrypt: undoes the byte scramble of image files that the content pipeline
// stores in scrambled form. Every byte is changed by an amount that depends only on its
// position, modulo 256. The rule is a content setting: the key table's "content" row named
// "filecrypt" (kRuleName), a text r of n bytes; the amount at position i is
// r[i mod n] + floor(i / n), modulo 256. The content builder adds the amount (`encrypt`),
// the texture loader subtracts it (`decrypt`).

#include "engine/CCObject.h"

#include <cstddef>

class FileCrypt : public engine::CCObject {
public:
    // The name of the rule's row in the key table (role "content").
    static constexpr const char* kRuleName = "filecrypt";

    // The one instance, made on first use and never destroyed.
    static FileCrypt* shared();

    // Unscrambles `length` bytes in place and answers `bytes`. Without a rule in the key table
    // the bytes stay as they are (and one line is logged).
    unsigned char* decrypt(unsigned char* bytes, std::size_t length);
    // The inverse, for the content builder and tests.
    unsigned char* encrypt(unsigned char* bytes, std::size_t length);

private:
    FileCrypt() = default;
    unsigned char* apply(unsigned char* bytes, std::size_t length, bool forward);
};
