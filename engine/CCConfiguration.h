#ifndef ENGINE_CCCONFIGURATION_H
#define ENGINE_CCCONFIGURATION_H

// What the GL driver can do and a few engine settings, as typed fields for the engine's own
// checks and as a dictionary of named values for lookups and the start-up log. The GPU values
// are gathered (with a current GL context) when the director gets its GL view; before that
// every capability answers false or 0.

#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;

class CCConfiguration : public CCObject {
public:
    /// The instance, made and initialised on first use.
    static CCConfiguration* sharedConfiguration();
    /// Releases the instance; the next sharedConfiguration makes a fresh one (GPU values must
    /// then be gathered again).
    static void purgeConfiguration();

    ~CCConfiguration() override;

    /// Stores the "engine." entries in a new value dictionary.
    bool init();
    /// Reads the GL strings and limits into the fields and the value dictionary. Needs a
    /// current GL context.
    void gatherGPUInfo();
    /// Whether the name occurs anywhere in the gathered extension list; false before gathering.
    bool checkForGLExtension(const std::string& searchName) const;
    /// Writes the value dictionary, pretty-printed, to the engine log.
    void dumpInfo() const;

    int getMaxTextureSize() const { return m_nMaxTextureSize; }
    int getMaxModelviewStackDepth() const { return m_nMaxModelviewStackDepth; }
    int getMaxTextureUnits() const { return m_nMaxTextureUnits; }
    int getMaxSamplesAllowed() const { return m_nMaxSamplesAllowed; }
    bool supportsPVRTC() const { return m_bSupportsPVRTC; }
    bool supportsNPOT() const { return m_bSupportsNPOT; }
    bool supportsBGRA8888() const { return m_bSupportsBGRA8888; }
    bool supportsDiscardFramebuffer() const { return m_bSupportsDiscardFramebuffer; }
    bool supportsShareableVAO() const { return m_bSupportsShareableVAO; }

    /// The value's text when the key holds a string; otherwise the default.
    const char* getCString(const char* key, const char* default_value = nullptr) const;
    /// A CCBool's value or a string's boolean reading; otherwise the default.
    bool getBool(const char* key, bool default_value = false) const;
    /// A CCDouble's or CCInteger's value or a string's number reading; otherwise the default.
    double getNumber(const char* key, double default_value = 0.0) const;

    /// The named values (never null after init).
    CCDictionary* getValueDictionary() const { return m_pValueDict; }

private:
    CCConfiguration() = default;

    int m_nMaxTextureSize = 0;
    int m_nMaxModelviewStackDepth = 0;
    bool m_bSupportsPVRTC = false;
    bool m_bSupportsNPOT = false;
    bool m_bSupportsBGRA8888 = false;
    bool m_bSupportsDiscardFramebuffer = false;
    bool m_bSupportsShareableVAO = false;
    int m_nMaxSamplesAllowed = 0;
    int m_nMaxTextureUnits = 0;
    // A copy: the driver's own string dies with the context, and the configuration outlives
    // contexts.
    std::string m_sGlExtensions;
    bool m_bGathered = false;
    CCDictionary* m_pValueDict = nullptr;
};

} // namespace engine

#endif
