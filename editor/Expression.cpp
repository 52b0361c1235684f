// SPDX-License-Identifier: MIT
#include "editor/Expression.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// How reading stopped short of a value: at the end of the text, or at a character that nothing
// typed after it can mend.
enum class TFault { None, Incomplete, Invalid };

bool IsBlank(char16_t C) {
    return C == u' ' || C == u'\u00A0' || C == u'\u202F';
}

bool IsDigit(char16_t C) {
    return C >= u'0' && C <= u'9';
}

// A recursive-descent reader that computes as it reads. Every function returns false when it
// stopped at a fault; the fault says which.
class TExpressionReader {
public:
    TExpressionReader(std::u16string_view Text, const TNumberSyntax& Syntax) : FText(Text) {
        FDecimal = Syntax.Decimal ? Syntax.Decimal : u'.';
        FGroup = Syntax.Group != FDecimal ? Syntax.Group : 0;
        FMinus = Syntax.Minus ? Syntax.Minus : u'-';
        FPlus = Syntax.Plus ? Syntax.Plus : u'+';
    }

    TExpressionResult Read() {
        double Value = 0;
        if (Expression(Value)) {
            SkipBlanks();
            // What stops an expression at depth 0 can start nothing: ')' or a stray character.
            if (!AtEnd())
                FFault = TFault::Invalid;
        }
        if (FFault == TFault::Invalid)
            return {TExpressionState::Invalid, 0};
        if (FFault == TFault::Incomplete || !std::isfinite(Value))
            return {TExpressionState::Intermediate, 0};
        return {TExpressionState::Acceptable, Value + 0.0}; // + 0.0 turns -0 into 0
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    char16_t Current() const { return FText[FPos]; }
    bool IsMinus(char16_t C) const { return C == u'-' || C == FMinus; }
    bool IsPlus(char16_t C) const { return C == u'+' || C == FPlus; }
    bool GroupIsBlank() const { return FGroup != 0 && IsBlank(FGroup); }
    bool IsGroup(char16_t C) const {
        return FGroup != 0 && (C == FGroup || (GroupIsBlank() && IsBlank(C)));
    }

    bool Fail(TFault Fault) {
        FFault = Fault;
        return false;
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Current()))
            ++FPos;
    }

    bool Expression(double& Value) {
        if (!Term(Value))
            return false;
        for (;;) {
            SkipBlanks();
            if (AtEnd() || !(IsPlus(Current()) || IsMinus(Current())))
                return true;
            const bool Subtract = IsMinus(Current());
            ++FPos;
            double Right = 0;
            if (!Term(Right))
                return false;
            Value = Subtract ? Value - Right : Value + Right;
        }
    }

    bool Term(double& Value) {
        if (!Factor(Value))
            return false;
        for (;;) {
            SkipBlanks();
            if (AtEnd() || (Current() != u'*' && Current() != u'/'))
                return true;
            const bool Divide = Current() == u'/';
            ++FPos;
            double Right = 0;
            if (!Factor(Right))
                return false;
            // A zero divisor makes no value; NaN carries that to the end without dividing.
            if (Divide)
                Value = Right != 0 ? Value / Right : std::numeric_limits<double>::quiet_NaN();
            else
                Value *= Right;
        }
    }

    bool Factor(double& Value) {
        bool Negative = false;
        for (;; ++FPos) {
            SkipBlanks();
            if (AtEnd())
                return Fail(TFault::Incomplete);
            if (IsMinus(Current()))
                Negative = !Negative;
            else if (!IsPlus(Current()))
                break;
        }
        if (Current() == u'(') {
            if (++FDepth > kMaxExpressionDepth)
                return Fail(TFault::Invalid);
            ++FPos;
            if (!Expression(Value))
                return false;
            SkipBlanks();
            if (AtEnd())
                return Fail(TFault::Incomplete);
            if (Current() != u')')
                return Fail(TFault::Invalid);
            ++FPos;
            --FDepth;
        } else if (IsDigit(Current()) || Current() == FDecimal) {
            if (!Number(Value))
                return false;
        } else {
            return Fail(TFault::Invalid);
        }
        if (Negative)
            Value = -Value;
        return true;
    }

    // A number at a digit or a decimal separator, its digits gathered in ASCII for from_chars,
    // which reads the same in every C locale.
    bool Number(double& Value) {
        char Ascii[kMaxExpressionLength + 2];
        std::size_t Length = 0;
        Ascii[Length++] = '0'; // so that ".5" reads as "0.5"
        int Leading = 0;
        while (!AtEnd() && IsDigit(Current())) {
            Ascii[Length++] = static_cast<char>(Current());
            ++Leading;
            ++FPos;
        }
        bool Grouped = false;
        while (Leading > 0 && !AtEnd() && IsGroup(Current())) {
            // A blank that no digit follows is a blank between tokens.
            if (IsBlank(Current()) && !(FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])))
                break;
            if (!Grouped && Leading > 3)
                return Fail(TFault::Invalid);
            Grouped = true;
            ++FPos;
            for (int Digit = 0; Digit < 3; ++Digit, ++FPos) {
                if (AtEnd())
                    return Fail(TFault::Incomplete);
                if (!IsDigit(Current()))
                    return Fail(TFault::Invalid);
                Ascii[Length++] = static_cast<char>(Current());
            }
            if (!AtEnd() && IsDigit(Current()))
                return Fail(TFault::Invalid);
        }
        if (!AtEnd() && Current() == FDecimal) {
            Ascii[Length++] = '.';
            ++FPos;
            if (AtEnd())
                return Fail(TFault::Incomplete);
            if (!IsDigit(Current()))
                return Fail(TFault::Invalid);
            while (!AtEnd() && IsDigit(Current())) {
                Ascii[Length++] = static_cast<char>(Current());
                ++FPos;
            }
        }
        // The text's length bounds the digits, so the buffer holds them and the value is finite
        // and not below the smallest normal number; a failure all the same makes no value.
        const auto [End, Error] = std::from_chars(Ascii, Ascii + Length, Value);
        if (Error != std::errc() || End != Ascii + Length)
            Value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }

    std::u16string_view FText;
    char16_t FDecimal;
    char16_t FGroup;
    char16_t FMinus;
    char16_t FPlus;
    std::size_t FPos = 0;
    int FDepth = 0;
    TFault FFault = TFault::None;
};

} // namespace

TExpressionResult EvaluateExpression(std::u16string_view Text,
                                     const TNumberSyntax& Syntax) noexcept {
    if (Text.size() > kMaxExpressionLength)
        return {TExpressionState::Invalid, 0};
    return TExpressionReader(Text, Syntax).Read();
}
