// The picture-size reader on any bytes: a size only within the limits, never a crash.
#include <cstdint>
#include <cstdlib>

#include "engine/Assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto s = eng::Assets::pngSize(data, size);
    if (s && (s->width < 1 || s->height < 1 || s->width > eng::Assets::MAX_PICTURE_SIDE ||
              s->height > eng::Assets::MAX_PICTURE_SIDE ||
              double(s->width) * s->height > double(eng::Assets::MAX_PICTURE_PIXELS)))
        std::abort();
    return 0;
}
