// SPDX-License-Identifier: MIT
#pragma once

// A number or simple arithmetic typed into the readout, read with the user's locale and judged
// as a validator judges text while it is typed, one character at a time.

#include <cstddef>
#include <string_view>

// The characters a locale writes numbers with.
struct TNumberSyntax {
    char16_t Decimal = u'.';
    char16_t Group = u','; // 0: the locale has none
    char16_t Minus = u'-'; // the locale's minus sign; '-' (U+002D) is always accepted too
    char16_t Plus = u'+';  // the locale's plus sign; '+' (U+002B) is always accepted too
};

enum class TExpressionState { Invalid, Intermediate, Acceptable }; // as QValidator's states

struct TExpressionResult {
    TExpressionState State = TExpressionState::Invalid;
    double Value = 0; // when Acceptable: the finite value, never -0
};

// The longest text read, in UTF-16 code units, and the most parentheses open at once.
constexpr std::size_t kMaxExpressionLength = 200;
constexpr int kMaxExpressionDepth = 32;

// Reads Text as
//
//   expression := term { ('+' | '-') term }
//   term       := factor { ('*' | '/') factor }
//   factor     := { '+' | '-' } ( number | '(' expression ')' )
//   number     := integer [ decimal digits ] | decimal digits
//   integer    := digits | (1 to 3 digits) { group 3-digits }
//
// where digits are ASCII, decimal and group are Syntax's separators, '-' is '-' or Syntax.Minus
// and '+' is '+' or Syntax.Plus; blanks (space, U+00A0, U+202F) may stand between tokens and at
// either end. Where the group separator is itself a blank, any blank between two digits of an
// integer part is read as the group separator, and any other blank as a blank.
//
// Acceptable: Text follows the grammar and its value is finite.
// Intermediate: Text ends before it is complete, so that typing more at its end can complete it
// ("", "-", "(", "2*", "(1+2", "3.", English "1,2"), or it is complete but its value is not a
// number (a division by zero, an overflow): "1/0" may yet become "1/0.5". Either way the text is
// not a value, and commit refuses it.
// Invalid: no text that begins with Text follows the grammar, so a keystroke that makes it is
// refused: a character that is none of the above; an operator or ')' where an operand must come
// ("2**", ")"); an operand where an operator must ("2(3)", English "1 2"); a ')' without its
// '('; a decimal separator followed by anything but a digit ("1..2", "3.*2"); a group separator
// that does not stand between digits of an integer part ("1.5,0", ",5"), follows more than three
// digits ("1234,567") or is followed by other than exactly three digits ("1,2345", "1,23.4",
// German "1.23,4"); more than kMaxExpressionLength code units; more than kMaxExpressionDepth
// parentheses open at once.
//
// It never throws, recurses only as deep as the parentheses it allows, and reads any text safely.
TExpressionResult EvaluateExpression(std::u16string_view Text,
                                     const TNumberSyntax& Syntax) noexcept;
