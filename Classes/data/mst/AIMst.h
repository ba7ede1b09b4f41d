#pragma once
// One rule of a computer-controlled unit's AI: the AI id it belongs to, its number within that
// id, the conditions on the chosen units and on the acting unit, the target choice, the action
// with its flag settings, and the chance in percent that it fires.

#include "engine/CCObject.h"

#include <string>

class AIMst : public engine::CCObject {
public:
    AIMst() = default;

    virtual const std::string& getAiIdText() const { return m_aiIdText; }
    virtual void setAiIdText(const std::string& value) { m_aiIdText = value; }
    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int value) { m_order = value; }
    virtual int getTargetType() const { return m_targetType; }
    virtual void setTargetType(int value) { m_targetType = value; }
    virtual const std::string& getTargetText() const { return m_targetText; }
    virtual void setTargetText(const std::string& value) { m_targetText = value; }
    virtual const std::string& getActionText() const { return m_actionText; }
    virtual void setActionText(const std::string& value) { m_actionText = value; }
    virtual float getRate() const { return m_rate; }
    virtual void setRate(float value) { m_rate = value; }
    virtual std::string getSelfConditionText() const { return m_selfConditionText; }

    // The condition text split at "#" with empty pieces dropped: one piece is the acting
    // unit's condition; two or more give the chosen units' condition and then the acting
    // unit's.
    void setConditionText(const std::string& text);
    const std::string& getUnitConditionText() const { return m_unitConditionText; }

private:
    std::string m_aiIdText;
    int m_order = 0;
    std::string m_unitConditionText;
    std::string m_selfConditionText;
    int m_targetType = 0;
    std::string m_targetText;
    std::string m_actionText;
    float m_rate = 0.0f;
};
