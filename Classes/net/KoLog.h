#pragma once
// One entry of the running mission's challenge log: five numbers, all 0 when new. The log
// creates it when a unit is knocked out and keeps one entry per distinct combination.

#include "engine/CCObject.h"

class KoLog : public engine::CCObject {
public:
    // A new entry, autoreleased; the log's array keeps it.
    static KoLog* create();

    virtual int getValue1() const { return value1; }
    virtual void setValue1(int value) { value1 = value; }
    virtual int getValue2() const { return value2; }
    virtual void setValue2(int value) { value2 = value; }
    virtual int getValue3() const { return value3; }
    virtual void setValue3(int value) { value3 = value; }
    virtual int getKind() const { return kind; }
    virtual void setKind(int value) { kind = value; }
    virtual int getValue5() const { return value5; }
    virtual void setValue5(int value) { value5 = value; }

private:
    KoLog() = default;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int kind = 0;
    int value5 = 0;
};
