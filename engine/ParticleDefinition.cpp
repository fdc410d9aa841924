/*
 * Turns property-list XML into a ParticleDefinition. The load step reads the bytes and hands them
 * to parse, which flattens the dictionary into a string map and then pulls the fields out through
 * num, count and colour. Those helpers clamp a number they can read and otherwise return the
 * default they were given. For many fields that default is the value already in the caller's
 * struct, so what the struct holds beforehand matters.
 */
#include "engine/ParticleDefinition.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>

namespace eng {

namespace {

// A plist dictionary flattened to key -> text of its value.
bool readPlist(const char* text, size_t size, std::map<std::string, std::string>& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text, size)) return false;
    pugi::xml_node dict = doc.child("plist").child("dict");
    // Also accepts text whose root is the dictionary itself, without the plist wrapper.
    if (!dict) dict = doc.child("dict");
    if (!dict) return false;
    std::string key;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        std::string tag = n.name();
        if (tag == "key") {
            key = n.text().as_string();
        } else if (!key.empty()) {
            if (tag == "true" || tag == "false")
                out[key] = tag == "true" ? "1" : "0";
            else
                out[key] = n.text().as_string();
            // Each key serves one value; a value with no key before it is skipped. When a key
            // occurs twice, the later value wins.
            key.clear();
        }
    }
    return true;
}

// A finite number read from the start of the text (whatever the locale), or none.
std::optional<double> numberText(const std::string& s) {
    const char* p = s.data();
    const char* e = p + s.size();
    while (p < e && std::isspace(static_cast<unsigned char>(*p))) ++p;
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (p < e && *p == '+') ++p;
    double v = 0;
    auto r = std::from_chars(p, e, v);
    // Text after the number is ignored, so "12px" gives 12. Words such as "inf" and "nan" do
    // parse, which is why the finite check is needed as well.
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Positions, sizes, speeds and angles far beyond any screen are damage: clamped so no later sum overflows.
constexpr double kMaxMagnitude = 1e6;

float num(const std::map<std::string, std::string>& m, const char* key, float def, double lo = -kMaxMagnitude,
          double hi = kMaxMagnitude) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    auto v = numberText(it->second);
    // Clamping happens in double, before narrowing to float: "2e7" becomes 1e6 under the default
    // limits. The fallback itself is not clamped.
    return v ? static_cast<float>(std::clamp(*v, lo, hi)) : def;
}

int count(const std::map<std::string, std::string>& m, const char* key, int def, int lo, int hi) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    auto v = numberText(it->second);
    // The clamp must come before the cast, because converting a double outside the range of int is
    // undefined. Fractions are cut off, so "12.9" gives 12.
    return v ? static_cast<int>(std::clamp(*v, static_cast<double>(lo), static_cast<double>(hi))) : def;
}

Color4F colour(const std::map<std::string, std::string>& m, const char* prefix, Color4F def) {
    std::string p(prefix);
    // Each channel falls back on its own, so a file may give only some of them. Negative values
    // pass because variances use this helper too.
    return {num(m, (p + "Red").c_str(), def.r, -1, 1), num(m, (p + "Green").c_str(), def.g, -1, 1),
            num(m, (p + "Blue").c_str(), def.b, -1, 1), num(m, (p + "Alpha").c_str(), def.a, -1, 1)};
}

}  // namespace

bool ParticleDefinition::load(const std::string& path, ParticleDefinition& d) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // The size is checked before the buffer is allocated; a file of exactly MAX_FILE_BYTES is
    // still accepted.
    if (ec || size > MAX_FILE_BYTES) return false;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // A file that shrank since it was measured gives a short read and fails here.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return false;
    return parse(text.data(), text.size(), d);
}

bool ParticleDefinition::parse(const char* text, size_t size, ParticleDefinition& d) {
    std::map<std::string, std::string> m;
    // The maxParticles key is what marks a dictionary as a particle definition. Up to this point
    // the caller's struct is untouched.
    if (!readPlist(text, size, m) || !m.count("maxParticles")) return false;
    d.fromFile = true;
    d.texture = m.count("textureFileName") ? m["textureFileName"] : "";
    d.maxParticles = count(m, "maxParticles", 40, 1, MAX_PARTICLES);  // a broken file must not exhaust memory
    d.duration = num(m, "duration", d.duration);
    // Any negative length is folded into the single endless value, so -0.5 becomes -1.
    if (d.duration < 0) d.duration = -1;
    d.life = num(m, "particleLifespan", d.life, 0, kMaxMagnitude);
    d.lifeVariance = num(m, "particleLifespanVariance", d.lifeVariance);
    // The fallback is 0 and not the current value, so a file without a rate gets one derived from
    // maxParticles and life.
    d.emissionRate = num(m, "emissionRate", 0, 0, MAX_EMISSION_RATE);
    d.startSize = num(m, "startParticleSize", d.startSize);
    d.startSizeVariance = num(m, "startParticleSizeVariance", d.startSizeVariance);
    d.endSize = num(m, "finishParticleSize", d.endSize);
    d.endSizeVariance = num(m, "finishParticleSizeVariance", d.endSizeVariance);
    d.startColor = colour(m, "startColor", d.startColor);
    d.startColorVariance = colour(m, "startColorVariance", d.startColorVariance);
    d.endColor = colour(m, "finishColor", d.endColor);
    d.endColorVariance = colour(m, "finishColorVariance", d.endColorVariance);
    d.angle = num(m, "angle", d.angle);
    d.angleVariance = num(m, "angleVariance", d.angleVariance);
    d.speed = num(m, "speed", d.speed);
    d.speedVariance = num(m, "speedVariance", d.speedVariance);
    d.gravity = {num(m, "gravityx", d.gravity.x), num(m, "gravityy", d.gravity.y)};
    d.sourceVariance = {num(m, "sourcePositionVariancex", d.sourceVariance.x),
                        num(m, "sourcePositionVariancey", d.sourceVariance.y)};
    d.emitterType = count(m, "emitterType", 0, 0, 1);
    d.maxRadius = num(m, "maxRadius", 0);
    d.maxRadiusVariance = num(m, "maxRadiusVariance", 0);
    d.minRadius = num(m, "minRadius", 0);
    d.rotatePerSecond = num(m, "rotatePerSecond", 0);
    // Without the key the fallback 771 differs from 1, so additive ends up false.
    d.additive = num(m, "blendFuncDestination", 771) == 1;
    return true;
}

}  // namespace eng
