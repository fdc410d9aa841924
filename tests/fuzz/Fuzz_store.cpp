// The store reader on any bytes: never a crash, and whatever it keeps writes and reads back the same.
#include <cstdint>
#include <cstdlib>

#include "engine/Store.hpp"
#include "tests/fuzz/Utf8.hpp"

// Reads arbitrary bytes as a store and aborts on a broken promise; text that is merely damaged is
// no failure, as its bad lines are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto c = eng::KeyValueStore::read(text);
    for (int line : c.dropped)
        if (line < 1) std::abort();
    // Whatever survives a damaged text must write to one that reads back with nothing dropped and
    // writes again byte for byte the same.
    std::string once = eng::KeyValueStore::write(c.values);
    auto again = eng::KeyValueStore::read(once);
    if (!again.clean() || eng::KeyValueStore::write(again.values) != once) std::abort();
    eng::KeyValueStore s;
    for (auto& [k, v] : c.values) {
        if (auto* f = std::get_if<float>(&v)) s.setFloatForKey(k, *f);
        else if (auto* i = std::get_if<int>(&v)) s.setIntegerForKey(k, *i);
        else if (auto* b = std::get_if<bool>(&v)) s.setBoolForKey(k, *b);
        else s.setStringForKey(k, std::get<std::string>(v));
        s.getIntegerForKey(k);
        s.getFloatForKey(k);
        s.getBoolForKey(k);
    }
    if (!fuzz::validUtf8(s.toJson())) std::abort();
    return 0;
}
