/*
 * Decodes one video source through FFmpeg into RGBA pictures stored bottom row first, and its
 * sound into interleaved stereo floats. Open picks the streams, sets up the codecs and fills the
 * VideoInfo that the later calls rely on. ReadFrame drives the rest: it seeks when the wanted
 * index lies behind or far ahead, then reads packets and decodes until that index is reached.
 * Sound packets met on the way are decoded into a buffer that TakeAudio empties, so sound advances
 * only while pictures are read. The install function at the end registers all this as the engine's
 * video backend.
 */
#include "engine/Backends/Video/FfmpegVideoDecoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Media/Texture2D.h"
#include "engine/Media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// What may be opened, also by a nested open (a redirect, a playlist): never a pipe, a device or a
// program.
constexpr const char* kProtocols = "file,http,https,tcp,tls";
// Text, because it goes into an AVDictionary; ten million microseconds are ten seconds.
constexpr const char* kTimeoutMicroseconds = "10000000";
// Further ahead than this a seek is cheaper than decoding every frame on the way.
constexpr double kSeekAheadSeconds = 2.0;
// Sound decoded but not yet taken is capped, so a player that never asks cannot grow it.
constexpr double kMaxHeldAudioSeconds = 4.0;

// av_strerror writes a generic text even for a code it does not know, so the result can go
// straight into a message.
std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// FFmpeg calls this while it blocks on input; a result of 1 makes the blocked call give up with an
// error. The opaque pointer must be a std::atomic<bool>, since the cast cannot check it.
int Interrupted(void* opaque) {
    const auto* flag = static_cast<const std::atomic<bool>*>(opaque);
    return flag && flag->load() ? 1 : 0;
}

// FFmpeg's free functions take the address of a pointer in order to null it. Here that is the
// deleter's own parameter, so the unique_ptr is not touched.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrCloser {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

// Returns an opened decoder, or null with the reason in error. The context is owned from its
// allocation on, so each early return frees it.
std::unique_ptr<AVCodecContext, CodecCloser> OpenCodec(const AVStream* st, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for the stream's format";
        return nullptr;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), st->codecpar) < 0) {
        error = "the stream's parameters are not usable";
        return nullptr;
    }
    // The codec parameters do not carry the unit of the packet timestamps, so it is handed over
    // separately, before the codec is opened.
    ctx->pkt_timebase = st->time_base;
    if (int rc = avcodec_open2(ctx.get(), codec, nullptr); rc < 0) {
        error = AvError(rc);
        return nullptr;
    }
    return ctx;
}

// Keeps the demuxer, the two codecs and next_ in step as one reading position. A successful Open
// must come before any other call, since the rest use the contexts and frames it creates without
// testing them.
class FfmpegVideoDecoder final : public VideoDecoder {
public:
    bool Open(const std::string& source, const std::atomic<bool>& cancel, std::string& error) {
        AVFormatContext* raw = avformat_alloc_context();
        if (!raw) {
            error = "out of memory";
            return false;
        }
        // The context is allocated by hand so that the callback is in place before
        // avformat_open_input, which can then be interrupted itself.
        raw->interrupt_callback.callback = Interrupted;
        raw->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancel);
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "protocol_whitelist", kProtocols, 0);
        av_dict_set(&opts, "rw_timeout", kTimeoutMicroseconds, 0);
        av_dict_set(&opts, "timeout", kTimeoutMicroseconds, 0);
        int rc = avformat_open_input(&raw, source.c_str(), nullptr, &opts);  // frees `raw` on failure
        // The open leaves the options nobody used in the dictionary, so it is freed before the
        // result is looked at, on both paths.
        av_dict_free(&opts);
        if (rc < 0) {
            error = "The video could not be opened (" + AvError(rc) + ").";
            return false;
        }
        fmt_.reset(raw);
        if (rc = avformat_find_stream_info(fmt_.get(), nullptr); rc < 0) {
            error = "The video's streams could not be read (" + AvError(rc) + ").";
            return false;
        }
        // From here on reads are the player's; its own flag (never set) keeps the callback valid.
        fmt_->interrupt_callback.opaque = &neverCancel_;

        vIndex_ = av_find_best_stream(fmt_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (vIndex_ < 0) {
            error = "The file holds no video.";
            return false;
        }
        AVStream* vs = fmt_->streams[vIndex_];
        std::string why;
        video_ = OpenCodec(vs, why);
        if (!video_) {
            error = "The video cannot be decoded (" + why + ").";
            return false;
        }
        // The size checked here is the output size for the whole life of the decoder; Convert
        // scales every picture to it, even if the stream changes its own size later.
        if (video_->width <= 0 || video_->height <= 0 || video_->width > Texture2D::kMaxSize ||
            video_->height > Texture2D::kMaxSize) {
            error = "The video's picture size is not usable.";
            return false;
        }
        AVRational rate = av_guess_frame_rate(fmt_.get(), vs, nullptr);
        double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
        // An unknown rate is 0 at this point and falls back to 25 too, so the divisions by the
        // rate below and in Seek are never by zero.
        if (!(fps > 0.5 && fps < 1000.0)) fps = 25.0;
        timeBase_ = av_q2d(vs->time_base);
        startPts_ = vs->start_time != AV_NOPTS_VALUE ? vs->start_time : 0;
        // nb_frames is 0 when the container does not count its frames. The count is then rounded
        // from the stream's duration or, failing that, the container's: 10.01 seconds at 25 frames
        // per second give llround(250.25) = 250.
        std::int64_t frames = vs->nb_frames;
        if (frames <= 0) {
            double seconds = 0;
            if (vs->duration != AV_NOPTS_VALUE && vs->duration > 0) seconds = vs->duration * timeBase_;
            else if (fmt_->duration > 0) seconds = static_cast<double>(fmt_->duration) / AV_TIME_BASE;
            frames = static_cast<std::int64_t>(std::llround(seconds * fps));
        }
        if (frames <= 0) {
            error = "The video holds no frames.";
            return false;
        }
        info_.width = video_->width;
        info_.height = video_->height;
        info_.frameRate = fps;
        info_.frameCount = frames;
        info_.length = static_cast<double>(frames) / fps;

        // Passing the video's index makes FFmpeg prefer sound that belongs to the same program as
        // the picture.
        aIndex_ = av_find_best_stream(fmt_.get(), AVMEDIA_TYPE_AUDIO, -1, vIndex_, nullptr, 0);
        if (aIndex_ >= 0) OpenAudio(fmt_->streams[aIndex_]);
        // Streams marked this way are skipped by the demuxer, so NextPicture does not spend reads
        // on subtitles or further sound tracks.
        for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
            if (static_cast<int>(i) != vIndex_ && static_cast<int>(i) != aIndex_) fmt_->streams[i]->discard = AVDISCARD_ALL;
        }

        packet_.reset(av_packet_alloc());
        picture_.reset(av_frame_alloc());
        last_.reset(av_frame_alloc());
        sound_.reset(av_frame_alloc());
        if (!packet_ || !picture_ || !last_ || !sound_) {
            error = "out of memory";
            return false;
        }
        return true;
    }

    const VideoInfo& info() const override { return info_; }

    // Fills out with the picture at index, clamped to the video's range; out must hold exactly
    // width times height pixels. Pictures before the index are decoded and passed over, because
    // later ones may be built from them.
    bool ReadFrame(std::int64_t index, std::span<Color32> out, std::string& error) override {
        if (out.size() != static_cast<std::size_t>(info_.width) * static_cast<std::size_t>(info_.height)) {
            error = "The picture buffer does not fit the video.";
            return false;
        }
        index = std::clamp<std::int64_t>(index, 0, info_.frameCount - 1);
        // At 25 frames per second this is 50. With next_ at 10, indexes 10 to 60 are reached by
        // decoding on, while 61 seeks. So does 9, or any picture already passed, including the one
        // just shown.
        const auto ahead = static_cast<std::int64_t>(kSeekAheadSeconds * info_.frameRate);
        if (index < next_ || index > next_ + ahead) Seek(index);
        while (true) {
            const int got = NextPicture(error);
            if (got < 0) return false;
            if (got == 0) {
                // The stream ended before the frame asked for (its length was rounded up): the
                // last picture decoded stands for it.
                if (!havePicture_) {
                    if (error.empty()) error = "The video ended before its first frame.";
                    return false;
                }
                return Convert(out, error);
            }
            const std::int64_t at = IndexOf(picture_.get());
            // Taken from the picture's timestamp rather than counted, so where the stream skips
            // frames the position jumps along and the first picture at or after the index is used.
            next_ = at + 1;
            // av_frame_move_ref overwrites its target without releasing it, so the previous
            // picture must be let go first or its buffers would leak.
            av_frame_unref(last_.get());
            av_frame_move_ref(last_.get(), picture_.get());
            havePicture_ = true;
            if (at >= index) return Convert(out, error);
        }
    }

    // Appends to out rather than replacing its contents; clear keeps the capacity of audio_ for
    // the next packets.
    void TakeAudio(std::vector<float>& out) override {
        out.insert(out.end(), audio_.begin(), audio_.end());
        audio_.clear();
    }

private:
    void OpenAudio(const AVStream* st) {
        std::string why;
        audioCodec_ = OpenCodec(st, why);
        if (!audioCodec_) return;  // a video whose sound cannot be decoded still plays, silent
        // Only the output rate is clamped: 44100 stays as it is, while 192000 is resampled to
        // 96000.
        const int rate = std::clamp(audioCodec_->sample_rate, 8000, 96000);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, rate, &audioCodec_->ch_layout,
                                audioCodec_->sample_fmt, audioCodec_->sample_rate, 0, nullptr) < 0 ||
            swr_init(swr) < 0) {
            // swr_free accepts the null left by a failed allocation, so both failures share this
            // path. With audioCodec_ empty, NextPicture drops the sound packets.
            swr_free(&swr);
            audioCodec_.reset();
            return;
        }
        swr_.reset(swr);
        info_.audioTracks = 1;
        info_.audioFrequency = rate;
        // Room for one second of stereo sound, two floats for each sample frame.
        audio_.reserve(static_cast<std::size_t>(rate) * 2);
    }

    // Turns a timestamp into a frame index. With a time base of 1/1000 and 30 frames per second, a
    // picture 33 ticks after the start gives 0.99, which rounds to 1; cutting off would give 0. A
    // picture without a timestamp is taken to follow the previous one.
    std::int64_t IndexOf(const AVFrame* f) const {
        std::int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) pts = f->pts;
        if (pts == AV_NOPTS_VALUE) return next_;
        return static_cast<std::int64_t>(std::llround(static_cast<double>(pts - startPts_) * timeBase_ * info_.frameRate));
    }

    // Moves to a key frame at or before the index; ReadFrame then decodes forward to the exact
    // picture. Index 100 at 25 frames per second is 4 seconds, which in a time base of 1/12800 is
    // 51200 ticks past startPts_.
    void Seek(std::int64_t index) {
        const double seconds = static_cast<double>(index) / info_.frameRate;
        const auto ts = startPts_ + static_cast<std::int64_t>(seconds / timeBase_);
        av_seek_frame(fmt_.get(), vIndex_, ts, AVSEEK_FLAG_BACKWARD);
        // Without the flush the codecs would go on giving pictures and sound from the old
        // position, and a codec already drained at the end would take no more packets.
        // Initialising the resampler again drops the samples it still holds.
        avcodec_flush_buffers(video_.get());
        if (audioCodec_) avcodec_flush_buffers(audioCodec_.get());
        if (swr_) swr_init(swr_.get());
        flushed_ = false;
        ended_ = false;
        // Provisional: the first picture with a timestamp sets the real position.
        next_ = index;
        audio_.clear();
        audioFrom_ = seconds;
    }

    // 1 with a new picture in picture_, 0 at the end of the stream, -1 on an error.
    int NextPicture(std::string& error) {
        // The decoder is asked first and a packet is read only when it wants more input, so a
        // packet that yields several pictures gives them out over successive calls.
        while (true) {
            int rc = avcodec_receive_frame(video_.get(), picture_.get());
            if (rc == 0) return 1;
            if (rc == AVERROR_EOF) return 0;
            if (rc != AVERROR(EAGAIN)) {
                error = "The video could not be decoded (" + AvError(rc) + ").";
                return -1;
            }
            // At the end of the file the decoder may still hold pictures back for reordering. A
            // null packet, sent once, makes it release them one by one until it answers
            // AVERROR_EOF.
            if (ended_) {
                if (flushed_) return 0;
                flushed_ = true;
                avcodec_send_packet(video_.get(), nullptr);
                continue;
            }
            rc = av_read_frame(fmt_.get(), packet_.get());
            if (rc < 0) {
                // An input error of this kind counts as the end of the stream, so the pictures
                // already inside the decoder still come out.
                if (rc != AVERROR_EOF && rc != AVERROR(EIO)) {
                    error = "The video could not be read (" + AvError(rc) + ").";
                    return -1;
                }
                ended_ = true;
                continue;
            }
            if (packet_->stream_index == vIndex_) {
                rc = avcodec_send_packet(video_.get(), packet_.get());
                // A damaged packet is skipped and reading goes on with the next one, rather than
                // ending the playback.
                if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_INVALIDDATA) {
                    av_packet_unref(packet_.get());
                    error = "The video could not be decoded (" + AvError(rc) + ").";
                    return -1;
                }
            } else if (packet_->stream_index == aIndex_ && audioCodec_) {
                DecodeSound();
            }
            // The one packet is reused for every read, so its data must be released before the
            // next av_read_frame.
            av_packet_unref(packet_.get());
        }
    }

    // Decodes the current packet into audio_. A failure here is not reported, so broken sound does
    // not stop the picture.
    void DecodeSound() {
        if (avcodec_send_packet(audioCodec_.get(), packet_.get()) < 0) return;
        const AVStream* st = fmt_->streams[aIndex_];
        while (avcodec_receive_frame(audioCodec_.get(), sound_.get()) == 0) {
            bool keep = true;
            // After a seek, reading resumes before the wanted time, and sound that ends by then is
            // dropped. With audioFrom_ at 4.0, 1024 samples at 48000 Hz starting at 3.97 end at
            // 3.991 and are dropped; starting at 3.99 they end at 4.011 and are kept whole. Sound
            // without a timestamp is kept.
            if (sound_->pts != AV_NOPTS_VALUE) {
                const double at = static_cast<double>(sound_->pts - (st->start_time != AV_NOPTS_VALUE ? st->start_time : 0)) *
                                  av_q2d(st->time_base);
                const double end = at + static_cast<double>(sound_->nb_samples) / std::max(sound_->sample_rate, 1);
                keep = end > audioFrom_;
            }
            if (keep) Resample();
            av_frame_unref(sound_.get());
        }
    }

    void Resample() {
        const int room = swr_get_out_samples(swr_.get(), sound_->nb_samples);
        if (room <= 0) return;
        // Counted in floats: 4 seconds at 48000 Hz in stereo are 384000. A block that might pass
        // the cap is dropped whole, so the oldest sound is what stays.
        const auto max = static_cast<std::size_t>(kMaxHeldAudioSeconds * info_.audioFrequency) * 2;
        if (audio_.size() + static_cast<std::size_t>(room) * 2 > max) return;
        const std::size_t at = audio_.size();
        // room is an upper bound that includes samples waiting in the resampler. The buffer grows
        // to that bound and is cut back below to what was written, or to its old size on an error.
        audio_.resize(at + static_cast<std::size_t>(room) * 2);
        auto* dst = reinterpret_cast<std::uint8_t*>(audio_.data() + at);
        const int got = swr_convert(swr_.get(), &dst, room, const_cast<const std::uint8_t**>(sound_->extended_data),
                                    sound_->nb_samples);
        audio_.resize(at + static_cast<std::size_t>(std::max(got, 0)) * 2);
    }

    // Works from last_, not picture_, so the same picture can be given again once the stream has
    // ended.
    bool Convert(std::span<Color32> out, std::string& error) {
        const AVFrame* f = last_.get();
        // sws_getCachedContext either returns the context it was given or frees it and makes
        // another, so ownership must be released before the call.
        sws_.reset(sws_getCachedContext(sws_.release(), f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                        info_.width, info_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                        nullptr));
        if (!sws_) {
            error = "The video's pictures cannot be converted.";
            return false;
        }
        // Textures keep the bottom row first: the top row is written last, through a negative stride.
        const int stride = info_.width * 4;
        // For 640 by 360 the stride is 2560 and writing starts at byte 359 * 2560 = 919040; each
        // following row lies 2560 bytes lower, and the last one at 0.
        std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(out.data()) + static_cast<std::ptrdiff_t>(info_.height - 1) * stride,
                                nullptr, nullptr, nullptr};
        const int dstStride[4] = {-stride, 0, 0, 0};
        sws_scale(sws_.get(), f->data, f->linesize, 0, f->height, dst, dstStride);
        return true;
    }

    std::unique_ptr<AVFormatContext, FormatCloser> fmt_;
    std::unique_ptr<AVCodecContext, CodecCloser> video_;
    std::unique_ptr<AVCodecContext, CodecCloser> audioCodec_;
    std::unique_ptr<AVPacket, PacketCloser> packet_;
    std::unique_ptr<AVFrame, FrameCloser> picture_;  // what the decoder gives
    std::unique_ptr<AVFrame, FrameCloser> last_;     // the latest picture, kept for the end
    std::unique_ptr<AVFrame, FrameCloser> sound_;
    std::unique_ptr<SwsContext, SwsCloser> sws_;
    std::unique_ptr<SwrContext, SwrCloser> swr_;
    std::atomic<bool> neverCancel_{false};
    VideoInfo info_;
    // Minus one means there is no such stream. aIndex_ stays set even when its codec could not be
    // opened, so audioCodec_ is the test for usable sound.
    int vIndex_ = -1, aIndex_ = -1;
    // Seconds for one tick of the video stream's timestamps.
    double timeBase_ = 0;
    std::int64_t startPts_ = 0;
    std::int64_t next_ = 0;  // the index of the next picture the decoder gives
    bool havePicture_ = false;
    // ended_ says the demuxer has no more packets, flushed_ that the decoder was told so; Seek
    // clears both.
    bool ended_ = false, flushed_ = false;
    std::vector<float> audio_;
    // Where wanted sound begins, in seconds from the start of the stream.
    double audioFrom_ = 0;
};

std::unique_ptr<VideoDecoder> OpenWithFfmpeg(const std::string& source, const std::atomic<bool>& cancel, std::string& error) {
    auto d = std::make_unique<FfmpegVideoDecoder>();
    if (!d->Open(source, cancel, error)) return nullptr;
    return d;
}

}  // namespace

// The log level belongs to the whole process, so it also silences any other use of FFmpeg's
// libraries in it.
void InstallFfmpegVideoDecoder() {
    // The libraries' own messages would go to standard error; the player reports what matters.
    av_log_set_level(AV_LOG_QUIET);
    VideoDecoderBackend backend;
    backend.open = OpenWithFfmpeg;
    SetVideoDecoderBackend(backend);
}

}  // namespace engine
