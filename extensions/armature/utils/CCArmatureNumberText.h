#pragma once
// Fast conversions of the plain decimal texts that armature exporters write ("-12", "0.375"),
// giving exactly what the C library's correctly rounded conversions give for those texts.
// Any other text (exponents, spaces, hex, too many digits) answers false, and the caller
// converts it the general way.

#include <cmath>
#include <cstdint>

namespace engine::extension {

class CCArmatureNumberText {
public:
    CCArmatureNumberText() = delete;

    // A text as the C library's text-to-double would read it, narrowed to float.
    static bool toFloatViaDouble(const char* text, float& out)
    {
        Decimal d;
        if (!split(text, d) || d.mantissa >= (std::uint64_t{1} << 53) || d.fractionDigits > 22) return false;
        // Both operands are exact doubles, so the quotient is the correctly rounded value.
        const double value = static_cast<double>(d.mantissa) / kPowersOfTen[d.fractionDigits];
        out = static_cast<float>(d.negative ? -value : value);
        return true;
    }

    // A text as a correctly rounded text-to-float conversion would read it.
    static bool toFloat(const char* text, float& out)
    {
        Decimal d;
        if (!split(text, d) || d.mantissa >= (std::uint64_t{1} << 53) || d.fractionDigits > 22) return false;
        const double value = static_cast<double>(d.mantissa) / kPowersOfTen[d.fractionDigits];
        const float narrowed = static_cast<float>(value);
        if (static_cast<double>(narrowed) != value) {
            // Rounding twice (to double, then to float) differs from rounding once only when the
            // double lies exactly halfway between two floats: leave that to the general way.
            const float other = std::nextafter(narrowed, value > narrowed ? HUGE_VALF : -HUGE_VALF);
            if ((static_cast<double>(narrowed) + static_cast<double>(other)) / 2 == value) return false;
        }
        out = d.negative ? -narrowed : narrowed;
        return true;
    }

    // A whole-number text of at most nine digits.
    static bool toInt(const char* text, int& out)
    {
        Decimal d;
        if (!split(text, d) || d.hasPoint || d.digits > 9) return false;
        out = d.negative ? -static_cast<int>(d.mantissa) : static_cast<int>(d.mantissa);
        return true;
    }

private:
    struct Decimal {
        std::uint64_t mantissa = 0;
        int digits = 0;
        int fractionDigits = 0;
        bool negative = false;
        bool hasPoint = false;
    };

    // "-"? digits ("." digits)? with at least one and at most 19 digits, nothing else.
    static bool split(const char* text, Decimal& d)
    {
        if (text == nullptr) return false;
        const char* p = text;
        d.negative = *p == '-';
        p += d.negative ? 1 : 0;
        // Past 19 digits the mantissa wraps, but such a text is refused below.
        const char* const whole = p;
        std::uint64_t mantissa = 0;
        for (unsigned digit; (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9; ++p)
            mantissa = mantissa * 10 + digit;
        const int wholeDigits = static_cast<int>(p - whole);
        if (*p == '.') {
            d.hasPoint = true;
            const char* const fraction = ++p;
            for (unsigned digit; (digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) <= 9; ++p)
                mantissa = mantissa * 10 + digit;
            d.fractionDigits = static_cast<int>(p - fraction);
        }
        d.digits = wholeDigits + d.fractionDigits;
        d.mantissa = mantissa;
        return *p == '\0' && d.digits > 0 && d.digits <= 19;
    }

    static constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};

}  // namespace engine::extension
