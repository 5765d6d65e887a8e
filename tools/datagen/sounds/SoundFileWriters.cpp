// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SoundFileWriters.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sounds {

namespace {

// Header and body are separate buffers owned by the stream, so both are copied, in this order,
// before the next libogg call can reuse them.
void AppendPage(const ogg_page& page, Bytes& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Read cursor over bytes it does not own; position stays between 0 and bytes->size(), which keeps
// the subtraction in ReadMemory from wrapping.
struct MemoryReader {
    const Bytes* bytes;
    size_t position;
};

// Stands in for fread in vorbisfile's callbacks: it copies what is left when less remains than
// asked for, and returning 0 tells the decoder the data has ended.
size_t ReadMemory(void* target, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    const size_t wanted = size * count;
    const size_t left = reader->bytes->size() - reader->position;
    const size_t n = std::min(wanted, left);
    std::memcpy(target, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return size ? n / size : 0;
}

}  // namespace

// Feeds the samples through libvorbis block by block and gathers the finished Ogg pages in out.
// The first channel sets the length, so the others must hold at least as many frames. Returns
// false for no channels or when libvorbis refuses the settings.
bool EncodeOggVorbis(const std::vector<const Mono*>& channels, uint32_t serial, float quality, Bytes& out) {
    out.clear();
    if (channels.empty()) return false;
    const size_t frames = channels[0]->size();
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, long(channels.size()), kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the serial non-negative as an int: 0x80000001 becomes 1.
    ogg_stream_init(&stream, int(serial & 0x7fffffff));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis wants audio to begin on a fresh page, so the three header packets are flushed out
    // even though their page is not full.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // With 10000 frames the passes take 4096, 4096 and 1808, then 0; that last empty write
        // marks the end of the stream, and the encoder then releases its remaining blocks.
        const size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t c = 0; c < channels.size(); ++c)
                std::memcpy(buffer[c], channels[c]->data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, int(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the bitrate manager hands the packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(page, out);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (n == 0) {
            while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);
            ended = true;
        }
    }
    // The block and the dsp state go before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return !out.empty();
}

bool DecodeOggPeak(const Bytes& ogg, float& peak, size_t& frames) {
    MemoryReader reader{&ogg, 0};
    // Without a seek callback vorbisfile treats the data as a stream read once, front to back;
    // without a close callback the bytes stay the caller's.
    ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
    peak = 0.0f;
    frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // A negative count is an error or a gap in the data, so a damaged stream fails as a whole.
        if (n < 0) {
            ov_clear(&file);
            return false;
        }
        if (n == 0) break;
        const int channels = ov_info(&file, -1)->channels;
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
        frames += size_t(n);
    }
    ov_clear(&file);
    return true;
}

Bytes EncodeWav16(const Mono& samples) {
    Bytes out;
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&out](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes, 236 here
    // and 244 in all.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float s : samples) {
        // Clamping first keeps loud samples from wrapping round in 16 bits; 0.5 becomes 16384 and
        // -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(uint16_t(int16_t(v)));
    }
    return out;
}

bool WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    const std::string temporary = path + ".part";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at closing, so a failed close counts as a failed
    // write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace sounds
