// Request bodies of the local game server, read as it reads them: the envelope, then the
// payload deciphered under the request id's key (the target knows two ids, "FzReq001" and
// "FzReq002"). Input: the body as it stands.
// Checked: a decrypted payload is a JSON object, and only a known request id decrypts.

#include "fuzz/FuzzSupport.h"

#include "server/GameServer.h"
#include "server/ServerKeys.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const server::ServerKeys& serverRequestFuzzKeys()
{
    static const server::ServerKeys keys = [] {
        server::ServerKeys k;
        k.set("request", "FzReq001", "fzkey001");
        k.set("request", "FzReq002", "fzkey002");
        return k;
    }();
    return keys;
}

[[noreturn]] void serverRequestFuzzFail(const char* why)
{
    std::fprintf(stderr, "server request: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    server::GameRequest request;
    std::string key;
    const bool read = server::GameServer::decodeRequest(serverRequestFuzzKeys(), body, request, &key);
    if (request.decrypted) {
        if (!read) serverRequestFuzzFail("a refused envelope decrypted");
        if (!request.payload.is<picojson::object>()) serverRequestFuzzFail("a decrypted payload is no object");
        if (request.requestId != "FzReq001" && request.requestId != "FzReq002")
            serverRequestFuzzFail("an unknown request id decrypted");
    }
    return 0;
}
