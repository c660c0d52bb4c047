#include "engine/Media/ImageCodec.h"

namespace engine {

namespace {
// Installed once per process by a backend and never reset: the codec is code, not state.
ImageCodec g_codec;
}  // namespace

void SetImageCodec(const ImageCodec& codec) { g_codec = codec; }
const ImageCodec& GetImageCodec() { return g_codec; }

}  // namespace engine
