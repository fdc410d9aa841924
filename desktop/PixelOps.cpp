#include "desktop/PixelOps.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {

// (d * (255 - a) + s * a) / 255 for red and blue at once and for green, rounded exactly: the two channels of
// a pair sit 16 bits apart, so their sums never meet.
inline uint32_t mixPixel(uint32_t d, uint32_t srcRB, uint32_t srcG, uint32_t keep) {
    uint32_t rb = (d & 0xff00ffu) * keep + srcRB + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t g = (d & 0x00ff00u) * keep + srcG + 0x008000u;
    g = ((g + ((g >> 8) & 0x00ff00u)) >> 8) & 0x00ff00u;
    return 0xff000000u | rb | g;
}

#if defined(__SSE2__)
// Eight channels of two pixels at once: (d * keep + s * a + 128) / 255, rounded as mixPixel rounds.
inline __m128i divide255(__m128i t) { return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8); }

// Four pixels at a time, each half unpacked to 16-bit channels, mixed and packed back; where it stopped. Groups
// of four clear source pixels are skipped when asked.
template <class Mix>
int fourAtATime(uint32_t* d, const uint32_t* s, int n, bool skipClear, Mix mix) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        if (skipClear && _mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i lo = mix(_mm_unpacklo_epi8(dv, zero), _mm_unpacklo_epi8(sv, zero));
        __m128i hi = mix(_mm_unpackhi_epi8(dv, zero), _mm_unpackhi_epi8(sv, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
    return x;
}
#endif

// One row of pixels mixed with one colour; the colour's terms are s * a + 128 for each channel.
void mixRow(uint32_t* row, int n, uint32_t srcRB, uint32_t srcG, uint32_t keep, const uint16_t term[4]) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i add =
        _mm_set_epi16(static_cast<short>(term[3]), static_cast<short>(term[2]), static_cast<short>(term[1]),
                      static_cast<short>(term[0]), static_cast<short>(term[3]), static_cast<short>(term[2]),
                      static_cast<short>(term[1]), static_cast<short>(term[0]));
    x = fourAtATime(row, row, n, false,
                    [&](__m128i dd, __m128i) { return divide255(_mm_add_epi16(_mm_mullo_epi16(dd, k), add)); });
#else
    (void)term;
#endif
    for (; x < n; ++x) row[x] = mixPixel(row[x], srcRB, srcG, keep);
}

// One row of a picture laid over a row of pixels at alpha.
void mixRows(uint32_t* d, const uint32_t* s, int n, uint32_t a) {
    const uint32_t keep = 255 - a;
    int x = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(static_cast<short>(keep)), al = _mm_set1_epi16(static_cast<short>(a));
    const __m128i half = _mm_set1_epi16(128);
    x = fourAtATime(d, s, n, false, [&](__m128i dd, __m128i ss) {
        return divide255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dd, k), _mm_mullo_epi16(ss, al)), half));
    });
#endif
    for (; x < n; ++x) {
        uint32_t p = s[x];
        d[x] = mixPixel(d[x], (p & 0xff00ffu) * a, (p & 0x00ff00u) * a, keep);
    }
}

struct Lock {
    SDL_Surface* s;
    explicit Lock(SDL_Surface* surface) : s(surface) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    }
    ~Lock() {
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
};

}  // namespace

bool xrgbSurface(const SDL_Surface* s) {
    return s && s->format && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xff0000u &&
           s->format->Gmask == 0x00ff00u && s->format->Bmask == 0x0000ffu;
}

void fillPixels(SDL_Surface* s, PixelRect r, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, s->w), y1 = std::min(r.y + r.h, s->h);
    if (x1 <= x0 || y1 <= y0 || alpha == 0) return;
    Lock lock(s);
    if (alpha == 255) {
        // Plain stores, not SDL's streaming ones: the pixels are blended over again within the frame, so they are
        // better left in the cache.
        const uint32_t p = 0xff000000u | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
        for (int y = y0; y < y1; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x0, x1 - x0, p);
        return;
    }
    const uint32_t a = alpha, keep = 255 - a;
    const uint32_t srcRB = ((uint32_t{red} << 16) | blue) * a, srcG = (uint32_t{green} << 8) * a;
    // Byte order in memory: blue, green, red, the unused byte (kept opaque).
    const uint16_t term[4] = {static_cast<uint16_t>(blue * a + 128), static_cast<uint16_t>(green * a + 128),
                              static_cast<uint16_t>(red * a + 128), static_cast<uint16_t>(255 * a + 128)};
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        mixRow(row + x0, x1 - x0, srcRB, srcG, keep, term);
    }
}

void blendPicture(SDL_Surface* dst, const SDL_Surface* src, uint8_t alpha) {
    if (alpha == 0 || src->w != dst->w || src->h != dst->h) return;
    Lock lock(dst);
    const size_t rowBytes = static_cast<size_t>(dst->w) * 4;
    const uint32_t a = alpha;
    for (int y = 0; y < dst->h; ++y) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        if (alpha == 255)
            std::memcpy(d, s, rowBytes);
        else
            mixRows(d, s, dst->w, a);
    }
}

bool atOwnSize(const SDL_Surface* picture, float w, float h) {
    return std::fabs(w - static_cast<float>(picture->w)) <= 1.0f &&
           std::fabs(h - static_cast<float>(picture->h)) <= 1.0f;
}

void layCentred(SDL_Surface* dst, const SDL_Surface* src, eng::Vec2 centre, uint8_t alpha) {
    blendPremultiplied(dst, src, static_cast<int>(std::lround(centre.x - static_cast<float>(src->w) / 2)),
                       static_cast<int>(std::lround(centre.y - static_cast<float>(src->h) / 2)), alpha);
}

SDL_Surface* premultipliedCopy(SDL_Surface* picture) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    Lock lock(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x], a = p >> 24;
            if (a == 255) continue;
            row[x] = mixPixel(0, (p & 0xff00ffu) * a, (p & 0x00ff00u) * a, 0) & 0x00ffffffu;
            row[x] |= a << 24;
        }
    }
    return s;
}

void blendPremultiplied(SDL_Surface* dst, const SDL_Surface* src, int x, int y, uint8_t alpha) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + src->w, dst->w), y1 = std::min(y + src->h, dst->h);
    if (x1 <= x0 || y1 <= y0 || alpha == 0) return;
    Lock lock(dst);
    const uint32_t g = alpha;
    const int n = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + row * dst->pitch) + x0;
        const auto* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (row - y) * src->pitch) +
            (x0 - x);
        int i = 0;
#if defined(__SSE2__)
        const __m128i half = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
        const __m128i gl = _mm_set1_epi16(static_cast<short>(g));
        // Words are mostly clear pixels: four clear ones at once are skipped.
        i = fourAtATime(d, s, n, true, [&](__m128i dd, __m128i ss) {
            if (g != 255) ss = divide255(_mm_add_epi16(_mm_mullo_epi16(ss, gl), half));
            // Each pixel's alpha in its four lanes.
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(ss, 0xFF), 0xFF);
            __m128i kept = divide255(_mm_add_epi16(_mm_mullo_epi16(dd, _mm_sub_epi16(full, a)), half));
            return _mm_add_epi16(kept, ss);
        });
#endif
        for (; i < n; ++i) {
            uint32_t p = s[i];
            if (p == 0) continue;
            if (g != 255) {
                uint32_t ag = p >> 24;
                p = mixPixel(0, (p & 0xff00ffu) * g, (p & 0x00ff00u) * g, 0) & 0x00ffffffu;
                p |= ((ag * g + 127) / 255) << 24;
            }
            uint32_t keep = 255 - (p >> 24);
            uint32_t kept = mixPixel(d[i], 0, 0, keep);
            d[i] = 0xff000000u | ((kept & 0xff00ffu) + (p & 0xff00ffu)) | ((kept & 0x00ff00u) + (p & 0x00ff00u));
        }
    }
}

}  // namespace desktop
