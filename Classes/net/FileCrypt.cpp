#include "Classes/net/FileCrypt.h"

#include "Classes/net/KeyTable.h"
#include "Classes/util/LogSink.h"

#include <string>

FileCrypt* FileCrypt::shared()
{
    static FileCrypt* instance = new FileCrypt();
    return instance;
}

unsigned char* FileCrypt::decrypt(unsigned char* bytes, std::size_t length)
{
    return apply(bytes, length, false);
}

unsigned char* FileCrypt::encrypt(unsigned char* bytes, std::size_t length)
{
    return apply(bytes, length, true);
}

unsigned char* FileCrypt::apply(unsigned char* bytes, std::size_t length, bool forward)
{
    if (bytes == nullptr || length == 0) return bytes;
    const bool ruled = KeyTable::withValue(KeyRole::Content, kRuleName, [&](const std::string& rule) {
        const std::size_t n = rule.size();
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned amount = static_cast<unsigned char>(rule[i % n]) + static_cast<unsigned>(i / n);
            bytes[i] = static_cast<unsigned char>(forward ? bytes[i] + amount : bytes[i] - amount);
        }
    });
    if (!ruled) LogSink::write("FileCrypt: no content rule in the key table; bytes left as they are");
    return bytes;
}
