// dgfconv run as a program: PNG to DGF and back with the same pixels, and clean failures.
#include "tests/support/ToolRun.h"

#include "engine/graphics/TovDGFReader.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/HostFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Uses libpng's simplified interface, which needs the struct zeroed and its version set; a row
// stride of 0 makes libpng take tightly packed rows from width and format, so `pixels` must hold
// exactly w*h pixels in `format`'s channel order.
bool WritePng(const fs::path& path, std::uint32_t format, std::uint32_t w, std::uint32_t h,
              const std::vector<std::uint8_t>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = format;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// Returns an empty vector on any read failure, leaving `w` and `h` unchanged; on success the image
// is 4 bytes per pixel, B, G, R, A, whatever the file stored.
std::vector<std::uint8_t> ReadPngBgra(const fs::path& path, std::uint32_t& w, std::uint32_t& h) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // The format has to be set between begin and finish, and before PNG_IMAGE_SIZE, since the
    // buffer size depends on it.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> out(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr))
        return {};
    w = image.width;
    h = image.height;
    return out;
}

// Writes stored values as they stand with libpng's classic interface: any bit depth, an optional
// gamma chunk.
bool WriteRawPng(const fs::path& path, int colourType, int bitDepth, std::uint32_t w, std::uint32_t h,
                 const std::vector<std::uint8_t>& rowBytes, double gamma) {
    // The stream stays open across the libpng calls and is closed only after the write struct is
    // destroyed.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng jumps back here on any error, so `ok` stays false and the cleanup below still runs.
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, w, h, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (gamma > 0)
            png_set_gAMA(png, info, gamma);
        png_write_info(png, info);
        // Each row's length comes from dividing the bytes evenly by the height: two 16-bit RGBA
        // pixels in one row give 16 / 1 = 16 bytes.
        const std::size_t stride = rowBytes.size() / h;
        for (std::uint32_t y = 0; y < h; ++y)
            png_write_row(png, const_cast<png_bytep>(rowBytes.data() + y * stride));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

// `result` is the reader's Decode code, 0 meaning success; the other fields stay zero and `pixels`
// empty unless it is 0.
struct Decoded {
    int result;
    std::uint32_t width, height, bits;
    std::vector<std::uint8_t> pixels;
};

Decoded Decode(const fs::path& path) {
    std::vector<unsigned char> bytes;
    ReadHostFile(path.string(), bytes);
    TovDGFReader reader;
    // On success the first width*height*(bits/8) bytes are copied, e.g. 3 x 2 x 4 = 24 for a
    // 32-bit picture; an 8-bit picture gives one index byte per pixel and no palette.
    Decoded d{reader.Decode(bytes.data(), bytes.size()), 0, 0, 0, {}};
    if (d.result == 0) {
        d.width = reader.Width();
        d.height = reader.Height();
        d.bits = reader.BitsPerPixel();
        d.pixels.assign(reader.Pixels(), reader.Pixels() + std::size_t(d.width) * d.height * (d.bits / 8));
    }
    return d;
}

class Dgfconv : public ToolRun {
protected:
    // Both directions use the same call, input then output, and only the exit code is kept.
    int RunTool(const std::string& in, const std::string& out) const { return Run("dgfconv", {in, out}).exitCode; }
};

TEST_F(Dgfconv, RgbaAndRgbPngsBecomeThirtyTwoAndTwentyFourBitPictures) {
    // A 3 x 2 picture, four bytes per pixel, 24 bytes in all.
    const std::vector<std::uint8_t> rgba = {255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 0,
                                            10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
    ASSERT_TRUE(WritePng(Path("a.png"), PNG_FORMAT_RGBA, 3, 2, rgba));
    ASSERT_EQ(RunTool(Path("a.png"), Path("a.dgf")), 0);
    Decoded a = Decode(Path("a.dgf"));
    ASSERT_EQ(a.result, 0);
    EXPECT_EQ(a.bits, 32u);
    EXPECT_EQ(a.width, 3u);
    // B, G, R, A of each RGBA pixel.
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        expected.insert(expected.end(), {rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]});
    EXPECT_EQ(a.pixels, expected);

    const std::vector<std::uint8_t> rgb = {9, 8, 7, 6, 5, 4};
    ASSERT_TRUE(WritePng(Path("b.png"), PNG_FORMAT_RGB, 2, 1, rgb));
    ASSERT_EQ(RunTool(Path("b.png"), Path("b.dgf")), 0);
    Decoded b = Decode(Path("b.dgf"));
    ASSERT_EQ(b.result, 0);
    EXPECT_EQ(b.bits, 24u);
    // Only R and B trade places and no alpha is added: 9, 8, 7 becomes 7, 8, 9.
    EXPECT_EQ(b.pixels, (std::vector<std::uint8_t>{7, 8, 9, 4, 5, 6}));

    const std::vector<std::uint8_t> grey = {0, 200};
    // Grey has no alpha, so it also gives 24 bits, each value repeated in B, G and R.
    ASSERT_TRUE(WritePng(Path("g.png"), PNG_FORMAT_GRAY, 2, 1, grey));
    ASSERT_EQ(RunTool(Path("g.png"), Path("g.dgf")), 0);
    Decoded g = Decode(Path("g.dgf"));
    ASSERT_EQ(g.result, 0);
    EXPECT_EQ(g.bits, 24u);
    EXPECT_EQ(g.pixels, (std::vector<std::uint8_t>{0, 0, 0, 200, 200, 200}));
}

// Stored values are kept: 16-bit channels scale to 8 bits exactly and a gamma chunk changes nothing.
TEST_F(Dgfconv, SixteenBitAndGammaPngsKeepTheirStoredValues) {
    // Two RGBA pixels of 16-bit big-endian channels.
    const std::vector<std::uint8_t> wide = {0x80, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                                            0x12, 0x34, 0x12, 0xAB, 0x00, 0x80, 0x80, 0x00};
    // A gamma of 0 writes no gAMA chunk, so this picture tests the bit depth alone.
    ASSERT_TRUE(WriteRawPng(Path("w.png"), PNG_COLOR_TYPE_RGBA, 16, 2, 1, wide, 0));
    ASSERT_EQ(RunTool(Path("w.png"), Path("w.dgf")), 0);
    Decoded w = Decode(Path("w.dgf"));
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.bits, 32u);
    // B, G, R, A: 0x8000 -> 0x80, 0xFFFF -> 0xFF, 0x1234 -> 0x12, 0x12AB -> 0x13, 0x0080 -> 0x00.
    EXPECT_EQ(w.pixels, (std::vector<std::uint8_t>{0x00, 0xFF, 0x80, 0xFF, 0x00, 0x13, 0x12, 0x80}));

    // A 16-bit grey picture without alpha becomes 24-bit.
    const std::vector<std::uint8_t> grey = {0x80, 0x00, 0x40, 0x00};
    ASSERT_TRUE(WriteRawPng(Path("g16.png"), PNG_COLOR_TYPE_GRAY, 16, 2, 1, grey, 0));
    ASSERT_EQ(RunTool(Path("g16.png"), Path("g16.dgf")), 0);
    Decoded g = Decode(Path("g16.dgf"));
    ASSERT_EQ(g.result, 0);
    EXPECT_EQ(g.bits, 24u);
    EXPECT_EQ(g.pixels, (std::vector<std::uint8_t>{0x80, 0x80, 0x80, 0x40, 0x40, 0x40}));

    // 8-bit RGB with a gamma of 1.0 (linear) stored: the values stand as written.
    const std::vector<std::uint8_t> rgb = {0x80, 0x40, 0x10, 0xC8, 0x01, 0xFE};
    ASSERT_TRUE(WriteRawPng(Path("gamma.png"), PNG_COLOR_TYPE_RGB, 8, 2, 1, rgb, 1.0));
    ASSERT_EQ(RunTool(Path("gamma.png"), Path("gamma.dgf")), 0);
    Decoded l = Decode(Path("gamma.dgf"));
    ASSERT_EQ(l.result, 0);
    EXPECT_EQ(l.bits, 24u);
    // R and B swap exactly as in the plain 8-bit case: 0x80, 0x40, 0x10 becomes 0x10, 0x40, 0x80.
    EXPECT_EQ(l.pixels, (std::vector<std::uint8_t>{0x10, 0x40, 0x80, 0xFE, 0x01, 0xC8}));
}

TEST_F(Dgfconv, EveryDgfDepthBecomesAnRgbaPngWithTheSamePixels) {
    struct Case {
        std::uint32_t bits;
        std::vector<std::uint8_t> palette, pixels;
        std::vector<std::uint8_t> bgra; // expected
    };
    // A 256-entry palette of four bytes each, all zero except entries 3 and 9, which the 8-bit
    // pixels point at.
    std::vector<std::uint8_t> palette(1024, 0);
    const std::uint8_t e3[4] = {11, 22, 33, 0}, e9[4] = {44, 55, 66, 255};
    std::memcpy(&palette[3 * 4], e3, 4);
    std::memcpy(&palette[9 * 4], e9, 4);
    const Case cases[] = {
        {8, palette, {3, 9}, {11, 22, 33, 0, 44, 55, 66, 255}},
        {24, {}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
        {32, {}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        DgfImage img{2, 1, c.bits, c.palette, c.pixels};
        ASSERT_TRUE(SaveDgf(Path("in.dgf"), img));
        ASSERT_EQ(RunTool(Path("in.dgf"), Path("out.png")), 0);
        std::uint32_t w = 0, h = 0;
        const auto bgra = ReadPngBgra(Path("out.png"), w, h);
        EXPECT_EQ(w, 2u);
        EXPECT_EQ(h, 1u);
        EXPECT_EQ(bgra, c.bgra);
        // And back again: the 32-bit picture carries the same pixels.
        ASSERT_EQ(RunTool(Path("out.png"), Path("back.dgf")), 0);
        Decoded back = Decode(Path("back.dgf"));
        ASSERT_EQ(back.result, 0);
        // Whatever depth went in, the PNG comes back as a 32-bit picture carrying the BGRA pixels
        // read above.
        EXPECT_EQ(back.bits, 32u);
        EXPECT_EQ(back.pixels, c.bgra);
    }
}

TEST_F(Dgfconv, BadInputsFailCleanly) {
    Write("junk.png", "not a png at all");
    auto bad = BuildDgf(DgfImage{1, 1, 32, {}, {1, 2, 3, 4}});
    // Byte 7 of an otherwise valid one-pixel image is overwritten so that the reader refuses it.
    bad[7] = 'X';
    Write("bad.dgf", bad);
    EXPECT_NE(RunTool(Path("junk.png"), Path("x.dgf")), 0);
    EXPECT_NE(RunTool(Path("bad.dgf"), Path("x.png")), 0);
    EXPECT_NE(RunTool(Path("missing.dgf"), Path("x.png")), 0);
    // "a.txt" is never written, so this is a second missing input, with an extension other than
    // .dgf.
    EXPECT_NE(RunTool(Path("a.txt"), Path("x.png")), 0);
    // No failure may leave an output file behind, not even a partial one.
    EXPECT_FALSE(fs::exists(Path("x.png")));
    EXPECT_FALSE(fs::exists(Path("x.dgf")));
}

} // namespace
