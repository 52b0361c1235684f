// SPDX-License-Identifier: MIT
#pragma once

// Basic services of the component library: strings, exceptions and number formatting.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Text the program shows: UTF-8.
using String = std::string;

// An 8-bit string in the Windows-1251 code page, as the control and the form hold their texts.
class AnsiString {
public:
    AnsiString() = default;
    // Takes bytes that are already Windows-1251.
    static AnsiString FromBytes(std::string Bytes);
    // Encodes UTF-8 text; characters outside the code page become '?'.
    static AnsiString FromUtf8(const String& Text);

    const std::string& Bytes() const { return FBytes; }
    const char* c_str() const { return FBytes.c_str(); }
    int Length() const { return static_cast<int>(FBytes.size()); }
    String ToUtf8() const;
    operator String() const { return ToUtf8(); }
    bool operator==(const AnsiString&) const = default;

private:
    std::string FBytes;
};

// Appends the UTF-8 encoding of one Unicode code point.
void AppendUtf8(String& Out, char32_t C);
// Decodes the UTF-8 sequence at Pos and moves Pos past it. Malformed input (a stray or cut
// sequence, an overlong form, a surrogate, a value beyond U+10FFFF) yields U+FFFD and moves one
// byte, so every result is a Unicode scalar value.
char32_t NextUtf8(std::string_view Text, size_t& Pos);
// The Unicode code point of one Windows-1251 byte; the one unassigned byte yields U+FFFD.
char32_t Cp1251ToUnicode(unsigned char Byte);

// One argument of Format: a string or an integer.
using TVarRec = std::variant<String, int64_t>;

// Formats with %s and %d directives (and %% for a percent sign).
String Format(const String& Fmt, std::initializer_list<TVarRec> Args);

String IntToStr(int64_t Value);

// The base class of every exception the component library and the program raise.
class Exception : public std::exception {
public:
    explicit Exception(String Msg) : FMessage(std::move(Msg)) {}
    Exception(const String& Fmt, std::initializer_list<TVarRec> Args)
        : FMessage(Format(Fmt, Args)) {}

    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    String FMessage;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
