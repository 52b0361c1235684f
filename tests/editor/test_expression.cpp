// SPDX-License-Identifier: MIT
// Numbers and arithmetic typed into the readout, in the syntax of several locales, judged as a
// validator judges text while it is typed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "editor/Expression.h"

namespace {

// Feeds EvaluateExpression fixed tables and random texts and checks the state it returns and, for
// Acceptable, the value. Each text is paired with a TNumberSyntax, since the same characters read
// differently per locale: 1.234,5 is 1234.5 in kGerman. The first test also judges the starts of
// its valid texts, as typing passes through them; the random test carries the refusal of one
// prefix over to the next longer one. Nested and SumOfOnes build texts at and just past the depth
// and length limits.
constexpr TNumberSyntax kEnglish{u'.', u',', u'-', u'+'};
// Point and comma swap roles against kEnglish, so 1.2 is an unfinished group here, still waiting
// for its third digit.
constexpr TNumberSyntax kGerman{u',', u'.', u'-', u'+'};
// The separator is the narrow no-break space, but the tables below expect a plain space to group
// digits too: 1 234,5 gives 1234.5.
constexpr TNumberSyntax kFrench{u',', u'\u202F', u'-', u'+'};
// A minus sign of its own, and the no-break space as group separator.
constexpr TNumberSyntax kSwedish{u',', u'\u00A0', u'\u2212', u'+'};

constexpr auto kInvalid = TExpressionState::Invalid;
constexpr auto kIntermediate = TExpressionState::Intermediate;
constexpr auto kAcceptable = TExpressionState::Acceptable;

// The text as ASCII, anything else as \uXXXX, for failure messages.
std::string Printable(std::u16string_view Text) {
    std::string Out;
    for (char16_t C : Text) {
        if (C >= 0x20 && C < 0x7F) {
            Out += static_cast<char>(C);
        } else {
            char Code[8];
            std::snprintf(Code, sizeof Code, "\\u%04X", static_cast<unsigned>(C));
            Out += Code;
        }
    }
    return Out;
}

const char* NameOf(TExpressionState State) {
    switch (State) {
    case TExpressionState::Invalid:
        return "Invalid";
    case TExpressionState::Intermediate:
        return "Intermediate";
    default:
        return "Acceptable";
    }
}

// Parentheses Depth deep around "1".
std::u16string Nested(int Depth) {
    // Gives 2 * Depth + 1 code units, worth 1 at whatever depth. Depth must not be negative, as it
    // becomes an unsigned count.
    return std::u16string(Depth, u'(') + u"1" + std::u16string(Depth, u')');
}

// A sum of ones exactly Length code units long (Length even).
std::u16string SumOfOnes(size_t Length) {
    std::u16string Text = u"1";
    // Each turn adds two units to an odd size, so an even Length ends one short and a single space
    // fills it: Length 6 gives 1+1+1 and a space, worth 3. Length 0 must not be passed, as the
    // subtraction below would wrap round.
    while (Text.size() + 2 <= Length)
        Text += u"+1";
    return Text + std::u16string(Length - Text.size(), u' ');
}

// Each text commits its value, and no text on the way to it, typed from its start, is refused.
TEST(Expression, ValidTextsCommitTheirValueAndNoPrefixIsRefused) {
    struct Case {
        std::u16string Text;
        const TNumberSyntax& Syntax;
        double Value;
    };
    // The order of evaluation shows in the values: 2-3-4 is (2-3)-4 = -5, and 2/4/5 is (2/4)/5 =
    // 0.1, where grouping from the right would give 2.5. The last row holds one 1 per two code
    // units, so its value of 100 also ties the length limit to 200.
    const Case Cases[] = {
        {u"2*3", kEnglish, 6},
        {u"(10+2)/4", kEnglish, 3},
        {u"-3+5", kEnglish, 2},
        {u"100/3", kEnglish, 100.0 / 3},
        {u"-(2+3)*-2", kEnglish, 10},
        {u"1.5*2", kEnglish, 3},
        {u"1/0.5", kEnglish, 2},
        {u"2+3*4", kEnglish, 14},
        {u"2-3-4", kEnglish, -5},
        {u"2/4/5", kEnglish, 0.1},
        {u"--3", kEnglish, 3},
        {u"+5", kEnglish, 5},
        {u".5", kEnglish, 0.5},
        {u"007", kEnglish, 7},
        {u"-0", kEnglish, 0},
        {u"1,234.5", kEnglish, 1234.5},
        {u"-1,234,567", kEnglish, -1234567},
        {u"  2 *\u00A03\u202F", kEnglish, 6},
        {u"1.234,5", kGerman, 1234.5},
        {u"1234,5", kGerman, 1234.5},
        {u"1,5*2", kGerman, 3},
        {u",25", kGerman, 0.25},
        {u"1 234,5", kFrench, 1234.5},
        {u"1\u202F234,5", kFrench, 1234.5},
        {u"12 345 678", kFrench, 12345678},
        {u"1 234 + 1", kFrench, 1235},
        {u"2 * 3 ", kFrench, 6},
        {u"\u22123+5", kSwedish, 2},
        {u"-3\u22125", kSwedish, -8},
        {u"1 000,5", kSwedish, 1000.5},
        {Nested(kMaxExpressionDepth), kEnglish, 1},
        {SumOfOnes(kMaxExpressionLength), kEnglish, 100},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(Printable(C.Text));
        const TExpressionResult Result = EvaluateExpression(C.Text, C.Syntax);
        ASSERT_EQ(Result.State, kAcceptable);
        EXPECT_DOUBLE_EQ(Result.Value, C.Value);
        // -0 == 0 holds, so the comparison above can't tell them apart; the sign bit can.
        EXPECT_FALSE(std::signbit(Result.Value) && Result.Value == 0) << "-0 committed";
        // Starts at the empty text and stops before the full one, judged above. Acceptable passes
        // as well as Intermediate: on the way to 2+3*4, 2+3 is already a value.
        for (size_t Length = 0; Length < C.Text.size(); ++Length) {
            const std::u16string_view Prefix = std::u16string_view(C.Text).substr(0, Length);
            EXPECT_NE(EvaluateExpression(Prefix, C.Syntax).State, kInvalid)
                << "refused on the way: " << Printable(Prefix);
        }
    }
}

TEST(Expression, TextsThatAreNoValueAreRefusedOrKeptForCorrecting) {
    struct Case {
        std::u16string Text;
        const TNumberSyntax& Syntax;
        TExpressionState State;
    };
    // Whether more typing can help separates the rows: 1,2 may grow into 1,234, but 1,2345 has one
    // digit too many after the comma for good. The locale decides too: 1 2 is an unfinished group
    // in kFrench and two numbers in a row in kEnglish.
    const Case Cases[] = {
        // Not yet a value, but typing on can make one.
        {u"", kEnglish, kIntermediate},
        {u"  ", kEnglish, kIntermediate},
        {u"-", kEnglish, kIntermediate},
        {u"(", kEnglish, kIntermediate},
        {u"2*", kEnglish, kIntermediate},
        {u"(1+2", kEnglish, kIntermediate},
        {u"3.", kEnglish, kIntermediate},
        {u".", kEnglish, kIntermediate},
        {u"1,2", kEnglish, kIntermediate},
        {u"1,234,56", kEnglish, kIntermediate},
        {u"1.2", kGerman, kIntermediate},
        {u"1 2", kFrench, kIntermediate},
        {u"1 234 5", kFrench, kIntermediate},
        // Complete, but no number.
        {u"1/0", kEnglish, kIntermediate},
        {u"0/0", kEnglish, kIntermediate},
        {u"1/(2-2)", kEnglish, kIntermediate},
        // Nothing typed after them can mend them.
        {u"2**3", kEnglish, kInvalid},
        {u"2**", kEnglish, kInvalid},
        {u")", kEnglish, kInvalid},
        {u"(1+2))", kEnglish, kInvalid},
        {u"()", kEnglish, kInvalid},
        {u"2(3)", kEnglish, kInvalid},
        {u"abc", kEnglish, kInvalid},
        {u"12a", kEnglish, kInvalid},
        {u"1e5", kEnglish, kInvalid},
        {u"2^3", kEnglish, kInvalid},
        {u"1\t2", kEnglish, kInvalid},
        {u"1\u22122", kEnglish, kInvalid},
        {u"1..2", kEnglish, kInvalid},
        {u"3.*2", kEnglish, kInvalid},
        {u"3. ", kEnglish, kInvalid},
        {u"1 2", kEnglish, kInvalid},
        {u",5", kEnglish, kInvalid},
        {u"1,,2", kEnglish, kInvalid},
        {u"1, 234", kEnglish, kInvalid},
        {u"1.5,0", kEnglish, kInvalid},
        {u"1,2345", kEnglish, kInvalid},
        {u"1234,567", kEnglish, kInvalid},
        {u"1,23.4", kEnglish, kInvalid},
        {u"1,23)", kEnglish, kInvalid},
        {u"1.23,4", kGerman, kInvalid},
        {u".5", kGerman, kInvalid},
        {u"1 23 4", kFrench, kInvalid},
        {u"1 2345", kFrench, kInvalid},
        {u"1234 567", kFrench, kInvalid},
        {u"1,5 5", kFrench, kInvalid},
        // Beyond the limits.
        {std::u16string(10000, u'1'), kEnglish, kInvalid},
        {SumOfOnes(kMaxExpressionLength + 2), kEnglish, kInvalid},
        {Nested(kMaxExpressionDepth + 1), kEnglish, kInvalid},
        {std::u16string(kMaxExpressionDepth + 1, u'('), kEnglish, kInvalid},
        {Nested(100), kEnglish, kInvalid},
    };
    for (const Case& C : Cases) {
        const TExpressionResult Result = EvaluateExpression(C.Text, C.Syntax);
        EXPECT_EQ(Result.State, C.State) << Printable(C.Text) << " is " << NameOf(Result.State);
    }
}

// What the validator's use relies on: a refused text stays refused whatever is typed after it,
// so no keystroke at the end is refused on the way to a value; and what it accepts is finite.
TEST(Expression, RandomTextsStayRefusedOnceRefused) {
    const std::u16string Alphabet = u"0123456789.,+-*/()  \u00A0\u202F\u2212a";
    std::mt19937 Random(20240611);
    std::uniform_int_distribution<size_t> Pick(0, Alphabet.size() - 1);
    std::uniform_int_distribution<size_t> Length(1, 16);
    for (const TNumberSyntax& Syntax : {kEnglish, kGerman, kFrench, kSwedish})
        for (int Run = 0; Run < 20000; ++Run) {
            std::u16string Text(Length(Random), u' ');
            for (char16_t& C : Text)
                C = Alphabet[Pick(Random)];
            bool Refused = false;
            for (size_t End = 0; End <= Text.size(); ++End) {
                const std::u16string_view Prefix = std::u16string_view(Text).substr(0, End);
                const TExpressionResult Result = EvaluateExpression(Prefix, Syntax);
                if (Refused) {
                    ASSERT_EQ(Result.State, kInvalid) << "mended: " << Printable(Prefix);
                }
                if (Result.State == kAcceptable) {
                    ASSERT_TRUE(std::isfinite(Result.Value)) << Printable(Prefix);
                }
                // Set after the checks, so in the next turn it speaks of the text one character
                // shorter.
                Refused = Result.State == kInvalid;
            }
        }
}

} // namespace
