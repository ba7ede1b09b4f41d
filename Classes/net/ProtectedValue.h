#pragma once
// Integers that records keep enciphered (Base64 of the common text cipher) under a key made at
// run time from the record's id. The key only keeps the number from being read at a glance: it
// is kept for the stored data's sake and protects nothing.

#include <string>

// The stored text deciphered under the decimal id and read as an int; 0 when it does not
// decipher or is not a number.
int readProtectedInt(int recordId, const std::string& storedText);
