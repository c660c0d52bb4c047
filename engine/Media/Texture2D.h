#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Math/Color.h"

namespace engine {

struct DecodedImage;

// How coordinates outside the texture are brought back inside it.
enum class TextureWrapMode { Repeat, Clamp, Mirror };
// How a renderer samples the texture when it is drawn scaled.
enum class FilterMode { Point, Bilinear };

// A picture of RGBA 8-bit pixels kept in memory. Row 0 is the bottom row (the UI is y-up).
//
// Reads and writes through the pixel calls fail safely when the texture is not readable: reads give
// no value (std::nullopt or false) and writes return false, each with one error line per texture.
// `Apply()` publishes the changes to the renderer: it bumps `version()`, and each row remembers the
// version it last changed in, so a renderer uploads only the rows changed since the version it saw,
// however many Applys it missed and however far apart the changed rows lie.
class Texture2D : public Object {
public:
    // The largest side accepted; a bigger or negative size gives an empty texture and a log line.
    static constexpr int kMaxSize = 16384;

    Texture2D(int width, int height, std::string name = {});

    // A free texture owned by the engine until destroyed (pixels start transparent black).
    static Texture2D* Create(int width, int height, std::string name = {});
    // Decodes a PNG (or another format the image decoder knows) into a new free texture; nullptr
    // with one log line when the file is missing or damaged.
    static Texture2D* LoadFromFile(const std::filesystem::path& file);
    // Replaces this texture's size and pixels with the decoded image; false (unchanged) on failure.
    bool LoadImage(std::span<const std::uint8_t> encoded);
    // The pixels as a PNG file's bytes; empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

    int width() const { return width_; }
    int height() const { return height_; }

    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;
    // Script access to the pixels; the renderer reads them either way.
    bool isReadable = true;

    // One pixel; coordinates outside the texture follow the wrap mode.
    std::optional<Color> GetPixel(int x, int y) const;
    std::optional<Color32> GetPixel32(int x, int y) const;
    // Writes are clipped to the texture (nothing happens outside it); true when the texture is writable.
    bool SetPixel(int x, int y, Color c);
    bool SetPixel32(int x, int y, Color32 c);
    // u, v in 0..1 over the whole texture; texel centres at (i + 0.5) / size, the wrap mode applies.
    std::optional<Color> GetPixelBilinear(float u, float v) const;

    // All pixels, row by row from the bottom; `out` must hold width x height pixels.
    bool GetPixels32(std::span<Color32> out) const;
    bool SetPixels32(std::span<const Color32> pixels);
    // A block of w x h pixels at (x, y), clipped to the texture; `pixels` holds w x h, rows from the bottom.
    bool SetPixels32(int x, int y, int w, int h, std::span<const Color32> pixels);
    // Every pixel set to one colour.
    bool Fill(Color32 c);
    // `count` pixels of row y from column x set to one colour, clipped to the texture (a painter's
    // horizontal run).
    bool FillRow32(int x, int y, int count, Color32 c);

    // Changes the size; the pixels start transparent black again.
    void Reinitialize(int width, int height);

    // Hands the pixels to the renderer.
    void Apply();

    struct RowRange {
        int first = 0;
        int count = 0;
        bool empty() const { return count <= 0; }
    };
    std::uint64_t version() const { return version_; }
    // The rows a renderer that last uploaded `seenVersion` must upload, as one range from the lowest
    // to the highest changed row: none when up to date, every row after a change of size.
    RowRange ChangedRowsSince(std::uint64_t seenVersion) const;
    // The same rows as separate runs, bottom to top, written into `out` (cleared first; its room is
    // reused, so a renderer that keeps one list allocates nothing once it has grown).
    void ChangedRowRunsSince(std::uint64_t seenVersion, std::vector<RowRange>& out) const;

    // For renderers: the pixels whatever `isReadable` says.
    std::span<const Color32> rawPixels() const { return pixels_; }
    // For decoders that write a whole picture in place (a video frame), so no copy is made on the
    // way: every row counts as changed, and Apply() hands them over.
    std::span<Color32> WholePictureForWriting();

private:
    bool CheckReadable(const char* what) const;
    int WrapX(int x) const;
    int WrapY(int y) const;
    void MarkRows(int first, int last);
    // A decoded picture becomes the texture's whole content.
    void TakePixels(DecodedImage&& image);
    void TakeSize(int width, int height);
    bool RowChangedSince(int row, std::uint64_t seenVersion) const;
    static int WrapIndex(int i, int size, TextureWrapMode mode);

    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
    // Per row, the version whose Apply publishes its last change (one past the current version
    // while the change waits for its Apply).
    std::vector<std::uint64_t> rowVersion_;
    // The version whose Apply published the last change of size: every row counts as changed then.
    std::uint64_t sizeVersion_ = 0;
    bool sizeChanged_ = true;
    mutable bool reportedUnreadable_ = false;
};

}  // namespace engine
