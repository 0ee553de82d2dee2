#include "tools/lib/ScriptCompiler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "game/adventure/AdvRecordFormat.h"
#include "platform/text/ShiftJis.h"

namespace {

using platform::text::IsSjisLeadByte;

// Formats up to two integers into a 128-byte buffer; snprintf truncates longer output rather than
// overrunning it.
std::string Printf(const char* format, long long a, long long b = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// ---- Source side -------------------------------------------------------------------------------

struct Token {
    std::string word; // the unquoted part (the whole token, or the prefix before a quote)
    bool quoted = false;
    std::string text; // Shift-JIS bytes of the quoted part
};

// Byte count of the UTF-8 sequence a lead byte starts, or 0 for bytes that cannot start one:
// continuation bytes 0x80-0xBF, the leads 0xC0 and 0xC1, and 0xF5 and above.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Converts the UTF-8 character at `at` to Shift-JIS, appending it; advances `at`.
bool ConvertCharacter(std::string_view line, std::size_t& at, std::string& out, std::string& error) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = Utf8Length(lead);
    if (length == 1) {
        out += static_cast<char>(lead);
        ++at;
        return true;
    }
    // A multibyte sequence is accepted only if it fits in the line and every trailing byte has the
    // 10xxxxxx continuation form; this runs before any conversion, so malformed input gets its own
    // message.
    bool valid = length != 0 && at + length <= line.size();
    for (std::size_t k = 1; valid && k < length; ++k)
        valid = (static_cast<unsigned char>(line[at + k]) & 0xC0) == 0x80;
    if (!valid) {
        error = "text is not UTF-8";
        return false;
    }
    const std::string sjis = platform::text::Utf8ToSjis(line.substr(at, length));
    // An empty conversion result is taken as a character with no Shift-JIS form; the code point is
    // rebuilt only for the message.
    if (sjis.empty()) {
        // The lead keeps its low 7 minus length bits, then each continuation byte adds six: E2 82
        // AC gives 0x2, then 0x82, then 0x20AC.
        std::uint32_t code = lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(line[at + k]) & 0x3F);
        error = Printf("character U+%04llX has no Shift-JIS form", code);
        return false;
    }
    out += sjis;
    at += length;
    return true;
}

// Value of a hexadecimal digit in either case, or -1; ParseNumber also uses it for decimal and
// rejects digits not below the base.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a quoted text starting after its opening quote; `at` ends after the closing quote.
bool ReadQuoted(std::string_view line, std::size_t& at, std::string& out, std::string& error) {
    // Backslash-quote and double backslash give the character, backslash-n a newline byte, and
    // backslash-x with two hex digits one raw byte that skips Shift-JIS conversion, so any byte
    // value can be written; everything else goes through ConvertCharacter.
    while (at < line.size()) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        // A backslash as the last byte of the line is not an escape: ConvertCharacter copies it as
        // ASCII and the loop then ends at the open-quote error.
        if (c == '\\' && at + 1 < line.size()) {
            const char next = line[at + 1];
            if (next == '"' || next == '\\') {
                out += next;
                at += 2;
                continue;
            }
            if (next == 'n') {
                out += '\n';
                at += 2;
                continue;
            }
            if (next == 'x') {
                // Each digit is bounds-checked separately, so a line ending right after the x, or
                // after one digit, fails rather than reading past the end.
                const int high = at + 2 < line.size() ? HexDigit(line[at + 2]) : -1;
                const int low = at + 3 < line.size() ? HexDigit(line[at + 3]) : -1;
                if (high < 0 || low < 0) {
                    error = "\\x needs two hex digits";
                    return false;
                }
                out += static_cast<char>(high * 16 + low);
                at += 4;
                continue;
            }
            // Any other pair is the game's own escape: the backslash stays, the next character is read as usual.
            out += '\\';
            ++at;
            continue;
        }
        if (!ConvertCharacter(line, at, out, error))
            return false;
    }
    // Reached when the line ends without a closing quote; a quoted text cannot span lines because
    // Compile feeds one line at a time.
    error = "open quote";
    return false;
}

// Splits a line at spaces, tabs and carriage returns, so CRLF files work, and stops at a # outside
// quotes. A token is the bare characters before a blank or #; at a quote the rest is read as text
// and the token ends, so text16:"a b" becomes word text16: with quoted text a b. Blank and
// comment-only lines return true with no tokens.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        if (at >= line.size() || line[at] == '#')
            return true;
        Token token;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r' && line[at] != '#') {
            if (line[at] == '"') {
                ++at;
                token.quoted = true;
                if (!ReadQuoted(line, at, token.text, error))
                    return false;
                // A closing quote must be followed by a blank, # or the end of the line, so "a"b
                // is rejected instead of becoming two tokens.
                if (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r' && line[at] != '#') {
                    error = "text must be followed by a blank";
                    return false;
                }
                break;
            }
            // Bare words keep their raw UTF-8 bytes; only LabelName converts them to Shift-JIS.
            token.word += line[at++];
        }
        tokens.push_back(std::move(token));
    }
}

// Accepts an optional sign, then decimal or 0x/0X hexadecimal digits, and rejects an empty digit
// string. Magnitudes above 0xFFFFFFFF fail in either base. Decimal is further held to -2147483648
// through 2147483647, while hexadecimal may reach 0xFFFFFFFF, so unsigned bit patterns can be
// written. For example, -0x10 reads as 16 in base 16 and returns -16.
std::optional<std::int64_t> ParseNumber(const std::string& word) {
    std::size_t at = 0;
    bool negative = false;
    if (at < word.size() && (word[at] == '-' || word[at] == '+'))
        negative = word[at++] == '-';
    int base = 10;
    // The size test needs a character after the 0, so a bare 0 stays decimal and 0x alone falls to
    // the empty-digits check.
    if (word.size() > at + 1 && word[at] == '0' && (word[at + 1] == 'x' || word[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at >= word.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; at < word.size(); ++at) {
        const int digit = HexDigit(word[at]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checked after every digit, so the 64-bit accumulator never overflows.
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 10 && value > (negative ? 0x80000000LL : 0x7FFFFFFFLL))
        return std::nullopt;
    return negative ? -value : value;
}

// Writes the low 32 bits of value little-endian into four bytes the caller has already sized;
// negative values keep their two's-complement bits, so -1 gives FF FF FF FF.
void PutWord(std::vector<unsigned char>& record, std::size_t offset, std::int64_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        record[offset + k] = static_cast<unsigned char>(bits >> (8 * k));
}

// Exclusive upper limit and display name of one index area; what is null for an area without a
// limit.
struct AreaBound {
    int limit;
    const char* what;
};

// AdvArea::None, and any value not listed, gives a null name, which InArea treats as unbounded.
AreaBound BoundOf(AdvArea area) {
    switch (area) {
    case AdvArea::Object:
        return {AdvLimits::kObjects, "object index"};
    case AdvArea::IntVar:
        return {AdvLimits::kIntVars, "int variable"};
    case AdvArea::StringVar:
        return {AdvLimits::kStringVars, "string variable"};
    case AdvArea::Sound:
        return {AdvLimits::kSoundNumbers, "sound number"};
    case AdvArea::None:
        break;
    }
    return {0, nullptr};
}

// True for any value in an unbounded area, otherwise only for 0 <= value < limit; compiling and
// decoding share it, so a record decodes by name only when Compile would accept it back.
bool InArea(AdvArea area, std::int64_t value) {
    const AreaBound bound = BoundOf(area);
    return bound.what == nullptr || (value >= 0 && value < bound.limit);
}

// Parses the tokens of one source line into record bytes. It keeps references to the token vector
// and to the caller's error string, so it must not outlive them. Every failing method stores its
// message there and returns false.
class LineCompiler {
public:
    LineCompiler(const std::vector<Token>& tokens, std::string& error) : mTokens(tokens), mError(error) {}

    // Returns false so checks can read return Fail(...) or ok || Fail(...).
    bool Fail(std::string message) {
        mError = std::move(message);
        return false;
    }

    // Index 0 is the record name, so messages number the arguments from 1.
    bool Number(std::size_t index, std::int64_t& value) {
        const Token& token = mTokens[index];
        if (token.quoted)
            return Fail("argument " + std::to_string(index) + " must be a number, not a text");
        const auto parsed = ParseNumber(token.word);
        if (!parsed)
            return Fail("argument " + std::to_string(index) + " '" + token.word + "' is not a 32-bit number");
        value = *parsed;
        return true;
    }

    bool CheckArea(AdvArea area, std::int64_t value) {
        if (InArea(area, value))
            return true;
        const AreaBound bound = BoundOf(area);
        return Fail(std::string(bound.what) + " " + std::to_string(value) + " out of range 0-" +
                    std::to_string(bound.limit - 1));
    }

    // Requires the number at index to be 1 or more; the message begins with what.
    bool AtLeastOne(std::size_t index, const char* what) {
        std::int64_t value = 0;
        if (!Number(index, value))
            return false;
        return value >= 1 || Fail(std::string(what) + " at least 1 bar, not " + std::to_string(value));
    }

    // `$n` (a variable, literal false) or a number (literal true).
    bool Operand(std::size_t index, std::int64_t& value, bool& literal) {
        const Token& token = mTokens[index];
        // A $ prefix marks a variable index, which must lie in the integer-variable area; the $ is
        // dropped before parsing, so $0x10 is variable 16.
        if (!token.quoted && !token.word.empty() && token.word[0] == '$') {
            const auto parsed = ParseNumber(token.word.substr(1));
            if (!parsed)
                return Fail("'" + token.word + "' is not a variable");
            value = *parsed;
            literal = false;
            return CheckArea(AdvArea::IntVar, value);
        }
        literal = true;
        return Number(index, value);
    }

    bool Text(std::size_t index, std::string& text) {
        const Token& token = mTokens[index];
        // Rejects bare words and tokens whose text follows a prefix word, such as foo"bar".
        if (!token.quoted || !token.word.empty())
            return Fail("argument " + std::to_string(index) + " must be a quoted text");
        // A NUL can only come from a backslash-x00 escape; it is refused because record texts end
        // at their first NUL.
        if (token.text.find('\0') != std::string::npos)
            return Fail("a text cannot hold a NUL byte");
        text = token.text;
        return true;
    }

    // A label: a bare word or a quoted text.
    bool LabelName(std::size_t index, std::string& name) {
        // Bare label words are converted from UTF-8 here, since Tokenize left them raw; a quoted
        // label was already converted in ReadQuoted.
        const Token& token = mTokens[index];
        if (token.quoted)
            return Text(index, name);
        std::size_t at = 0;
        while (at < token.word.size())
            if (!ConvertCharacter(token.word, at, name, mError))
                return false;
        return true;
    }

    bool PutText(std::vector<unsigned char>& record, const AdvField& field, const std::string& text) {
        // A tail field ends the record: the record is cut back to the field's offset, then the
        // text and one NUL are appended, so the record length follows the text.
        if (field.kind == AdvFieldKind::Tail) {
            record.resize(field.offset);
            record.insert(record.end(), text.begin(), text.end());
            record.push_back(0);
            return true;
        }
        // A fixed field must keep one byte for the terminator, which is already there because
        // records start zero-filled; a 16-byte field holds at most 15 text bytes.
        if (text.size() + 1 > field.size)
            return Fail("text of " + std::to_string(text.size()) + " bytes too long for its " +
                        std::to_string(field.size) + "-byte field");
        std::memcpy(record.data() + field.offset, text.data(), text.size());
        return true;
    }

    // Index of a relation in a table whose order must match kRelations in DecodeRecord; -1 when
    // the word is none of them.
    static int Relation(const std::string& word) {
        static const char* const kRelations[] = {">", ">=", "<", "<=", "==", "!="};
        for (int k = 0; k < 6; ++k)
            if (word == kRelations[k])
                return k;
        return -1;
    }

    // Operations are numbered from 1 to match kOperations in DecodeRecord, whose slot 0 is empty;
    // -1 for an unknown word.
    static int Operation(const std::string& word) {
        static const char* const kOperations[] = {"+", "-", "*", "/", "%"};
        for (int k = 0; k < 5; ++k)
            if (word == kOperations[k])
                return k + 1;
        return -1;
    }

    // The exact token count is checked first, so each field can take the token at its position
    // plus one without going out of bounds. Int fields are range-checked against their area, bytes
    // against 0-255, and texts are placed by PutText.
    bool Generic(const AdvRecordLayout& layout, std::vector<unsigned char>& record) {
        if (mTokens.size() != 1u + layout.fieldCount)
            return Fail(std::string(layout.name) + " takes " + std::to_string(layout.fieldCount) + " arguments, not " +
                        std::to_string(mTokens.size() - 1));
        for (std::size_t k = 0; k < layout.fieldCount; ++k) {
            const AdvField& field = layout.fields[k];
            std::int64_t value = 0;
            std::string text;
            switch (field.kind) {
            case AdvFieldKind::Int:
                if (!Number(k + 1, value) || !CheckArea(field.area, value))
                    return false;
                PutWord(record, field.offset, value);
                break;
            case AdvFieldKind::Byte:
                if (!Number(k + 1, value))
                    return false;
                if (value < 0 || value > 255)
                    return Fail("byte argument " + std::to_string(value) + " out of range 0-255");
                record[field.offset] = static_cast<unsigned char>(value);
                break;
            case AdvFieldKind::Text:
            case AdvFieldKind::Tail:
                if (!Text(k + 1, text) || !PutText(record, field, text))
                    return false;
                break;
            }
        }
        return true;
    }

    // Destination at 8, operands at 12 and 16, their literal flags at 20 and 21 (1 for a number, 0
    // for a variable), and the operation number at 24. Calc $1 $2 + 5 stores 1, 2 and 5, flags 0
    // and 1, and operation 1, given both indexes are in range.
    bool Calc(std::vector<unsigned char>& record) {
        std::int64_t dest = 0, a = 0, b = 0;
        bool destLiteral = false, aLiteral = false, bLiteral = false;
        if (mTokens.size() != 5)
            return Fail("Calc takes $DEST A OP B");
        // Operand also accepts a literal, so the destination's flag is tested afterwards to demand
        // a variable.
        if (!Operand(1, dest, destLiteral) || !Operand(2, a, aLiteral) || !Operand(4, b, bLiteral))
            return false;
        if (destLiteral)
            return Fail("Calc stores into a variable ($n)");
        const int operation = mTokens[3].quoted ? -1 : Operation(mTokens[3].word);
        if (operation < 0)
            return Fail("Calc operation must be + - * / or %");
        PutWord(record, 8, dest);
        PutWord(record, 12, a);
        PutWord(record, 16, b);
        record[20] = aLiteral;
        record[21] = bLiteral;
        PutWord(record, 24, operation);
        return true;
    }

    // Destination at 8, source at 12, and the source's literal flag at 16.
    bool Set(std::vector<unsigned char>& record) {
        std::int64_t dest = 0, source = 0;
        bool destLiteral = false, sourceLiteral = false;
        if (mTokens.size() != 3)
            return Fail("Set takes $DEST SOURCE");
        if (!Operand(1, dest, destLiteral) || !Operand(2, source, sourceLiteral))
            return false;
        if (destLiteral)
            return Fail("Set stores into a variable ($n)");
        PutWord(record, 8, dest);
        PutWord(record, 12, source);
        record[16] = sourceLiteral;
        return true;
    }

    // Operands at 8 and 12, their literal flags at 16 and 17, and the relation index 0-5 at 20.
    bool If(std::vector<unsigned char>& record) {
        std::int64_t a = 0, b = 0;
        bool aLiteral = false, bLiteral = false;
        if (mTokens.size() != 4)
            return Fail("If takes A RELATION B");
        if (!Operand(1, a, aLiteral) || !Operand(3, b, bLiteral))
            return false;
        const int relation = mTokens[2].quoted ? -1 : Relation(mTokens[2].word);
        if (relation < 0)
            return Fail("If relation must be > >= < <= == or !=");
        PutWord(record, 8, a);
        PutWord(record, 12, b);
        record[16] = aLiteral;
        record[17] = bLiteral;
        PutWord(record, 20, relation);
        return true;
    }

    // The string variable may be written with or without $ and must lie in the string-variable
    // area. Its number goes to offset 8, the text into the layout's second field, and the relation
    // index to offset 268.
    bool IfString(const AdvRecordLayout& layout, std::vector<unsigned char>& record) {
        if (mTokens.size() != 4)
            return Fail("IfString takes VARIABLE RELATION \"TEXT\"");
        std::int64_t variable = 0;
        std::string text;
        std::string word = mTokens[1].word;
        if (!word.empty() && word[0] == '$')
            word.erase(0, 1);
        // A quoted first argument is rejected even if its prefix word would parse.
        const auto parsed = mTokens[1].quoted ? std::nullopt : ParseNumber(word);
        if (!parsed)
            return Fail("IfString compares a string variable (a number)");
        variable = *parsed;
        if (!CheckArea(AdvArea::StringVar, variable))
            return false;
        const int relation = mTokens[2].quoted ? -1 : Relation(mTokens[2].word);
        if (relation < 0)
            return Fail("IfString relation must be > >= < <= == or !=");
        if (!Text(3, text) || !PutText(record, layout.fields[1], text))
            return false;
        PutWord(record, 8, variable);
        PutWord(record, 268, relation);
        return true;
    }

    // Builds a record for any opcode from typed pieces appended in order after an 8-byte zero
    // header. int:N adds four bytes and byte:N one, text:"..." adds the text and its NUL, and
    // textN:"..." adds the text zero-padded to N bytes. No layout is consulted, so only numbers
    // and text sizes are checked. Raw 5 int:1 byte:2 gives a 13-byte record.
    bool Raw(std::vector<unsigned char>& record, std::int32_t& opcode) {
        if (mTokens.size() < 2)
            return Fail("Raw takes OPCODE and typed arguments");
        std::int64_t value = 0;
        if (!Number(1, value))
            return false;
        opcode = static_cast<std::int32_t>(value);
        record.assign(8, 0);
        for (std::size_t k = 2; k < mTokens.size(); ++k) {
            const Token& token = mTokens[k];
            const std::size_t colon = token.word.find(':');
            // For a quoted token the colon must end the prefix word, as in text8:, so words such
            // as int:5"x" are refused.
            if (colon == std::string::npos || (token.quoted && colon + 1 != token.word.size()))
                return Fail("Raw argument '" + token.word + "' must be int:N, byte:N, textN:\"...\" or text:\"...\"");
            const std::string type = token.word.substr(0, colon);
            if (type == "int" || type == "byte") {
                const auto parsed = token.quoted ? std::nullopt : ParseNumber(token.word.substr(colon + 1));
                if (!parsed)
                    return Fail("Raw argument '" + token.word + "' is not a number");
                if (type == "byte") {
                    if (*parsed < 0 || *parsed > 255)
                        return Fail("byte argument " + std::to_string(*parsed) + " out of range 0-255");
                    record.push_back(static_cast<unsigned char>(*parsed));
                } else {
                    record.resize(record.size() + 4);
                    PutWord(record, record.size() - 4, *parsed);
                }
            } else if (type.rfind("text", 0) == 0 && token.quoted) {
                if (token.text.find('\0') != std::string::npos)
                    return Fail("a text cannot hold a NUL byte");
                // Without a size the piece is exactly the text plus its NUL; with a size of 1 to
                // 65536, the text must leave room for the NUL.
                std::size_t size = token.text.size() + 1;
                if (type.size() > 4) {
                    const auto parsed = ParseNumber(type.substr(4));
                    if (!parsed || *parsed <= 0 || *parsed > 65536)
                        return Fail("Raw argument '" + token.word + "' has a bad field size");
                    size = static_cast<std::size_t>(*parsed);
                    if (token.text.size() + 1 > size)
                        return Fail("text of " + std::to_string(token.text.size()) + " bytes too long for its " +
                                    std::to_string(size) + "-byte field");
                }
                const std::size_t at = record.size();
                record.resize(at + size, 0);
                std::memcpy(record.data() + at, token.text.data(), token.text.size());
            } else {
                return Fail("Raw argument '" + token.word + "' must be int:N, byte:N, textN:\"...\" or text:\"...\"");
            }
        }
        return true;
    }

private:
    const std::vector<Token>& mTokens;
    std::string& mError;
};

// ---- Record side -------------------------------------------------------------------------------

std::string Quote(std::string_view bytes) {
    // Writes bytes as a quoted source text that ReadQuoted turns back into the same bytes.
    // Double-byte characters and single-byte kana are written as UTF-8 only when they survive the
    // round trip through both conversions. Any other byte that is not printable ASCII is written
    // as a backslash-x escape.
    std::string out = "\"";
    char hex[8];
    const auto hexByte = [&](unsigned char b) {
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        out += hex;
    };
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        // A lead byte followed by another byte is handled as a pair. It is kept as UTF-8 only if
        // the conversion differs from the marker sequence tested against and converts back to the
        // same two bytes; either way both bytes are consumed.
        if (IsSjisLeadByte(c) && at + 1 < bytes.size()) {
            const std::string_view pair = bytes.substr(at, 2);
            const std::string utf8 = platform::text::SjisToUtf8(pair);
            if (utf8 != "\xEF\xBF\xBD" && platform::text::Utf8ToSjis(utf8) == pair) {
                out += utf8;
            } else {
                hexByte(c);
                hexByte(static_cast<unsigned char>(bytes[at + 1]));
            }
            ++at;
            continue;
        }
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            // ReadQuoted keeps a lone backslash but treats one before a quote, a backslash, n or x
            // as an escape, so only then is it doubled. At the end of the text the closing quote
            // follows, hence the quote default.
            const char next = at + 1 < bytes.size() ? bytes[at + 1] : '"';
            out += (next == '"' || next == '\\' || next == 'n' || next == 'x') ? "\\\\" : "\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 0x20 && c < 0x7F && c != '#') {
            out += static_cast<char>(c);
        } else if (c == '#') {
            // ReadQuoted does no comment handling, so a # inside quotes needs no escape.
            out += '#'; // inside quotes a # is text
        } else if (c >= 0xA1 && c <= 0xDF) {
            const std::string utf8 = platform::text::SjisToUtf8(bytes.substr(at, 1));
            if (platform::text::Utf8ToSjis(utf8) == bytes.substr(at, 1))
                out += utf8;
            else
                hexByte(c);
        } else {
            hexByte(c);
        }
    }
    return out + "\"";
}

// Names made only of ASCII letters, digits and underscores are written bare; any other name,
// including one with blanks, # or quotes that Tokenize would split, is quoted.
bool IsBareLabel(std::string_view name) {
    if (name.empty())
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Reads four bytes little-endian as a signed 32-bit value; the caller must keep offset + 4 within
// the record.
std::int32_t Word(const unsigned char* record, std::size_t offset) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(record[offset]) | static_cast<std::uint32_t>(record[offset + 1]) << 8 |
        static_cast<std::uint32_t>(record[offset + 2]) << 16 | static_cast<std::uint32_t>(record[offset + 3]) << 24);
}

// Source form of an If, Set or Calc operand: a plain number for a literal, or $ and the variable
// index.
std::string Operand(const unsigned char* record, std::size_t offset, bool literal) {
    return (literal ? "" : "$") + std::to_string(Word(record, offset));
}

// The source line of a record, or nothing when the source form cannot state it exactly.
std::optional<std::string> DecodeRecord(const AdvRecordLayout& layout, const unsigned char* record, std::size_t length,
                                        const std::map<std::string, int>& labels) {
    // A layout with a tail needs at least one byte past the fixed part for its NUL, and any other
    // layout must match its fixed length exactly. Otherwise nothing is returned, so the caller
    // writes a Raw line.
    if (layout.HasTail() ? length < layout.fixedLength + 1u : length != layout.fixedLength)
        return std::nullopt;
    // Marks each byte the source form can state; the 8-byte header is rebuilt by Compile, so it
    // counts as covered.
    std::vector<bool> covered(length, false);
    std::fill(covered.begin(), covered.begin() + 8, true);
    std::vector<std::string> args;
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < layout.fieldCount; ++k) {
        const AdvField& field = layout.fields[k];
        const unsigned char* p = record + field.offset;
        switch (field.kind) {
        case AdvFieldKind::Int:
            // An index outside its area would be rejected by Compile, so the record cannot be
            // written by name.
            if (!InArea(field.area, Word(record, field.offset)))
                return std::nullopt;
            args.push_back(std::to_string(Word(record, field.offset)));
            std::fill(covered.begin() + field.offset, covered.begin() + field.offset + 4, true);
            break;
        case AdvFieldKind::Byte:
            args.push_back(std::to_string(*p));
            covered[field.offset] = true;
            break;
        case AdvFieldKind::Text: {
            // A fixed text must end inside its field. Only the text and its NUL are marked, so any
            // padding after the NUL must be zero at the coverage check.
            const void* nul = std::memchr(p, 0, field.size);
            if (nul == nullptr)
                return std::nullopt;
            const auto textLength = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - p);
            texts.emplace_back(reinterpret_cast<const char*>(p), textLength);
            args.push_back(Quote(texts.back()));
            std::fill(covered.begin() + field.offset, covered.begin() + field.offset + textLength + 1, true);
            break;
        }
        case AdvFieldKind::Tail: {
            const std::size_t size = length - field.offset;
            const void* nul = std::memchr(p, 0, size);
            // The first NUL of a tail must be its last byte, as Compile appends exactly one
            // terminator after a text that cannot hold a NUL.
            if (nul != p + size - 1)
                return std::nullopt;
            texts.emplace_back(reinterpret_cast<const char*>(p), size - 1);
            args.push_back(Quote(texts.back()));
            std::fill(covered.begin() + field.offset, covered.end(), true);
            break;
        }
        }
    }
    // Compile zero-fills each byte no field writes, so any other nonzero byte, such as text
    // padding or unused slots, could not be reproduced and forces a Raw line.
    for (std::size_t k = 0; k < length; ++k)
        if (!covered[k] && record[k] != 0)
            return std::nullopt;

    static const char* const kRelations[] = {">", ">=", "<", "<=", "==", "!="};
    static const char* const kOperations[] = {"", "+", "-", "*", "/", "%"};
    // Mirrors Operand on the source side: a literal may hold any value, while a variable must lie
    // in the integer-variable area.
    const auto variableOk = [&](std::size_t offset, unsigned char literal) {
        return literal == 1 || InArea(AdvArea::IntVar, Word(record, offset));
    };
    std::string line(layout.name);
    // Records with their own syntax are rebuilt from the same fixed offsets the LineCompiler
    // methods write. Flag bytes other than 0 or 1, and operation or relation numbers outside their
    // tables, give a Raw line.
    switch (layout.opcode) {
    case AdvOpcode::Calc: {
        const int operation = Word(record, 24);
        if (record[20] > 1 || record[21] > 1 || operation < 1 || operation > 5 || !variableOk(12, record[20]) ||
            !variableOk(16, record[21]))
            return std::nullopt;
        // args[0], the first field's value, is written after a $ as the destination, since Calc
        // only stores into a variable.
        return line + " $" + args[0] + " " + Operand(record, 12, record[20]) + " " + kOperations[operation] + " " +
               Operand(record, 16, record[21]);
    }
    case AdvOpcode::Set:
        if (record[16] > 1 || !variableOk(12, record[16]))
            return std::nullopt;
        return line + " $" + args[0] + " " + Operand(record, 12, record[16]);
    case AdvOpcode::If: {
        const int relation = Word(record, 20);
        if (record[16] > 1 || record[17] > 1 || relation < 0 || relation > 5 || !variableOk(8, record[16]) ||
            !variableOk(12, record[17]))
            return std::nullopt;
        return line + " " + Operand(record, 8, record[16]) + " " + kRelations[relation] + " " +
               Operand(record, 12, record[17]);
    }
    case AdvOpcode::IfString: {
        const int relation = Word(record, 268);
        if (relation < 0 || relation > 5)
            return std::nullopt;
        // args[0] is the string variable without $ and args[1] the quoted text, both forms
        // IfString accepts.
        return line + " " + args[0] + " " + kRelations[relation] + " " + args[1];
    }
    case AdvOpcode::Label:
    case AdvOpcode::Goto: {
        // A label or jump is written by name only when its text is not empty and names a Label
        // defined exactly once in the stream. Compile would reject an empty name, a second
        // definition, or a jump to an unknown label, so those records go out as Raw.
        const auto found = labels.find(texts[0]);
        if (found == labels.end() || found->second != 1 || texts[0].empty())
            return std::nullopt;
        return line + " " + (IsBareLabel(texts[0]) ? texts[0] : args[0]);
    }
    default:
        break;
    }
    // All other records list their fields in layout order, the order Generic reads them back.
    for (const std::string& arg : args)
        line += " " + arg;
    return line;
}

// Fallback form that reproduces any record: the opcode, then the payload after the header as int
// pieces, then any last one to three bytes as byte pieces. A 13-byte record gives one int and one
// byte. The length word is left out because Compile recomputes it.
std::string RawLine(const unsigned char* record, std::size_t length) {
    std::string line = "Raw " + std::to_string(Word(record, 0));
    std::size_t at = 8;
    for (; at + 4 <= length; at += 4)
        line += " int:" + std::to_string(Word(record, at));
    for (; at < length; ++at)
        line += " byte:" + std::to_string(record[at]);
    return line;
}

} // namespace

// Produces file:line: message, with warning: inserted before the message for warnings.
std::string ScriptDiagnostic::Format() const {
    return file + ":" + std::to_string(line) + ": " + (warning ? "warning: " : "") + message;
}

// Reports problems on every line instead of stopping at the first, appending them after any
// diagnostics already present. On any error the stream is left empty and false is returned; a
// warning alone still returns true.
bool ScriptCompiler::Compile(std::string_view source, const std::string& fileName, std::vector<unsigned char>& stream,
                             std::vector<ScriptDiagnostic>& diagnostics) {
    stream.clear();
    const std::size_t firstDiagnostic = diagnostics.size();
    bool failed = false;
    const auto report = [&](int line, std::string message, bool warning = false) {
        diagnostics.push_back({fileName, line, std::move(message), warning});
        // Warnings never set failed, so they never empty the stream.
        failed = failed || !warning;
    };
    // openIfs stacks the lines of open If and IfString records, and labels maps each name to its
    // defining line. gotos keeps every jump so targets are checked after the last line, which lets
    // a Goto precede its Label.
    std::vector<int> openIfs;
    std::map<std::string, int> labels;
    std::vector<std::pair<std::string, int>> gotos;
    std::int32_t lastOpcode = -1;
    int lastLine = 0;

    int lineNumber = 0;
    std::size_t at = 0;
    while (at < source.size()) {
        ++lineNumber;
        // A final line without a newline is still read, and a trailing newline adds no empty last
        // line.
        std::size_t end = source.find('\n', at);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = source.substr(at, end - at);
        at = end + 1;

        std::vector<Token> tokens;
        std::string error;
        if (!Tokenize(line, tokens, error)) {
            report(lineNumber, error);
            continue;
        }
        if (tokens.empty())
            continue;
        // A token that starts with a quote has an empty word, so it cannot name a record.
        if (tokens[0].quoted) {
            report(lineNumber, "a line starts with a record name");
            continue;
        }
        LineCompiler compiler(tokens, error);
        std::vector<unsigned char> record;
        std::int32_t opcode = 0;
        bool ok = false;
        const std::string& name = tokens[0].word;
        // Raw is matched without regard to case; setting bit 0x20 lowers the ASCII letters, and no
        // other byte maps onto r, a or w.
        if (name.size() == 3 && (name[0] | 0x20) == 'r' && (name[1] | 0x20) == 'a' && (name[2] | 0x20) == 'w') {
            ok = compiler.Raw(record, opcode);
        } else if (const AdvRecordLayout* layout = FindAdvRecordLayout(std::string_view(name))) {
            opcode = static_cast<std::int32_t>(layout->opcode);
            // Layout records start as fixedLength zero bytes, header included, which is what
            // DecodeRecord's coverage check expects.
            record.assign(layout->fixedLength, 0);
            switch (layout->opcode) {
            case AdvOpcode::Calc:
                ok = compiler.Calc(record);
                break;
            case AdvOpcode::Set:
                ok = compiler.Set(record);
                break;
            case AdvOpcode::If:
                ok = compiler.If(record);
                break;
            case AdvOpcode::IfString:
                ok = compiler.IfString(*layout, record);
                break;
            case AdvOpcode::Label:
            case AdvOpcode::Goto: {
                std::string label;
                // Label and Goto take exactly one name, bare or quoted, and it must not be empty.
                ok = tokens.size() == 2 ? compiler.LabelName(1, label)
                                        : compiler.Fail(std::string(layout->name) + " takes one label name");
                if (ok && label.empty())
                    ok = compiler.Fail("a label name cannot be empty");
                if (ok) {
                    compiler.PutText(record, layout->fields[0], label);
                    if (layout->opcode == AdvOpcode::Goto) {
                        gotos.emplace_back(label, lineNumber);
                    } else if (const auto found = labels.find(label); found != labels.end()) {
                        ok = compiler.Fail("label '" + label + "' given twice (first on line " +
                                           std::to_string(found->second) + ")");
                    } else {
                        labels.emplace(label, lineNumber);
                    }
                }
                break;
            }
            case AdvOpcode::ChoiceWait:
                // A wait for no bar would never end.
                ok = compiler.Generic(*layout, record) && compiler.AtLeastOne(1, "ChoiceWait shows");
                break;
            default:
                ok = compiler.Generic(*layout, record);
                break;
            }
        } else {
            report(lineNumber, "unknown record '" + name + "'");
            continue;
        }
        if (!ok) {
            report(lineNumber, error);
            continue;
        }
        // If and IfString open a block and EndIf closes the innermost one; an unmatched EndIf is
        // reported and its record left out of the stream.
        if (opcode == static_cast<std::int32_t>(AdvOpcode::If) ||
            opcode == static_cast<std::int32_t>(AdvOpcode::IfString))
            openIfs.push_back(lineNumber);
        if (opcode == static_cast<std::int32_t>(AdvOpcode::EndIf)) {
            if (openIfs.empty()) {
                report(lineNumber, "EndIf without If");
                continue;
            }
            openIfs.pop_back();
        }
        // The header is written last because Raw pieces and tail texts change the record size; the
        // length word counts the whole record, header included.
        PutWord(record, 0, opcode);
        PutWord(record, 4, static_cast<std::int64_t>(record.size()));
        stream.insert(stream.end(), record.begin(), record.end());
        lastOpcode = opcode;
        lastLine = lineNumber;
    }
    // Any If still on the stack never met an EndIf.
    for (const int line : openIfs)
        report(line, "If without EndIf");
    for (const auto& [label, line] : gotos)
        if (labels.find(label) == labels.end())
            report(line, "Goto to label '" + label + "' which no Label defines");
    if (!failed && lastOpcode != static_cast<std::int32_t>(AdvOpcode::End))
        report(lastLine == 0 ? 1 : lastLine, "the script does not end with End", true);
    // Only diagnostics added by this call are sorted; the stable sort keeps same-line messages in
    // the order found and moves the end-of-file checks beside their lines.
    std::stable_sort(diagnostics.begin() + static_cast<std::ptrdiff_t>(firstDiagnostic), diagnostics.end(),
                     [](const ScriptDiagnostic& a, const ScriptDiagnostic& b) { return a.line < b.line; });
    if (failed)
        stream.clear();
    return !failed;
}

// The first pass only splits the stream and checks lengths, so a malformed stream fails before any
// source is built. After that each record yields exactly one line, so the result is true.
bool ScriptCompiler::Decompile(const std::vector<unsigned char>& stream, std::string& source, std::string& error) {
    source.clear();
    std::vector<std::pair<std::size_t, std::size_t>> records;
    for (std::size_t at = 0; at < stream.size();) {
        if (stream.size() - at < 8) {
            error = "record at byte " + std::to_string(at) + " is shorter than 8 bytes";
            return false;
        }
        // The length word is read unsigned and must cover the 8-byte header and stay inside the
        // stream; a zero length would otherwise never advance at.
        const auto length = static_cast<std::uint32_t>(Word(stream.data() + at, 4));
        if (length < 8 || length > stream.size() - at) {
            error = "record at byte " + std::to_string(at) + " has a bad length " + std::to_string(length);
            return false;
        }
        records.emplace_back(at, length);
        at += length;
    }
    // Labels defined exactly once can be written by name; others go out as Raw with their jumps.
    std::map<std::string, int> labels;
    for (const auto& [at, length] : records) {
        const unsigned char* record = stream.data() + at;
        // A Label counts when the first NUL of its payload is the last byte, and its name is the
        // bytes before it. A count above 1 keeps every copy of that label, and every jump to it,
        // out of named form.
        if (Word(record, 0) == static_cast<std::int32_t>(AdvOpcode::Label) && length > 8 && record[length - 1] == 0 &&
            std::memchr(record + 8, 0, length - 8) == record + length - 1)
            ++labels[std::string(reinterpret_cast<const char*>(record + 8), length - 9)];
    }
    for (const auto& [at, length] : records) {
        const unsigned char* record = stream.data() + at;
        const AdvRecordLayout* layout = FindAdvRecordLayout(Word(record, 0));
        std::optional<std::string> line;
        if (layout != nullptr)
            line = DecodeRecord(*layout, record, length, labels);
        // Records with no known layout, or that DecodeRecord cannot state exactly, go out as Raw
        // lines.
        source += line ? *line : RawLine(record, length);
        source += '\n';
    }
    return true;
}
