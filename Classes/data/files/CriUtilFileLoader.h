#pragma once
// The process-wide archive loader. At creation it binds the six base archives for the whole
// run ("lasting" binds, searched before every ordinary bind): for each, the downloaded copy
// when the resource tables name one that exists, else the in-app copy under the language
// folder, else the in-app "en" copy. A downloaded copy that fails to bind is deleted and the
// base archives are bound again from the in-app copies; then the texture cache and the sheets
// read so far are dropped, so that nothing read from the damaged archive stays in use.

#include "Classes/data/files/CriFileLoader.h"

class CriUtilFileLoader : public CriFileLoader {
public:
    // The priority of the first lasting bind; each later one gets one less.
    static constexpr int kLastingPriority = 100000000;

    // The shared loader, made (and the base archives bound) on first use.
    static CriUtilFileLoader* shared();
    // Deletes the shared loader, unbinding everything; the next `shared` binds anew.
    static void destroyShared();
    // The teardown under the name the other shared readers and managers use.
    static void destroyInstance() { destroyShared(); }
    // Whether the shared loader exists now.
    static bool hasShared();

    // The base archives, in binding order.
    static const char* const* baseArchiveNames(int& count);

    CriUtilFileLoader();
    ~CriUtilFileLoader() override;

    // Binds the base archives (see above).
    void bindBaseArchives();
    // Unbinds every lasting bind and binds the base archives again.
    void rebindBaseArchives();
    // Unbinds every archive bound for lookups (each logged by its path) and empties the
    // binding table, then binds the base archives again, so lookups keep working.
    void unbindAll() override;
    // Binds `path` (full-path lookup) unless it is lastingly bound already.
    void lastingBindCpk(const std::string& path);
    const std::map<std::string, crifs::BindId>& getLastingBinds() const { return m_lastingBinds; }

private:
    void unbindLasting();
    // One pass; answers whether a downloaded archive was deleted.
    bool bindBaseArchivesOnce();

    std::map<std::string, crifs::BindId> m_lastingBinds;
};
