#include "Classes/net/ProtectedValue.h"

#include "Classes/net/TextCipher.h"
#include "Classes/util/text/ConvertHelpers.h"

int readProtectedInt(int recordId, const std::string& storedText)
{
    std::string plain;
    if (!decryptBase64Aes256(storedText.c_str(), std::to_string(recordId).c_str(), plain))
        return 0;
    return StrToInt(plain);
}
