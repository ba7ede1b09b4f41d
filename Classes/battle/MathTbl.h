#pragma once
// Sine and cosine of the 360 whole degrees, filled once on first use and never freed.

class MathTbl {
public:
    static MathTbl* shared();

    // Any whole degree, negative or past 360, is taken modulo 360.
    float getSin(int degree) const { return sinTable[wrap(degree)]; }
    float getCos(int degree) const { return cosTable[wrap(degree)]; }

private:
    MathTbl();
    static int wrap(int degree) { return ((degree % 360) + 360) % 360; }

    float sinTable[360];
    float cosTable[360];
};
