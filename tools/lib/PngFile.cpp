#include "tools/lib/PngFile.h"

#include <png.h>

#include <cstring>

namespace {

png_image EmptyImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

bool ReadPng(const std::string& path, PngPicture& picture, std::string& error) {
    png_image image = EmptyImage();
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = std::string("not a readable PNG (") + image.message + ")";
        return false;
    }
    picture.width = image.width;
    picture.height = image.height;
    picture.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = picture.alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        error = std::string("damaged PNG (") + image.message + ")";
        png_image_free(&image);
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
    if (!png_image_write_to_file(&image, path.c_str(), 0, bgra, 0, nullptr)) {
        error = std::string("cannot write (") + image.message + ")";
        return false;
    }
    return true;
}
