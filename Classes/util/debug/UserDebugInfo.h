#pragma once
// The process-wide development switches: flags and numbers that development screens set and
// that parts of the game consult for testing. Kept only in memory; a restart brings back the
// defaults. The switches that only the debug server screen sets can be set only in debug
// builds, where that screen exists; release builds read their defaults.

#include "engine/CCObject.h"

#include <string>

class UserDebugInfo : public engine::CCObject {
public:
    // The one record, with the defaults, made on first use.
    static UserDebugInfo* shared();

    // String-label lists outline their text boxes
    virtual bool getShowLabelBounds() const { return m_showLabelBounds; }
    virtual void setShowLabelBounds(bool value) { m_showLabelBounds = value; }
    virtual bool getDebugFlag2() const { return m_debugFlag2; }
    virtual void setDebugFlag2(bool value) { m_debugFlag2 = value; }
    // The mission battle manager shows its debug display
    virtual bool getBattleDebugView() const { return m_battleDebugView; }
    virtual void setBattleDebugView(bool value) { m_battleDebugView = value; }
    // The wave battle screens' story-switch checks answer "met" at once
    virtual bool getSwitchConditionsMet() const { return m_switchConditionsMet; }
    virtual void setSwitchConditionsMet(bool value) { m_switchConditionsMet = value; }
    virtual bool getDebugFlag5() const { return m_debugFlag5; }
    virtual void setDebugFlag5(bool value) { m_debugFlag5 = value; }
    virtual bool getDebugFlag6() const { return m_debugFlag6; }
    virtual void setDebugFlag6(bool value) { m_debugFlag6 = value; }
    virtual bool getDebugFlag7() const { return m_debugFlag7; }
    virtual void setDebugFlag7(bool value) { m_debugFlag7 = value; }
    virtual bool getDebugFlag8() const { return m_debugFlag8; }
    virtual void setDebugFlag8(bool value) { m_debugFlag8 = value; }
    virtual bool getDebugFlag9() const { return m_debugFlag9; }
    virtual void setDebugFlag9(bool value) { m_debugFlag9 = value; }
    virtual bool getDebugFlag10() const { return m_debugFlag10; }
    virtual void setDebugFlag10(bool value) { m_debugFlag10 = value; }
    virtual bool getDebugFlag11() const { return m_debugFlag11; }
    virtual void setDebugFlag11(bool value) { m_debugFlag11 = value; }
    virtual bool getDebugFlag12() const { return m_debugFlag12; }
    virtual void setDebugFlag12(bool value) { m_debugFlag12 = value; }
    virtual int getDebugValue1() const { return m_debugValue1; }
    virtual void setDebugValue1(int value) { m_debugValue1 = value; }
    virtual bool getOverrideA() const { return m_overrideA; }
    virtual void setOverrideA(bool value) { m_overrideA = value; }
    virtual int getOverrideAValue() const { return m_overrideAValue; }
    virtual void setOverrideAValue(int value) { m_overrideAValue = value; }
    virtual bool getOverrideB() const { return m_overrideB; }
    virtual void setOverrideB(bool value) { m_overrideB = value; }
    virtual int getOverrideBValue() const { return m_overrideBValue; }
    virtual void setOverrideBValue(int value) { m_overrideBValue = value; }
    virtual bool getOverrideC() const { return m_overrideC; }
    virtual void setOverrideC(bool value) { m_overrideC = value; }
    virtual int getOverrideCValue() const { return m_overrideCValue; }
    virtual void setOverrideCValue(int value) { m_overrideCValue = value; }
    virtual bool getOverrideD() const { return m_overrideD; }
    virtual void setOverrideD(bool value) { m_overrideD = value; }
    virtual int getOverrideDValue1() const { return m_overrideDValue1; }
    virtual void setOverrideDValue1(int value) { m_overrideDValue1 = value; }
    virtual int getOverrideDValue2() const { return m_overrideDValue2; }
    virtual void setOverrideDValue2(int value) { m_overrideDValue2 = value; }
    virtual bool getOverrideE() const { return m_overrideE; }
    virtual void setOverrideE(bool value) { m_overrideE = value; }
    virtual int getOverrideEValue() const { return m_overrideEValue; }
    virtual void setOverrideEValue(int value) { m_overrideEValue = value; }
    virtual bool getDebugFlag13() const { return m_debugFlag13; }
    virtual void setDebugFlag13(bool value) { m_debugFlag13 = value; }
    // A status ailment tried on a monster is tested with the value 0
    virtual bool getAilmentValueZero() const { return m_ailmentValueZero; }
    virtual void setAilmentValueZero(bool value) { m_ailmentValueZero = value; }
    // Player and rival parties never count as defeated
    virtual bool getPartiesNeverDefeated() const { return m_partiesNeverDefeated; }
    virtual void setPartiesNeverDefeated(bool value) { m_partiesNeverDefeated = value; }
    virtual bool getDebugFlag16() const { return m_debugFlag16; }
    virtual void setDebugFlag16(bool value) { m_debugFlag16 = value; }
    virtual bool getDebugFlag17() const { return m_debugFlag17; }
    virtual void setDebugFlag17(bool value) { m_debugFlag17 = value; }
    virtual bool getDebugFlag18() const { return m_debugFlag18; }
    virtual void setDebugFlag18(bool value) { m_debugFlag18 = value; }
    virtual int getDebugValue2() const { return m_debugValue2; }
    virtual void setDebugValue2(int value) { m_debugValue2 = value; }
    virtual int getDebugValue3() const { return m_debugValue3; }
    virtual void setDebugValue3(int value) { m_debugValue3 = value; }
    virtual int getDebugValue4() const { return m_debugValue4; }
    virtual void setDebugValue4(int value) { m_debugValue4 = value; }
    // Set by "HD Enable" of the debug server screen
    virtual bool getHdOverride() const { return m_hdOverride; }
#ifndef NDEBUG
    virtual void setHdOverride(bool value) { m_hdOverride = value; }
#endif
    // Set by "Screen Size" of the debug server screen (3, 4 or 9; -1 none)
    virtual int getScreenSizeOverride() const { return m_screenSizeOverride; }
#ifndef NDEBUG
    virtual void setScreenSizeOverride(int value) { m_screenSizeOverride = value; }
#endif
    // Toggled by "Server Cert" of the debug server screen
    virtual bool getSimulateTamperedResponse() const { return m_simulateTamperedResponse; }
#ifndef NDEBUG
    virtual void setSimulateTamperedResponse(bool value) { m_simulateTamperedResponse = value; }
#endif
    // The archive loader first tries a loose file of the same name
    virtual bool getPreferLooseFiles() const { return m_preferLooseFiles; }
#ifndef NDEBUG
    virtual void setPreferLooseFiles(bool value) { m_preferLooseFiles = value; }
#endif
    virtual const std::string& getDebugText() const { return m_debugText; }
    virtual void setDebugText(const std::string& value) { m_debugText = value; }
    virtual bool getDebugFlag19() const { return m_debugFlag19; }
    virtual void setDebugFlag19(bool value) { m_debugFlag19 = value; }

private:
    UserDebugInfo() = default;

    bool m_showLabelBounds = false;
    bool m_debugFlag2 = false;
    bool m_battleDebugView = false;
    bool m_switchConditionsMet = false;
    bool m_debugFlag5 = false;
    bool m_debugFlag6 = false;
    bool m_debugFlag7 = false;
    bool m_debugFlag8 = false;
    bool m_debugFlag9 = false;
    bool m_debugFlag10 = false;
    bool m_debugFlag11 = false;
    bool m_debugFlag12 = true;
    int m_debugValue1 = 0;
    bool m_overrideA = false;
    int m_overrideAValue = 20;
    bool m_overrideB = false;
    int m_overrideBValue = 20;
    bool m_overrideC = false;
    int m_overrideCValue = 250;
    bool m_overrideD = false;
    int m_overrideDValue1 = 250;
    int m_overrideDValue2 = 250;
    bool m_overrideE = false;
    int m_overrideEValue = -1;
    bool m_debugFlag13 = false;
    bool m_ailmentValueZero = false;
    bool m_partiesNeverDefeated = false;
    bool m_debugFlag16 = false;
    bool m_debugFlag17 = false;
    bool m_debugFlag18 = false;
    int m_debugValue2 = 0;
    int m_debugValue3 = 0;
    int m_debugValue4 = 1;
    bool m_hdOverride = false;
    int m_screenSizeOverride = -1;
    bool m_simulateTamperedResponse = false;
    bool m_preferLooseFiles = false;
    std::string m_debugText = std::string();
    bool m_debugFlag19 = false;
    [[maybe_unused]] int m_reserved = -1;  // kept with the record; nothing reads it
};
