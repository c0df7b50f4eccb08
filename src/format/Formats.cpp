// Number display and entry without the C locale or any toolkit: every conversion between
// binary and decimal goes through std::to_chars / std::from_chars, which never look at the
// locale, and all rounding is done on decimal digit strings.
#include "format/Formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Formats {
namespace {

// A positive number as decimal digits: value = 0.digits × 10^pointPos. The first digit
// is not 0; pointPos is the count of digits before the decimal point (0 or less below 1).
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// Splits to_chars scientific output ("d.ddde±XX") into a Decimal.
template <typename T>
Decimal ScientificDigits(T value, int precision = -1) {
    char buf[64];
    std::to_chars_result r = precision < 0
        ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    Decimal d;
    // "d.ddd": the digit before the point and the run after it.
    const char* p = buf;
    const char* e = p;
    while (e < r.ptr && *e != 'e') ++e;
    d.digits.reserve(static_cast<std::size_t>(e - p));
    for (const char* q = p; q < e;) {
        const char* run = q;
        while (q < e && *q >= '0' && *q <= '9') ++q;
        d.digits.append(run, q);
        while (q < e && !(*q >= '0' && *q <= '9')) ++q;
    }
    p = e;
    int exp10 = 0;
    if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exp10);
    d.pointPos = exp10 + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The decimal a value is rounded from: the shortest digits that read back as the same
// double, so 2.675 rounds as 2.675 and not as 2.67499999999999982236431605997495353221893.
// Single fields reach the formatter widened to double (2.675f arrives as 2.6749999523...),
// so a non-integer that is exactly a single and identified as a single by at most 7 digits
// is rounded from those digits instead: what was typed into a single field shows as typed.
Decimal ShortestDecimal(double value) {
    Decimal d = ScientificDigits(value);
    const double kSingleExactIntegers = 16777216.0;  // 2^24: every single above is whole
    if (value < kSingleExactIntegers && value != std::floor(value)) {
        const float single = static_cast<float>(value);
        if (static_cast<double>(single) == value) {
            Decimal s = ScientificDigits(single);
            if (s.digits.size() <= 7 && s.digits.size() < d.digits.size()) return s;
        }
    }
    return d;
}

// Adds one unit in the last place of a digit string; returns true on a carry out of it.
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The digit of d at index i of its digit string, 0 outside it.
char DigitAt(const Decimal& d, int i) {
    return (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[i] : '0';
}

enum class Part { Integer, Fraction, Exponent };

struct Token {
    enum Kind { Literal, Digit, Point, Exp } kind;
    char ch;             // the literal, '0' or '#' for a digit, 'E' or 'e' for Exp
    Part part;           // for a digit: which number part it belongs to
    bool plus = false;   // Exp: "E+" always shows the exponent's sign, "E-" only a minus
};

struct Section {
    std::vector<Token> tokens;
    int intDigits = 0, intMin = 0;     // placeholders before the point; digits always shown
    int fracDigits = 0, fracMin = 0;   // placeholders after the point; digits always shown
    int expDigits = 0, expMin = 0;
    bool scientific = false;
};

// Minimum digit count of an integer-like run: from its first "0" to its end.
int MinFromFirstZero(const std::string& run) {
    const std::size_t first = run.find('0');
    return first == std::string::npos ? 0 : static_cast<int>(run.size() - first);
}

Section ParseSection(const std::string& text) {
    Section s;
    Part part = Part::Integer;
    bool hasPoint = false;
    std::string intRun, fracRun, expRun;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size()) s.tokens.push_back({Token::Literal, text[++i], part});
        } else if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                s.tokens.push_back({Token::Literal, text[i], part});
        } else if (c == '0' || c == '#') {
            s.tokens.push_back({Token::Digit, c, part});
            (part == Part::Integer ? intRun : part == Part::Fraction ? fracRun : expRun) += c;
        } else if (c == '.' && part == Part::Integer && !hasPoint) {
            hasPoint = true;
            s.tokens.push_back({Token::Point, c, part});
            part = Part::Fraction;
        } else if ((c == 'E' || c == 'e') && !s.scientific && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            s.scientific = true;
            Token t{Token::Exp, c, part};
            t.plus = text[++i] == '+';
            s.tokens.push_back(t);
            part = Part::Exponent;
        } else {
            s.tokens.push_back({Token::Literal, c, part});
        }
    }
    s.intDigits = static_cast<int>(intRun.size());
    s.intMin = MinFromFirstZero(intRun);
    s.fracDigits = static_cast<int>(fracRun.size());
    const std::size_t lastZero = fracRun.rfind('0');
    s.fracMin = lastZero == std::string::npos ? 0 : static_cast<int>(lastZero + 1);
    s.expDigits = static_cast<int>(expRun.size());
    s.expMin = MinFromFirstZero(expRun);
    return s;
}

// Splits at every ";" that is neither escaped nor quoted.
std::vector<std::string> SplitSections(const std::string& pattern) {
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\' && !quoted && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

// The digits to show for a magnitude under a section, before they are laid into it.
struct Digits {
    std::string integer;   // no leading zeros beyond the section's minimum; "" for 0
    std::string fraction;  // trailing zeros dropped down to the section's minimum
    int exponent = 0;
    bool nonZero = false;
};

// Rounds to fracDigits decimals, half away from zero on the decimal digits.
void RoundFixed(const Decimal& d, int fracDigits, Digits& out) {
    const int intLen = d.pointPos > 0 ? d.pointPos : 0;
    const int start = d.pointPos > 0 ? 0 : d.pointPos;  // digit index of the first kept place
    const int kept = intLen + fracDigits;
    std::string all;
    all.reserve(kept + 1);
    for (int i = 0; i < kept; ++i) all += DigitAt(d, start + i);
    int integerLen = intLen;
    if (DigitAt(d, start + kept) >= '5' && IncrementDigits(all)) {
        all.insert(all.begin(), '1');
        ++integerLen;
    }
    out.integer = all.substr(0, integerLen);
    out.fraction = all.substr(integerLen);
}

// Rounds to intDigits + fracDigits significant digits with intDigits before the point.
void RoundScientific(const Decimal& d, int intDigits, int fracDigits, Digits& out) {
    const int significant = intDigits + fracDigits;
    std::string all;
    for (int i = 0; i < significant; ++i) all += DigitAt(d, i);
    int pointPos = d.pointPos;
    if (DigitAt(d, significant) >= '5' && IncrementDigits(all)) {
        all.insert(all.begin(), '1');
        all.pop_back();
        ++pointPos;
    }
    out.exponent = pointPos - intDigits;
    out.integer = all.substr(0, intDigits);
    out.fraction = all.substr(intDigits);
}

Digits MakeDigits(double magnitude, const Section& s) {
    Digits out;
    if (magnitude > 0) {
        const Decimal d = ShortestDecimal(magnitude);
        if (s.scientific) {
            // A pattern without any placeholder before the point still shows one digit.
            const int intDigits = (s.intDigits == 0 && s.fracDigits == 0) ? 1 : s.intDigits;
            RoundScientific(d, intDigits, s.fracDigits, out);
        } else {
            RoundFixed(d, s.fracDigits, out);
        }
    } else {
        out.fraction.assign(s.fracDigits, '0');
    }
    out.nonZero = (out.integer + out.fraction).find_first_not_of('0') != std::string::npos;
    const std::size_t firstSignificant = out.integer.find_first_not_of('0');
    out.integer.erase(0, firstSignificant == std::string::npos ? out.integer.size()
                                                                : firstSignificant);
    if (static_cast<int>(out.integer.size()) < s.intMin)
        out.integer.insert(0, s.intMin - out.integer.size(), '0');
    while (static_cast<int>(out.fraction.size()) > s.fracMin && out.fraction.back() == '0')
        out.fraction.pop_back();
    return out;
}

// Lays digits right-aligned into `slots` placeholders: digits beyond the placeholders all
// go to the first one, placeholders beyond the digits show nothing.
void EmitAligned(const std::string& digits, int slots, int slot, std::string& out) {
    const int len = static_cast<int>(digits.size());
    if (slot == 0 && len > slots) out += digits.substr(0, len - slots);
    const int index = slot + (len - slots);
    if (index >= 0 && index < len) out += digits[index];
}

std::string LayOut(const Section& s, const Digits& digits, char decimalSep) {
    std::string exponentDigits = std::to_string(std::abs(digits.exponent));
    const int expMin = s.expMin > 1 ? s.expMin : 1;  // an exponent shows at least one digit
    if (static_cast<int>(exponentDigits.size()) < expMin)
        exponentDigits.insert(0, expMin - exponentDigits.size(), '0');

    std::string out;
    int intSlot = 0, fracSlot = 0, expSlot = 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.ch;
            break;
        case Token::Point:
            if (s.intDigits == 0) out += digits.integer;
            out += decimalSep;
            break;
        case Token::Digit:
            if (t.part == Part::Integer) {
                EmitAligned(digits.integer, s.intDigits, intSlot++, out);
            } else if (t.part == Part::Fraction) {
                if (fracSlot < static_cast<int>(digits.fraction.size()))
                    out += digits.fraction[fracSlot];
                ++fracSlot;
            } else {
                EmitAligned(exponentDigits, s.expDigits, expSlot++, out);
            }
            break;
        case Token::Exp:
            if (s.intDigits == 0 && s.fracDigits == 0) out += digits.integer;
            out += t.ch;
            if (digits.exponent < 0) {
                out += '-';
            } else if (t.plus) {
                out += '+';
            }
            if (s.expDigits == 0) out += exponentDigits;
            break;
        }
    }
    return out;
}

// Number text with a leading blank or minus, no zero before the point, and the exponent
// form ("1E+20", "1.5E-07") when the decimal exponent is below -4 or reaches `precision`,
// as a classic BASIC prints a number.
std::string BasicText(const Decimal& d, bool negative, int precision) {
    std::string out = negative ? "-" : " ";
    const int exp10 = d.pointPos - 1;
    if (exp10 < -4 || exp10 >= precision) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exp10));
        if (e.size() < 2) out += '0';
        return out + e;
    }
    if (d.pointPos <= 0) return out + "." + std::string(-d.pointPos, '0') + d.digits;
    const std::size_t intLen = static_cast<std::size_t>(d.pointPos);
    if (d.digits.size() <= intLen) return out + d.digits + std::string(intLen - d.digits.size(), '0');
    return out + d.digits.substr(0, intLen) + "." + d.digits.substr(intLen);
}

// The sections of a pattern, parsed once per thread: a window shows hundreds of figures
// through a handful of patterns at every recalculation.
const std::vector<Section>& ParsedPattern(const std::string& pattern) {
    // Patterns come from the program and the user's preferences; the bound only keeps a
    // stream of odd ones from growing the table without end.
    constexpr std::size_t kKeptPatterns = 256;
    thread_local std::unordered_map<std::string, std::vector<Section>> parsed;
    auto it = parsed.find(pattern);
    if (it == parsed.end()) {
        if (parsed.size() >= kKeptPatterns) parsed.clear();
        std::vector<Section> sections;
        for (const std::string& text : SplitSections(pattern)) sections.push_back(ParseSection(text));
        it = parsed.emplace(pattern, std::move(sections)).first;
    }
    return it->second;
}

}  // namespace

// Sections: positive; negative; zero. An empty or missing negative or zero section falls
// back to the positive one, a negative value then getting a minus in front. A negative
// value that rounds to zero under its section is shown as 0 would be, so no pattern ever
// shows "-0" or "-.0".
std::string Format(double value, const std::string& pattern, char decimalSep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";

    const std::vector<Section>& sections = ParsedPattern(pattern);
    const Section& positive = sections[0];
    auto usable = [&](std::size_t i) { return sections.size() > i && !sections[i].tokens.empty(); };

    if (value < 0) {
        const bool ownSection = usable(1);
        const Section& s = ownSection ? sections[1] : positive;
        const Digits digits = MakeDigits(-value, s);
        if (digits.nonZero) return (ownSection ? "" : "-") + LayOut(s, digits, decimalSep);
        value = 0;
    }
    if (value == 0 && usable(2)) return LayOut(sections[2], MakeDigits(0, sections[2]), decimalSep);
    return LayOut(positive, MakeDigits(value, positive), decimalSep);
}

std::string FormatDot(double value, const std::string& pattern) {
    std::string text = Format(value, pattern, '.');
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string ReplaceChar(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    if (from.size() == 1 && to.size() == 1) {
        std::string out = text;
        std::replace(out.begin(), out.end(), from[0], to[0]);
        return out;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

double Val(const std::string& text) {
    // Beyond this an entry is clamped instead of reading as infinity.
    const double kLargest = 1e308;
    // An exponent past this cannot change the outcome (overflow or 0) and must not overflow.
    const long kExponentCap = 100000;

    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string digits;  // all mantissa digits, leading zeros dropped
    long pointPos = 0;   // digits of the mantissa before its point, leading zeros excluded
    bool anyDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (seenPoint) --pointPos;
                continue;
            }
            digits += c;
            if (!seenPoint) ++pointPos;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit || digits.empty()) return 0.0;

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        for (; j < n && text[j] >= '0' && text[j] <= '9'; ++j) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
        }
        if (expNegative) exponent = -exponent;
    }

    // value = 0.digits × 10^magnitude
    const long magnitude = pointPos + exponent;
    if (magnitude > 310) return negative ? -kLargest : kLargest;
    if (magnitude < -400) return 0.0;
    const std::string normal = "0." + digits + "e" + std::to_string(magnitude);
    double value = 0;
    const std::from_chars_result r = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (r.ec == std::errc::result_out_of_range) value = magnitude > 0 ? kLargest : 0.0;
    if (value > kLargest) value = kLargest;
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

std::string StrNum(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? " Inf" : "-Inf";
    if (value == 0) return " 0";
    const int kDigits = 15;  // significant digits a double is printed with
    return BasicText(ScientificDigits(std::fabs(value), kDigits - 1), value < 0, kDigits);
}

std::string StrSingle(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? " Inf" : "-Inf";
    if (value == 0) return " 0";
    const int kDigits = 7;  // significant digits a single is printed with
    return BasicText(ScientificDigits(std::fabs(value), kDigits - 1), value < 0, kDigits);
}

double RoundThrough(double value, const std::string& pattern) {
    return Val(FormatDot(value, pattern));
}

std::string AxisFormat(double value) {
    const double a = std::fabs(value);
    const char* pattern = nullptr;
    if (a <= 999.999) {
        pattern = std::fabs(a - std::floor(a)) < 0.0005 ? "##0;\\-##0" : "##0.###;\\-##0.###";
    } else {
        // The decade is read from the decimal digits, not from a rounded logarithm
        // (ln 1000 / ln 10 is 2.9999999999999996), so that 1000 is 1E+3 and not 100E+1.
        const int decade = ScientificDigits(a).pointPos - 1;
        switch (((decade % 3) + 3) % 3) {
        case 0: pattern = "0E+###;\\-0E+###"; break;
        case 1: pattern = "00E+###;\\-00E+###"; break;
        default: pattern = "000E+###;\\-000E+###"; break;
        }
    }
    return Format(value, pattern);
}

}  // namespace Formats
