#include "engine/Media/VideoDecoder.h"

namespace engine {

namespace {
// Installed once per process by a backend and never reset: the decoder is code, not state.
VideoDecoderBackend g_backend;
}  // namespace

void SetVideoDecoderBackend(const VideoDecoderBackend& backend) { g_backend = backend; }
const VideoDecoderBackend& GetVideoDecoderBackend() { return g_backend; }

}  // namespace engine
