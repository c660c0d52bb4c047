/*
 * Keeps a picture as rows of pixels, bottom row first, and tracks which rows changed so that a
 * reader can copy just those. Writes change the pixels at once and stamp their rows with the next
 * version through MarkRows; Apply then raises the version, and loading a picture calls it by
 * itself. A reader remembers the version it last saw and hands it to ChangedRowsSince or
 * ChangedRowRunsSince. The indexing relies on pixels_ holding width times height entries, so the
 * size and the pixels must change together.
 */
#include "engine/Media/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Media/ImageCodec.h"

namespace engine {

namespace {
bool ValidSize(int w, int h) { return w >= 0 && h >= 0 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize; }

constexpr const char* kNoCodec = "no picture decoder is installed (the program's backend provides one)";

// Decodes through the installed codec; false with `error` set when there is none or it fails.
bool Decode(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error) {
    const ImageCodec& codec = GetImageCodec();
    if (!codec.decode) {
        error = kNoCodec;
        return false;
    }
    if (!codec.decode(bytes, out, error)) return false;
    // The pixel count is checked as well as the size, because TakePixels adopts both as they are
    // and later indexing relies on them agreeing.
    if (!ValidSize(out.width, out.height) ||
        out.pixels.size() != static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height)) {
        error = "the picture's size is not allowed";
        return false;
    }
    return true;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Object(std::move(name)) { Reinitialize(width, height); }

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    return New<Texture2D>(width, height, std::move(name));
}

// Wipes the picture to transparent black, even when the size stays the same. Apply is not called
// here, so the version stays as it was until the caller applies.
void Texture2D::Reinitialize(int width, int height) {
    if (!ValidSize(width, height)) {
        Log::Error("Texture '" + name + "': size " + std::to_string(width) + " x " + std::to_string(height) +
                   " is not allowed; the texture is empty.");
        width = height = 0;
    }
    TakeSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 0});
}

// Leaves pixels_ at its old size: the caller must refill it at once. The row stamps start over
// because the old ones no longer match the rows.
void Texture2D::TakeSize(int width, int height) {
    width_ = width;
    height_ = height;
    sizeChanged_ = true;
    rowVersion_.assign(static_cast<std::size_t>(height), version_ + 1);
}

Texture2D* Texture2D::LoadFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Picture file '" + file.string() + "' not found.");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedImage image;
    std::string error;
    if (!Decode(bytes, image, error)) {
        Log::Error("Picture file '" + file.string() + "' could not be read: " + error);
        return nullptr;
    }
    // Created only after decoding worked, so a failed load leaves no texture behind. It starts at
    // 0 x 0 because TakePixels brings the real size.
    Texture2D* t = Create(0, 0, file.stem().string());
    t->TakePixels(std::move(image));
    return t;
}

// A failure leaves the old picture in place, since the image is decoded aside first. Success needs
// no further Apply.
bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
    DecodedImage image;
    std::string error;
    if (encoded.empty() || !Decode(encoded, image, error)) {
        Log::Error("Texture '" + name + "': the picture data could not be read.");
        return false;
    }
    TakePixels(std::move(image));
    return true;
}

void Texture2D::TakePixels(DecodedImage&& image) {
    TakeSize(image.width, image.height);
    pixels_ = std::move(image.pixels);
    Apply();
}

// Rows are marked now, before the caller writes, so the writes must be done before the next Apply;
// later ones through the same span go unnoticed. The span is void once the size changes.
std::span<Color32> Texture2D::WholePictureForWriting() {
    MarkRows(0, height_ - 1);
    return pixels_;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    const ImageCodec& codec = GetImageCodec();
    if (!codec.encodePng) {
        Log::Error("Texture '" + name + "' cannot be saved as a picture: " + kNoCodec + ".");
        return {};
    }
    return codec.encodePng(width_, height_, pixels_);
}

bool Texture2D::CheckReadable(const char* what) const {
    if (isReadable) return true;
    // Logged once per texture, so a loop over pixels does not flood the log.
    if (!reportedUnreadable_) {
        reportedUnreadable_ = true;
        Log::Error(std::string("Texture '") + name + "' is not readable; " + what + " skipped.");
    }
    return false;
}

// For size 4, Repeat maps -1 to 3 and 5 to 1; Mirror maps -1 to 0, 4 to 3 and 5 to 2, so the edge
// texel shows twice. Size must be above 0: Repeat and Mirror divide by it, and the pixel readers
// turn empty textures away first.
int Texture2D::WrapIndex(int i, int size, TextureWrapMode mode) {
    if (i >= 0 && i < size) return i;
    switch (mode) {
        case TextureWrapMode::Repeat: {
            int m = i % size;
            return m < 0 ? m + size : m;
        }
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            int m = i % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Clamp:
        default:
            return i < 0 ? 0 : size - 1;
    }
}

int Texture2D::WrapX(int x) const { return WrapIndex(x, width_, wrapMode); }
int Texture2D::WrapY(int y) const { return WrapIndex(y, height_, wrapMode); }

std::optional<Color32> Texture2D::GetPixel32(int x, int y) const {
    if (!CheckReadable("reading a pixel") || width_ == 0 || height_ == 0) return std::nullopt;
    return pixels_[static_cast<std::size_t>(WrapY(y)) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(WrapX(x))];
}

std::optional<Color> Texture2D::GetPixel(int x, int y) const {
    auto p = GetPixel32(x, y);
    if (!p) return std::nullopt;
    return p->ToColor();
}

bool Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (!CheckReadable("writing a pixel")) return false;
    // Unlike reads, writes do not wrap: a pixel outside is ignored and still counts as success, so
    // false only means the texture is not readable.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
    MarkRows(y, y);
    return true;
}

bool Texture2D::SetPixel(int x, int y, Color c) { return SetPixel32(x, y, Color32::FromColor(c)); }

std::optional<Color> Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("sampling") || width_ == 0 || height_ == 0) return std::nullopt;
    if (!std::isfinite(u) || !std::isfinite(v)) return std::nullopt;
    // Texel i covers [i, i + 1) in pixel units, its centre at i + 0.5.
    const double px = static_cast<double>(u) * width_ - 0.5;
    const double py = static_cast<double>(v) * height_ - 0.5;
    // For a width of 4, u = 0.5 gives px = 1.5, so x0 is 1 and tx is 0.5: halfway between texels 1
    // and 2.
    const double fx0 = std::floor(px), fy0 = std::floor(py);
    // Keep huge coordinates inside int range; the wrap mode maps them back anyway.
    auto toInt = [](double d) { return static_cast<int>(std::clamp(d, -1.0e9, 1.0e9)); };
    const int x0 = toInt(fx0), y0 = toInt(fy0);
    const float tx = static_cast<float>(px - fx0), ty = static_cast<float>(py - fy0);
    auto at = [&](int x, int y) {
        return pixels_[static_cast<std::size_t>(WrapY(y)) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(WrapX(x))].ToColor();
    };
    // The neighbours go through the wrap mode one by one, so with Repeat the right edge blends
    // into the left one.
    const Color c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    auto lerp = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

bool Texture2D::GetPixels32(std::span<Color32> out) const {
    if (!CheckReadable("reading pixels")) return false;
    if (out.size() != pixels_.size()) {
        Log::Error("Texture '" + name + "': reading pixels needs room for " + std::to_string(pixels_.size()) +
                   " pixels, got " + std::to_string(out.size()) + ".");
        return false;
    }
    std::copy(pixels_.begin(), pixels_.end(), out.begin());
    return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (!CheckReadable("writing pixels")) return false;
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture '" + name + "': writing pixels needs " + std::to_string(pixels_.size()) + " pixels, got " +
                   std::to_string(pixels.size()) + ".");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    MarkRows(0, height_ - 1);
    return true;
}

bool Texture2D::SetPixels32(int x, int y, int w, int h, std::span<const Color32> pixels) {
    if (!CheckReadable("writing pixels")) return false;
    if (w < 0 || h < 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        Log::Error("Texture '" + name + "': a block of " + std::to_string(w) + " x " + std::to_string(h) +
                   " needs as many pixels, got " + std::to_string(pixels.size()) + ".");
        return false;
    }
    // The far edges in 64 bits: a block near the end of the int range must not wrap around.
    const int x0 = std::max(x, 0), x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + w, width_));
    const int y0 = std::max(y, 0), y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + h, height_));
    // A block wholly outside counts as success and marks no rows.
    if (x0 >= x1 || y0 >= y1) return true;
    for (int row = y0; row < y1; ++row) {
        // Skips the clipped part of the source: with x = -2 and w = 5 in a texture 10 wide, x0 is
        // 0, x1 is 3, and each row copies source columns 2 to 4.
        const Color32* src = pixels.data() + static_cast<std::size_t>(row - y) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x0 - x);
        Color32* dst = pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x0);
        std::copy(src, src + (x1 - x0), dst);
    }
    MarkRows(y0, y1 - 1);
    return true;
}

bool Texture2D::Fill(Color32 c) {
    if (!CheckReadable("filling")) return false;
    std::fill(pixels_.begin(), pixels_.end(), c);
    MarkRows(0, height_ - 1);
    return true;
}

bool Texture2D::FillRow32(int x, int y, int count, Color32 c) {
    if (!CheckReadable("filling a row")) return false;
    if (y < 0 || y >= height_ || count <= 0) return true;
    // The far end in 64 bits: a run near the end of the int range must not wrap around.
    const int x0 = std::max(x, 0);
    const int x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + count, width_));
    if (x0 >= x1) return true;
    Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + x0, row + x1, c);
    MarkRows(y, y);
    return true;
}

// Both ends are clamped, so callers can pass 0 and height_ - 1 for an empty texture: last is then
// -1 and the loop does not run.
void Texture2D::MarkRows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, height_ - 1);
    // Stamped with the version the next Apply gives, so the change counts from that Apply on.
    for (int y = first; y <= last; ++y) rowVersion_[static_cast<std::size_t>(y)] = version_ + 1;
}

void Texture2D::Apply() {
    // Rows written since the last Apply already carry this new number: at version 7 they hold 8,
    // and a reader that saw 7 finds them changed once the version is 8.
    ++version_;
    if (sizeChanged_) sizeVersion_ = version_;
    sizeChanged_ = false;
}

bool Texture2D::RowChangedSince(int row, std::uint64_t seenVersion) const {
    return rowVersion_[static_cast<std::size_t>(row)] > seenVersion;
}

// Gives one range from the first to the last changed row, with unchanged ones between included:
// rows 2 and 5 give {2, 4}.
Texture2D::RowRange Texture2D::ChangedRowsSince(std::uint64_t seenVersion) const {
    if (seenVersion == version_) return {};
    // A reader ahead of this texture, or one that has not seen the latest size, gets the whole
    // height, since row stamps tell it nothing useful.
    if (seenVersion > version_ || sizeVersion_ > seenVersion) return {0, height_};
    int first = -1, last = -1;
    for (int y = 0; y < height_; ++y) {
        if (!RowChangedSince(y, seenVersion)) continue;
        if (first < 0) first = y;
        last = y;
    }
    if (first < 0) return {};
    return {first, last - first + 1};
}

// Gives one entry per unbroken run, so changed rows 2, 5 and 6 give {2, 1} and {5, 2}. The vector
// is cleared but keeps its memory, so passing the same one again saves allocations.
void Texture2D::ChangedRowRunsSince(std::uint64_t seenVersion, std::vector<RowRange>& out) const {
    out.clear();
    if (seenVersion == version_) return;
    if (seenVersion > version_ || sizeVersion_ > seenVersion) {
        if (height_ > 0) out.push_back({0, height_});
        return;
    }
    for (int y = 0; y < height_;) {
        if (!RowChangedSince(y, seenVersion)) {
            ++y;
            continue;
        }
        const int first = y;
        while (y < height_ && RowChangedSince(y, seenVersion)) ++y;
        out.push_back({first, y - first});
    }
}

}  // namespace engine
