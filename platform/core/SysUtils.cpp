// SPDX-License-Identifier: MIT
#include "platform/core/SysUtils.h"

#include <array>
#include <charconv>

namespace {

// Unicode code points of the Windows-1251 bytes 0x80..0xFF (0 marks an unassigned byte).
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я in order.
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F};

} // namespace

// The lead byte gives the length and the top bits, and each continuation byte adds six more: E2 82
// AC gives 0x2, then 0x82, then 0x20AC, and Pos moves by 3. Pos must be below Text.size() on
// entry, since the lead byte is read without a check.
char32_t NextUtf8(std::string_view Text, size_t& Pos) {
    const auto Byte = [&](size_t I) {
        return static_cast<unsigned char>(Text[I]);
    };
    const unsigned char Lead = Byte(Pos);
    int Extra = 0;
    char32_t C = 0;
    if (Lead < 0x80) {
        ++Pos;
        return Lead;
    } else if ((Lead & 0xE0) == 0xC0) {
        Extra = 1;
        C = Lead & 0x1F;
    } else if ((Lead & 0xF0) == 0xE0) {
        Extra = 2;
        C = Lead & 0x0F;
    } else if ((Lead & 0xF8) == 0xF0) {
        Extra = 3;
        C = Lead & 0x07;
    } else {
        ++Pos;
        return 0xFFFD;
    }
    // Pos + Extra is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text stops here, before the loop could read past it.
    if (Pos + Extra >= Text.size()) {
        ++Pos;
        return 0xFFFD;
    }
    for (int I = 1; I <= Extra; ++I) {
        // Moving one byte only keeps a character that interrupts a sequence: E2 41 42 yields
        // U+FFFD, then 'A', then 'B'.
        if ((Byte(Pos + I) & 0xC0) != 0x80) {
            ++Pos;
            return 0xFFFD;
        }
        C = (C << 6) | (Byte(Pos + I) & 0x3F);
    }
    // The least value each length encodes.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused as overlong.
    if (C < kLeast[Extra] || (C >= 0xD800 && C <= 0xDFFF) || C > 0x10FFFF) {
        ++Pos;
        return 0xFFFD;
    }
    Pos += Extra + 1;
    return C;
}

char32_t Cp1251ToUnicode(unsigned char Byte) {
    if (Byte < 0x80)
        return Byte;
    // The table starts at byte 0x80: 0xC0 reads entry 64, which is 0x0410.
    const char16_t C = kCp1251High[Byte - 0x80];
    return C != 0 ? C : 0xFFFD;
}

// Picks the shortest form by range and does not check C, so callers pass scalar values, as
// NextUtf8 and Cp1251ToUnicode return them. For 0x0416 the two bytes are 0xC0 | 0x10 and 0x80 |
// 0x16, that is D0 96.
void AppendUtf8(String& Out, char32_t C) {
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

AnsiString AnsiString::FromBytes(std::string Bytes) {
    AnsiString Result;
    Result.FBytes = std::move(Bytes);
    return Result;
}

AnsiString AnsiString::FromUtf8(const String& Text) {
    AnsiString Result;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        // Malformed input arrives as U+FFFD, which the table lacks, so each bad byte becomes one
        // '?'.
        const char32_t C = NextUtf8(Text, Pos);
        char Out = '?';
        if (C < 0x80) {
            Out = static_cast<char>(C);
        } else {
            // A linear search from code point back to byte: 0x20AC is entry 8, so it becomes byte
            // 0x88.
            for (size_t I = 0; I < kCp1251High.size(); ++I) {
                if (kCp1251High[I] != 0 && kCp1251High[I] == C) {
                    Out = static_cast<char>(0x80 + I);
                    break;
                }
            }
        }
        Result.FBytes += Out;
    }
    return Result;
}

String AnsiString::ToUtf8() const {
    String Out;
    // Two bytes a character suit Cyrillic letters; the string grows by itself where characters
    // such as 0x20AC take three.
    Out.reserve(FBytes.size() * 2);
    for (const char Ch : FBytes) {
        const auto B = static_cast<unsigned char>(Ch);
        if (B < 0x80)
            Out += Ch;
        else
            AppendUtf8(Out, Cp1251ToUnicode(B));
    }
    return Out;
}

String Format(const String& Fmt, std::initializer_list<TVarRec> Args) {
    String Out;
    auto Next = Args.begin();
    for (size_t I = 0; I < Fmt.size(); ++I) {
        // A percent sign that ends the text has no directive and is copied as it stands.
        if (Fmt[I] != '%' || I + 1 >= Fmt.size()) {
            Out += Fmt[I];
            continue;
        }
        const char Directive = Fmt[++I];
        if (Directive == '%') {
            Out += '%';
            continue;
        }
        // Too few arguments raise an error, while surplus ones are ignored. The message goes
        // through the constructor that takes finished text, so the directives in Fmt are not
        // expanded again.
        if (Next == Args.end())
            throw EConvertError("Format '" + Fmt + "' invalid or incompatible with argument");
        const TVarRec& Arg = *Next++;
        if (Directive == 's' && std::holds_alternative<String>(Arg)) {
            Out += std::get<String>(Arg);
        } else if (Directive == 'd' && std::holds_alternative<int64_t>(Arg)) {
            Out += IntToStr(std::get<int64_t>(Arg));
        } else {
            // Reached for an unknown directive and for an argument of the wrong type, such as an
            // integer for %s.
            throw EConvertError("Format '" + Fmt + "' invalid or incompatible with argument");
        }
    }
    return Out;
}

String IntToStr(int64_t Value) {
    // The longest value, the least int64_t, takes 20 characters with its sign, so to_chars cannot
    // run out of room. It writes no terminator, so the end comes from Res.ptr.
    char Buffer[24];
    const auto Res = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return String(Buffer, Res.ptr);
}
