/*
 * Turns PNG and JPEG bytes into Pixmap's 8-bit RGBA, and writes Pixmaps out as PNG. LoadMemory
 * picks a decoder by the leading bytes; DecodePng and DecodeJpeg create the library objects, call
 * an Into function that does the work under setjmp, then destroy those objects whether it
 * succeeded or not. Library errors longjmp through PngError or JpegErrorExit back to that setjmp,
 * which returns false. SavePng writes through WritePngFile to a file named with ".part" added and
 * renames it over the target. Decoded sizes pass SizeAcceptable before any pixel buffer is
 * allocated.
 */
#include "platform/pixmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// Nothing the game ships comes near this; it keeps a forged header from asking for gigabytes.
constexpr int kMaxSide = 16384;
// 2^26 pixels is 256 MiB of RGBA, so a 16384 × 16384 picture (2^28 pixels) is refused although
// each side fits.
constexpr size_t kMaxPixels = size_t{1} << 26;

// Zero sides are refused; each side is checked before the product, so the product is at most 2^28
// and cannot overflow size_t.
bool SizeAcceptable(size_t width, size_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

// ---- PNG reading ----

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

// Registered with libpng as its error pointer; the Into functions fill jump with setjmp.
struct PngFailure {
    std::jmp_buf jump;
};

// libpng's error handler must not return, so control goes back to the last setjmp on this jump
// buffer.
[[noreturn]] void PngError(png_structp png, png_const_charp) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::longjmp(failure->jump, 1);
}

// Warnings are dropped; only errors fail a decode or write.
void PngWarning(png_structp, png_const_charp) {}

void PngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // offset never exceeds size, so the subtraction cannot wrap; png_error does not return, so the
    // copy never reads past the data.
    if (count > source->size - source->offset) {
        png_error(png, "truncated PNG data");
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// Everything that longjmp may skip lives in the caller (plain pointers and the output buffers),
// so no destructor is jumped over. Returns false when libpng reported an error.
bool DecodePngInto(png_structp png, png_infop info, std::vector<uint8_t>& pixels,
                   std::vector<png_bytep>& rows, int& width, int& height, bool& hasAlpha) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    if (setjmp(failure->jump)) {
        return false;
    }
    // Makes png_read_info itself reject headers wider or taller than kMaxSide.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (!SizeAcceptable(w, h)) {
        return false;
    }
    int colorType = png_get_color_type(png, info);
    // True for colour types with alpha or a tRNS chunk, although every output pixel gets an alpha
    // byte either way.
    hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);

    png_set_expand(png); // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // Adds an opaque alpha byte to types that lack one, so each row comes out RGBA.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Lets png_read_image assemble all passes of an interlaced file.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the transforms a row must be exactly 4 bytes per pixel (100 pixels wide gives 400);
    // any other layout would overrun the rows set up below.
    if (png_get_rowbytes(png, info) != size_t{w} * 4) {
        return false;
    }
    pixels.resize(size_t{w} * h * 4);
    // The row pointers point into pixels; both vectors live in the caller, so a longjmp skips no
    // destructor.
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) {
        rows[y] = pixels.data() + size_t{y} * w * 4;
    }
    png_read_image(png, rows.data());
    // Reads the chunks after the image data; a cut-off file fails here or earlier through
    // PngReadFromMemory.
    png_read_end(png, nullptr);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Pixmap> DecodePng(const uint8_t* data, size_t size) {
    PngFailure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, PngError, PngWarning);
    if (!png) {
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    PngSource source{data, size, 0};
    png_set_read_fn(png, &source, PngReadFromMemory);

    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    int width = 0, height = 0;
    bool hasAlpha = false;
    bool ok = DecodePngInto(png, info, pixels, rows, width, height, hasAlpha);
    // Runs after success and after a longjmp alike.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        return nullptr;
    }
    return std::make_shared<Pixmap>(width, height, std::move(pixels), hasAlpha);
}

// ---- JPEG reading ----

struct JpegErrors {
    // Must stay first: the casts from info->err assume the manager sits at the start of
    // JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated;
};

// Replaces libjpeg's default error_exit, which ends the process.
[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::longjmp(errors->jump, 1);
}

// Replaces emit_message, so libjpeg prints nothing; a negative level marks a warning.
void JpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // libjpeg pads a cut-off file with an end marker and only warns; a truncated picture is
    // still a broken file for us.
    if (level < 0 && errors->manager.msg_code == JWRN_JPEG_EOF) {
        errors->truncated = true;
    }
}

// With an Adobe marker, CMYK is stored inverted (255 means no ink) and used as is; otherwise
// values are flipped first. Either way each colour is c × k / 255: inverted c = 200, k = 255 gives
// 200, as does plain c = 55, k = 0.
void CmykToRgba(const uint8_t* in, uint8_t* out, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x) {
        int c = in[x * 4], m = in[x * 4 + 1], y = in[x * 4 + 2], k = in[x * 4 + 3];
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        out[x * 4] = static_cast<uint8_t>(c * k / 255);
        out[x * 4 + 1] = static_cast<uint8_t>(m * k / 255);
        out[x * 4 + 2] = static_cast<uint8_t>(y * k / 255);
        out[x * 4 + 3] = 255;
    }
}

void RgbToRgba(const uint8_t* in, uint8_t* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x) {
        out[x * 4] = in[x * 3];
        out[x * 4 + 1] = in[x * 3 + 1];
        out[x * 4 + 2] = in[x * 3 + 2];
        out[x * 4 + 3] = 255;
    }
}

// As with PNG, only plain data lives in this frame below setjmp.
bool DecodeJpegInto(jpeg_decompress_struct& info, JpegErrors& errors, const uint8_t* data,
                    size_t size, std::vector<uint8_t>& rgba, std::vector<uint8_t>& line, int& width,
                    int& height) {
    if (setjmp(errors.jump)) {
        return false;
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    if (!SizeAcceptable(info.image_width, info.image_height)) {
        return false;
    }
    // YCCK is asked to come out as CMYK, which CmykToRgba then turns into RGB.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    int components = info.output_components;
    // Refuses any component count other than the one the conversion below reads.
    if (components != (cmyk ? 4 : 3)) {
        return false;
    }
    JDIMENSION w = info.output_width;
    rgba.resize(size_t{w} * info.output_height * 4);
    line.resize(size_t{w} * components);
    bool inverted = cmyk && info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        // Taken before reading, since jpeg_read_scanlines advances output_scanline.
        JDIMENSION y = info.output_scanline;
        JSAMPROW row = line.data();
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            return false;
        }
        uint8_t* out = rgba.data() + size_t{y} * w * 4;
        if (cmyk) {
            CmykToRgba(line.data(), out, w, inverted);
        } else {
            RgbToRgba(line.data(), out, w);
        }
    }
    jpeg_finish_decompress(&info);
    width = static_cast<int>(w);
    height = static_cast<int>(info.output_height);
    // A truncated file fails even though every row was filled.
    return !errors.truncated;
}

std::shared_ptr<Pixmap> DecodeJpeg(const uint8_t* data, size_t size) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    // Defaults first, then two handlers replaced; all before jpeg_create_decompress, which can
    // already report errors.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegErrorExit;
    errors.manager.emit_message = JpegMessage;
    jpeg_create_decompress(&info);

    std::vector<uint8_t> rgba;
    std::vector<uint8_t> line;
    int width = 0, height = 0;
    bool ok = DecodeJpegInto(info, errors, data, size, rgba, line, width, height);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        return nullptr;
    }
    return std::make_shared<Pixmap>(width, height, std::move(rgba), false);
}

bool LooksLikePng(const uint8_t* data, size_t size) {
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

// JPEG start-of-image marker followed by the first byte of the next marker.
bool LooksLikeJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// ---- PNG writing ----

struct PngSink {
    std::FILE* file;
};

void PngWriteToFile(png_structp png, png_bytep data, png_size_t count) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    // A short write calls png_error, which jumps back into EncodePngInto.
    if (std::fwrite(data, 1, count, sink->file) != count) {
        png_error(png, "write failed");
    }
}

void PngFlushFile(png_structp png) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    std::fflush(sink->file);
}

bool EncodePngInto(png_structp png, png_infop info, const Pixmap& pixmap, bool withAlpha,
                   std::vector<uint8_t>& packed, std::vector<png_bytep>& rows) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    // Returns false when libpng reports an error, including a failed write.
    if (setjmp(failure->jump)) {
        return false;
    }
    const int width = pixmap.Width();
    const int height = pixmap.Height();
    const int channels = withAlpha ? 4 : 3;
    png_set_IHDR(png, info, width, height, 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written between two frames: a fast deflate keeps that frame short, for
    // files only a little larger than the slowest setting gives.
    png_set_compression_level(png, 2);
    packed.resize(size_t{static_cast<size_t>(width)} * height * channels);
    const uint8_t* source = pixmap.Bytes().data();
    for (size_t i = 0, n = size_t{static_cast<size_t>(width)} * height; i < n; ++i) {
        // Copies the first channels bytes of each 4-byte pixel: without alpha the fourth byte is
        // dropped, so 2 × 1 RGB packs into 6 bytes.
        std::memcpy(&packed[i * channels], source + i * 4, channels);
    }
    rows.resize(height);
    for (int y = 0; y < height; ++y) {
        rows[y] = packed.data() + size_t{static_cast<size_t>(y)} * width * channels;
    }
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

bool WritePngFile(const Pixmap& pixmap, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    PngFailure failure;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, PngError, PngWarning);
    // When either creation fails ok stays false, but the file is still closed.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info) {
        PngSink sink{file};
        png_set_write_fn(png, &sink, PngWriteToFile, PngFlushFile);
        std::vector<uint8_t> packed;
        std::vector<png_bytep> rows;
        ok = EncodePngInto(png, info, pixmap, pixmap.HasAlpha(), packed, rows);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // fclose runs first and always; a failure to flush at close also fails the write.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

} // namespace

// Negative sizes become 0; the zero-filled pixels are transparent black.
Pixmap::Pixmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Pixmap::Pixmap(int width, int height, std::vector<uint8_t> rgba, bool hasAlpha)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), hasAlpha_(hasAlpha),
      pixels_(std::move(rgba)) {
    // Pads short input with zero bytes and cuts long input, so pixels_ always matches width ×
    // height × 4.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
}

// Clips to the pixmap: on 10 × 10, Window(8, -2, 5, 5) gives left 8, top 0, right 10, bottom 3, a
// 2 × 3 copy; a negative w or h counts as 0.
std::shared_ptr<Pixmap> Pixmap::Window(int x, int y, int w, int h) const {
    int left = std::clamp(x, 0, width_);
    int top = std::clamp(y, 0, height_);
    int right = std::clamp(x + std::max(w, 0), 0, width_);
    int bottom = std::clamp(y + std::max(h, 0), 0, height_);
    auto copy = std::make_shared<Pixmap>(right - left, bottom - top);
    copy->hasAlpha_ = hasAlpha_;
    for (int row = top; row < bottom; ++row) {
        std::memcpy(copy->Pixel(0, row - top), Pixel(left, row),
                    static_cast<size_t>(right - left) * 4);
    }
    return copy;
}

std::shared_ptr<Pixmap> Pixmap::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // An empty file gives null: either data() is null or the size is too small for both
    // signatures.
    return LoadMemory(data.data(), data.size());
}

std::shared_ptr<Pixmap> Pixmap::LoadMemory(const uint8_t* data, size_t size) {
    if (!data) {
        return nullptr;
    }
    if (LooksLikePng(data, size)) {
        return DecodePng(data, size);
    }
    if (LooksLikeJpeg(data, size)) {
        return DecodeJpeg(data, size);
    }
    return nullptr;
}

bool Pixmap::SavePng(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) {
        return false;
    }
    // Written beside the target and renamed over it, so a failed write never leaves a broken
    // picture under the real name.
    const std::string temporary = path + ".part";
    // Removes the partial file so no ".part" is left behind.
    if (!WritePngFile(*this, temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code error;
    // The error_code form reports failure instead of throwing.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace platform
