/*
 * Splits the text of a data file into records. Parse copies the text up to its first 0 byte and
 * scans it byte by byte into words. finishWord turns each word into either a new key or a value of
 * the current record. NextRecord and FindRecord then read the vector that Parse filled, and Load
 * and Parse both clear it first.
 */
#include "engine/data/TovDataFileParser.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"

namespace {

bool IsSeparator(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ',';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

TovDataFileValue TovDataFileParser::ParseValue(const std::string& word) {
    // Only a leading digit or "-" makes a number, so "+5" and ".5" stay text, while a lone "-"
    // goes to strtoll and reads as 0.
    if (word.empty() || !((word[0] >= '0' && word[0] <= '9') || word[0] == '-'))
        return TovDataFileValue::MakeText(word);
    if (word.size() >= 2 && word[0] == '0' && word[1] == 'x') {
        // Every hexadecimal digit counts wherever it stands; other characters are skipped.
        // The value wraps at 32 bits, so "0xFFFFFFFF" is -1.
        std::uint32_t number = 0;
        // The loop starts at the leading "0", which adds nothing, and "x" is skipped, so "0x1G2"
        // gives 0x12 = 18.
        for (const char c : word) {
            const int digit = HexDigit(c);
            if (digit >= 0)
                number = (number << 4) | static_cast<std::uint32_t>(digit);
        }
        return TovDataFileValue::MakeNumber(static_cast<int>(number));
    }
    // The C library's decimal reading; a value past the int range is held at its limit.
    errno = 0;
    // strtoll stops at the first non-digit, so "12ab" reads as 12.
    const long long number = std::strtoll(word.c_str(), nullptr, 10);
    if (number > INT_MAX)
        return TovDataFileValue::MakeNumber(INT_MAX);
    if (number < INT_MIN)
        return TovDataFileValue::MakeNumber(INT_MIN);
    return TovDataFileValue::MakeNumber(static_cast<int>(number));
}

int TovDataFileParser::Load(const char* fileName) {
    Clear();
    TovFileRead reader;
    if (reader.Load(fileName) != TovFileRead::kOk)
        return kCannotRead;
    Parse(reinterpret_cast<const char*>(reader.GetData()), reader.GetSize());
    return kOk;
}

void TovDataFileParser::Parse(const char* text, std::size_t size) {
    Clear();
    std::string buffer;
    if (text != nullptr) {
        const void* zero = std::memchr(text, 0, size);
        buffer.assign(text, zero != nullptr ? static_cast<const char*>(zero) - text : size);
    }
    buffer += "\r\n"; // the last line always ends
    const std::size_t end = buffer.size();

    // current always exists and is pushed only when the next key arrives or at the end, so an
    // empty text, or one with no "#" word, still yields one record with an empty key.
    auto current = std::make_unique<TovDataFileRecord>();
    std::string word;
    int lines = 0;

    auto finishWord = [&]() {
        if (word.empty())
            return;
        if (word[0] == '#') {
            if (!current->GetKey().empty()) {
                // lines is never reset, so this counts line ends from the start of the text up to
                // the closing key, not within the record.
                current->SetLineCount(lines);
                mRecords.push_back(std::move(current));
                current = std::make_unique<TovDataFileRecord>();
            }
            current->SetKey(word);
        } else if (!current->GetKey().empty()) {
            current->AddValue(ParseValue(word)); // words before the first key are dropped
        }
        word.clear();
    };

    std::size_t i = 0;
    while (i < end) {
        const auto c = static_cast<unsigned char>(buffer[i]);
        if (c == ';') {
            finishWord();
            // The skip stops on the LF without consuming it, so a comment line still adds to
            // lines.
            while (i < end && buffer[i] != '\n')
                ++i;
            continue; // the LF is handled as a separator
        }
        if (IsSeparator(c)) {
            finishWord();
            if (c == '\n')
                ++lines;
            ++i;
            continue;
        }
        // A lead byte takes the next byte with it even when that byte is a separator or ";".
        if (TovFileName::IsShiftJisLead(c) && i + 1 < end) {
            word.push_back(buffer[i]);
            word.push_back(buffer[i + 1]);
            i += 2;
            continue;
        }
        word.push_back(buffer[i]);
        ++i;
    }
    finishWord();
    mRecords.push_back(std::move(current)); // the end of the text closes the last record
    mCursor = 0;
}

TovDataFileRecord* TovDataFileParser::NextRecord() {
    if (mCursor >= mRecords.size())
        return nullptr;
    return mRecords[mCursor++].get();
}

// Keys keep their "#", so the search key must include it; this is a linear scan that returns the
// first of any duplicate keys.
TovDataFileRecord* TovDataFileParser::FindRecord(const std::string& key) const {
    for (const auto& record : mRecords) {
        if (record->GetKey() == key)
            return record.get();
    }
    return nullptr;
}

void TovDataFileParser::Clear() {
    mRecords.clear();
    mCursor = 0;
}
