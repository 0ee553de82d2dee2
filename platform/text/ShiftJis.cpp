#include "platform/text/ShiftJis.h"

#include <cerrno>
#include <iconv.h>

namespace platform::text {
namespace {

// One conversion descriptor per direction and thread: iconv descriptors keep state and are not shared.
class Converter {
public:
    Converter(const char* to, const char* from) : mHandle(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid())
            iconv_close(mHandle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return mHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in as possible, appending to out; returns false on a bad sequence (in then
    // points at it) and true when all input is used.
    bool Run(const char*& in, std::size_t& inLeft, std::string& out) {
        char buffer[1024];
        while (inLeft > 0) {
            char* inPtr = const_cast<char*>(in);
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(mHandle, &inPtr, &inLeft, &outPtr, &outLeft);
            const int error = errno;
            in = inPtr;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result != static_cast<std::size_t>(-1))
                continue;
            if (error == E2BIG)
                continue;
            iconv(mHandle, nullptr, nullptr, nullptr, nullptr);
            return false;
        }
        return true;
    }

private:
    iconv_t mHandle;
};

Converter& SjisToUtf8Converter() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& Utf8ToSjisConverter() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

// Length of the UTF-8 sequence starting at in (1 for a byte that starts none).
std::size_t Utf8SequenceLength(const unsigned char* in, std::size_t left) {
    const unsigned char lead = in[0];
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length > left)
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((in[i] & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    Converter& converter = SjisToUtf8Converter();
    const char* in = sjis.data();
    std::size_t left = sjis.size();
    if (!converter.Valid()) {
        // Without the code page only ASCII can be trusted.
        for (char c : sjis)
            out += (static_cast<unsigned char>(c) < 0x80) ? std::string(1, c) : std::string("\xEF\xBF\xBD");
        return out;
    }
    while (!converter.Run(in, left, out)) {
        // A bad or cut-off sequence: mark it and go on with the next byte.
        out += "\xEF\xBF\xBD";
        ++in;
        --left;
    }
    return out;
}

std::string Utf8ToSjis(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Converter& converter = Utf8ToSjisConverter();
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    if (!converter.Valid()) {
        for (char c : utf8) {
            if (static_cast<unsigned char>(c) < 0x80)
                out += c;
        }
        return out;
    }
    while (!converter.Run(in, left, out)) {
        // Unconvertible character or invalid bytes: drop the whole sequence, never part of one.
        const std::size_t skip = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(in), left);
        in += skip;
        left -= skip;
    }
    return out;
}

} // namespace platform::text
