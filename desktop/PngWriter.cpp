/*
 * Encodes a surface as a PNG in memory and opens the file only at the end, so a failed conversion
 * or compression leaves an existing file untouched. Pixels pass through a format conversion where
 * needed, a row filter and zlib, then go out as the IHDR, IDAT and IEND chunks.
 */
#include "desktop/PngWriter.hpp"

#include <SDL.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace desktop {

namespace {

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
    put32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

}  // namespace

std::string writePng(SDL_Surface* surface, const std::string& file) {
    if (!surface) return "no picture to save";
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    const int channels = alpha ? 4 : 3;
    const int w = surface->w, h = surface->h;
    const Uint32 wanted = alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    // Rows in the PNG's own byte order; the common formats need no conversion copy.
    SDL_Surface* rows = surface->format->format == wanted ? surface : SDL_ConvertSurfaceFormat(surface, wanted, 0);
    if (!rows) return std::string("cannot convert the picture: ") + SDL_GetError();
    // Holds only a converted copy; the caller's own surface is never freed here.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned(rows == surface ? nullptr : rows, SDL_FreeSurface);

    // Each row with the "sub" filter, which turns the flat fills of a frame into runs of zeros.
    const size_t stride = static_cast<size_t>(w) * channels + 1;
    std::vector<unsigned char> raw(stride * static_cast<size_t>(h));
    SDL_LockSurface(rows);
    for (int y = 0; y < h; ++y) {
        const auto* src = static_cast<const unsigned char*>(rows->pixels) + static_cast<size_t>(y) * rows->pitch;
        unsigned char* dst = raw.data() + static_cast<size_t>(y) * stride;
        dst[0] = 1;
        // Each byte less the same channel one pixel to the left, modulo 256: two pixels of 10, 20,
        // 30 become 10, 20, 30, 0, 0, 0.
        for (int i = 0; i < w * channels; ++i)
            dst[1 + i] = static_cast<unsigned char>(src[i] - (i >= channels ? src[i - channels] : 0));
    }
    SDL_UnlockSurface(rows);

    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return "cannot compress the picture";
    // deflateBound leaves room for the whole result, so one deflate call must reach Z_STREAM_END;
    // anything else counts as failure.
    std::vector<unsigned char> packed(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    int rc = deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return "cannot compress the picture";

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(w));
    put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    chunk(out, "IHDR", header.data(), header.size());
    chunk(out, "IDAT", packed.data(), packed.size());
    chunk(out, "IEND", nullptr, 0);

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), std::fclose);
    // Buffered bytes may fail only when they are flushed, so the flush is checked before success
    // is reported.
    if (!f || std::fwrite(out.data(), 1, out.size(), f.get()) != out.size() || std::fflush(f.get()) != 0)
        return "cannot save " + file;
    return "";
}

}  // namespace desktop
