/*
 * Reads PNG files into plain 8-bit BGR or BGRA rows and writes BGRA rows out. Reading uses
 * libpng's low-level API: after a signature check, ReadPngRows sets transforms so that every
 * colour type ends as 8-bit BGR or BGRA. Errors arrive through a long jump back to its setjmp,
 * with the message saved in ReadState. Writing uses the simplified png_image API.
 */
#include "tools/lib/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

// The simplified API needs a zeroed struct with its version set.
png_image EmptyImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// libpng reports errors through a long jump; the message is kept for the caller.
struct ReadState {
    std::string message;
};

// Must not return to libpng; the jump lands at the setjmp in ReadPngRows, which then returns
// false.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    static_cast<ReadState*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The stored values, unchanged: palettes and small grey depths widen to 8-bit channels, 16-bit
// channels scale exactly to 8 bits (v * 255 / 65535, rounded) and any gamma chunk is ignored, because
// the game's pictures are stored values, not light.
bool ReadPngRows(png_structp png, png_infop info, std::FILE* file, PngPicture& picture,
                 std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const png_byte colourType = png_get_color_type(png, info);
    // A tRNS chunk counts as alpha because png_set_expand turns it into an alpha channel.
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // With interlace handling on, png_read_image delivers whole, de-interlaced rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    picture.width = png_get_image_width(png, info);
    picture.height = png_get_image_height(png, info);
    picture.alpha = alpha;
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    const std::size_t expected = static_cast<std::size_t>(picture.width) * (alpha ? 4 : 3);
    // Checks the conversion: a 10-pixel row must be 30 bytes, or 40 with alpha.
    if (rowBytes != expected || png_get_bit_depth(png, info) != 8)
        png_error(png, "unexpected layout after conversion");
    picture.pixels.resize(rowBytes * picture.height);
    rows.resize(picture.height);
    for (unsigned y = 0; y < picture.height; ++y)
        rows[y] = picture.pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

bool ReadPng(const std::string& path, PngPicture& picture, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "not a readable PNG (cannot open)";
        return false;
    }
    unsigned char signature[8] = {};
    // Files that are too short or carry the wrong signature fail here, before libpng sees them,
    // with a message of their own.
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0) {
        std::fclose(file);
        error = "not a readable PNG (no PNG signature)";
        return false;
    }
    // png_read_info reads the signature itself, so the file goes back to its start.
    std::rewind(file);
    ReadState state;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(file);
        error = "out of memory";
        return false;
    }
    // Objects the long jump could skip live here, outside the reading frame.
    std::vector<png_bytep> rows;
    const bool ok = ReadPngRows(png, info, file, picture, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    if (!ok) {
        // A failed read leaves no partial picture behind.
        picture = PngPicture();
        error = std::string("damaged PNG (") + (state.message.empty() ? "cannot read" : state.message) + ")";
        return false;
    }
    return true;
}

bool WritePngBgra(const std::string& path, unsigned width, unsigned height, const unsigned char* bgra,
                  std::string& error) {
    png_image image = EmptyImage();
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    // A row stride of 0 means rows of width * 4 bytes with no gap between them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bgra, 0, nullptr)) {
        error = std::string("cannot write (") + image.message + ")";
        return false;
    }
    return true;
}
