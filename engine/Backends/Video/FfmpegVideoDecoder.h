#pragma once

namespace engine {

// Installs the video decoder made from FFmpeg's libraries (demuxing, decoding, picture
// conversion to RGBA, sound resampled to stereo floats) as the engine's. The program and the
// headless harness do it; until then a VideoPlayer reports that no decoder is installed.
// Only the file, http, https, tcp and tls protocols are opened, reads time out after ten seconds.
// Idempotent.
void InstallFfmpegVideoDecoder();

}  // namespace engine
