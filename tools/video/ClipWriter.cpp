/*
 * Encodes drawn pictures and optional mono samples into one MP4 through FFmpeg. WriteClip opens
 * the muxer, then the encoders with their streams, and then the output file and its header,
 * because each stage needs what the one before has set. Its loop has the caller draw a frame in
 * RGBA, converts it to YUV 4:2:0, encodes it, and then sends the sound up to the end of that
 * frame. Encoded packets go through Writer::Drain into the file. At the end both encoders are
 * flushed before the trailer is written.
 */
#include "ClipWriter.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns what WriteClip allocates, so that its early returns release everything; members not yet set
// stay null, which the free calls accept. The two streams belong to `fmt` and go with it. One
// packet serves both encoders, as they are drained in turn.
struct Writer {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* vs = nullptr;
    AVStream* as = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;

    ~Writer() {
        sws_freeContext(sws);
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (fmt) {
            // Freeing the format context does not close its file, so the file is closed first.
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
    }

    // Writes out every packet the encoder has ready; called after each frame sent. EAGAIN (it
    // wants more input) and EOF (it has been flushed) both end the loop as success.
    bool Drain(AVCodecContext* c, AVStream* st, std::string& error) {
        while (true) {
            int rc = avcodec_receive_packet(c, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                error = "encoding failed: " + AvError(rc);
                return false;
            }
            // The muxer may choose another time base for the stream when the header is written.
            // Were that 1/12288, a packet at 3 in a 1/12 base would become 3072.
            av_packet_rescale_ts(packet, c->time_base, st->time_base);
            packet->stream_index = st->index;
            // This call takes over the packet's data and leaves the packet blank, so it can be
            // filled again without an unref.
            rc = av_interleaved_write_frame(fmt, packet);
            if (rc < 0) {
                error = "writing failed: " + AvError(rc);
                return false;
            }
        }
    }
};

}  // namespace

bool WriteClip(const std::string& path, const ClipSpec& spec, const DrawFrame& draw, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    Writer w;
    if (avformat_alloc_output_context2(&w.fmt, nullptr, "mp4", path.c_str()) < 0 || !w.fmt) {
        error = "no mp4 muxer";
        return false;
    }
    w.fmt->flags |= AVFMT_FLAG_BITEXACT;

    const bool h264 = spec.h264Crf > 0;
    const AVCodec* vc = h264 ? avcodec_find_encoder_by_name("libx264") : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!vc) {
        error = h264 ? "no H.264 encoder" : "no MPEG-4 encoder";
        return false;
    }
    w.video = avcodec_alloc_context3(vc);
    w.video->width = spec.width;
    w.video->height = spec.height;
    // One tick is one frame, so the frame's index serves as its timestamp below.
    w.video->time_base = AVRational{1, spec.frameRate};
    w.video->framerate = AVRational{spec.frameRate, 1};
    w.video->pix_fmt = AV_PIX_FMT_YUV420P;
    w.video->gop_size = spec.keyframeEvery;
    w.video->max_b_frames = 0;
    // MP4 keeps the codec's headers in the track description, not in the packets; the flag must be
    // set before the encoder is opened.
    w.video->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    w.video->thread_count = 1;
    if (h264) {
        av_opt_set(w.video->priv_data, "preset", "slow", 0);
        av_opt_set(w.video->priv_data, "tune", "animation", 0);
        av_opt_set_int(w.video->priv_data, "crf", spec.h264Crf, 0);
    } else {
        w.video->flags |= AV_CODEC_FLAG_QSCALE;
        // The quantiser is given in lambda units: quality 2 becomes 2 x 118 = 236.
        w.video->global_quality = FF_QP2LAMBDA * spec.quality;
    }
    if (int rc = avcodec_open2(w.video, vc, nullptr); rc < 0) {
        error = "video encoder: " + AvError(rc);
        return false;
    }
    w.vs = avformat_new_stream(w.fmt, nullptr);
    w.vs->time_base = w.video->time_base;
    // Copied after opening, since opening the encoder produces the header data the track needs.
    avcodec_parameters_from_context(w.vs->codecpar, w.video);

    if (!spec.sound.empty()) {
        const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!ac) {
            error = "no AAC encoder";
            return false;
        }
        w.audio = avcodec_alloc_context3(ac);
        // Planar floats let the samples be copied without conversion; with one channel they all
        // lie in data[0].
        w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        w.audio->sample_rate = spec.soundRate;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        av_channel_layout_copy(&w.audio->ch_layout, &mono);
        w.audio->bit_rate = spec.soundBitRate;
        w.audio->time_base = AVRational{1, spec.soundRate};
        w.audio->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
        if (int rc = avcodec_open2(w.audio, ac, nullptr); rc < 0) {
            error = "sound encoder: " + AvError(rc);
            return false;
        }
        w.as = avformat_new_stream(w.fmt, nullptr);
        w.as->time_base = w.audio->time_base;
        avcodec_parameters_from_context(w.as->codecpar, w.audio);
    }

    // Opening truncates the file, so it waits until the encoders are ready: a missing encoder
    // leaves an existing file as it was.
    if (int rc = avio_open(&w.fmt->pb, path.c_str(), AVIO_FLAG_WRITE); rc < 0) {
        error = "cannot write " + path + ": " + AvError(rc);
        return false;
    }
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "fflags", "+bitexact", 0);
    int rc = avformat_write_header(w.fmt, &opts);
    av_dict_free(&opts);
    if (rc < 0) {
        error = "header: " + AvError(rc);
        return false;
    }

    w.packet = av_packet_alloc();
    w.frame = av_frame_alloc();
    w.frame->format = w.video->pix_fmt;
    w.frame->width = spec.width;
    w.frame->height = spec.height;
    av_frame_get_buffer(w.frame, 0);
    // Source and target have the same size, so only the pixel format changes.
    w.sws = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGBA, spec.width, spec.height, AV_PIX_FMT_YUV420P,
                           SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(spec.width) * spec.height * 4);

    // Sound and pictures go in step, so the file interleaves them closely.
    std::size_t soundAt = 0;
    // The encoder sets its frame size when opened; for plain AAC it is 1024 samples.
    const int soundChunk = w.audio ? w.audio->frame_size : 0;
    if (w.audio) {
        w.sound = av_frame_alloc();
        w.sound->format = w.audio->sample_fmt;
        w.sound->nb_samples = soundChunk;
        w.sound->sample_rate = spec.soundRate;
        av_channel_layout_copy(&w.sound->ch_layout, &w.audio->ch_layout);
        av_frame_get_buffer(w.sound, 0);
    }
    // Sends whole chunks for as long as the next one starts before `untilSeconds`. At 16000 Hz and
    // 12 frames a second, the first picture ends at sample 1333, so the chunks starting at 0 and
    // 1024 go and the one at 2048 waits.
    auto sendSound = [&](double untilSeconds) -> bool {
        while (w.audio && soundAt < spec.sound.size() &&
               static_cast<double>(soundAt) / spec.soundRate < untilSeconds) {
            // The encoder may still hold the last buffer; this gives the frame a fresh one if so.
            av_frame_make_writable(w.sound);
            auto* dst = reinterpret_cast<float*>(w.sound->data[0]);
            for (int i = 0; i < soundChunk; ++i) {
                const std::size_t at = soundAt + static_cast<std::size_t>(i);
                // The last chunk is filled up with silence.
                dst[i] = at < spec.sound.size() ? spec.sound[at] : 0.0f;
            }
            w.sound->pts = static_cast<std::int64_t>(soundAt);
            soundAt += static_cast<std::size_t>(soundChunk);
            if (avcodec_send_frame(w.audio, w.sound) < 0 || !w.Drain(w.audio, w.as, error)) return false;
        }
        return true;
    };

    for (int i = 0; i < spec.frameCount; ++i) {
        std::fill(rgba.begin(), rgba.end(), 0);
        draw(i, rgba);
        av_frame_make_writable(w.frame);
        const std::uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
        const int srcStride[4] = {spec.width * 4, 0, 0, 0};
        sws_scale(w.sws, src, srcStride, 0, spec.height, w.frame->data, w.frame->linesize);
        w.frame->pts = i;
        if (avcodec_send_frame(w.video, w.frame) < 0 || !w.Drain(w.video, w.vs, error)) return false;
        if (!sendSound(static_cast<double>(i + 1) / spec.frameRate)) return false;
    }
    // A time beyond any real clip, so that all remaining sound is sent.
    if (!sendSound(1e9)) return false;
    // A null frame tells the encoder to hand over the frames it still holds back; Drain then runs
    // to EOF.
    avcodec_send_frame(w.video, nullptr);
    if (!w.Drain(w.video, w.vs, error)) return false;
    if (w.audio) {
        avcodec_send_frame(w.audio, nullptr);
        if (!w.Drain(w.audio, w.as, error)) return false;
    }
    // The trailer completes the MP4's index, so it comes after the last packet of both tracks.
    if (rc = av_write_trailer(w.fmt); rc < 0) {
        error = "trailer: " + AvError(rc);
        return false;
    }
    return true;
}
