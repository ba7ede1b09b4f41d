#pragma once
// printf-style formatting of formats that come from downloaded text. The caller passes typed
// arguments; the n-th conversion of the format takes the n-th argument and is honoured only
// when that argument is of a matching kind:
//   d i u o x X c   an integer        f F e E g G a A   a floating-point number
//   s               a text            %%                 a percent sign (takes no argument)
// Flags (-+ #0), a width and a precision (digits, or "*" taking an integer argument) are kept;
// length modifiers (hh h l ll j z t L q) are read and ignored, the argument's own kind decides.
// A conversion without an argument, with an argument of another kind, a positional form
// ("%1$s") or any other conversion (n, p, ...) is copied into the result as it stands, so
// nothing ever writes through a pointer or reads an argument that is not there. The result is
// cut at `limit` bytes.

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

class TextArg {
public:
    enum class Kind { Signed, Unsigned, Real, Text };

    template <typename T, std::enable_if_t<std::is_integral<T>::value && std::is_signed<T>::value, int> = 0>
    TextArg(T value) : m_kind(Kind::Signed), m_signed(static_cast<long long>(value))
    {
    }
    template <typename T, std::enable_if_t<std::is_integral<T>::value && !std::is_signed<T>::value, int> = 0>
    TextArg(T value) : m_kind(Kind::Unsigned), m_unsigned(static_cast<unsigned long long>(value))
    {
    }
    template <typename T, std::enable_if_t<std::is_floating_point<T>::value, int> = 0>
    TextArg(T value) : m_kind(Kind::Real), m_real(static_cast<double>(value))
    {
    }
    // A null text formats as the empty text.
    TextArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    TextArg(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}

    Kind kind() const { return m_kind; }
    bool isInteger() const { return m_kind == Kind::Signed || m_kind == Kind::Unsigned; }
    long long asSigned() const { return m_kind == Kind::Signed ? m_signed : static_cast<long long>(m_unsigned); }
    unsigned long long asUnsigned() const
    {
        return m_kind == Kind::Unsigned ? m_unsigned : static_cast<unsigned long long>(m_signed);
    }
    double asReal() const { return m_real; }
    const std::string& asText() const { return m_text; }

private:
    Kind m_kind;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_real = 0.0;
    std::string m_text;
};

namespace TextFormatter {

// The format with its conversions filled as described above, at most `limit` bytes.
std::string format(const std::string& format, const std::vector<TextArg>& args, std::size_t limit);

}  // namespace TextFormatter
