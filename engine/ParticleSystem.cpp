#include "engine/ParticleSystem.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "engine/Engine.hpp"

namespace eng {

namespace {

// A plist dictionary flattened to key -> text of its value.
bool readPlist(const char* text, size_t size, std::map<std::string, std::string>& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text, size)) return false;
    pugi::xml_node dict = doc.child("plist").child("dict");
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
    if (p < e && *p == '+') ++p;
    double v = 0;
    auto r = std::from_chars(p, e, v);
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
    return v ? static_cast<float>(std::clamp(*v, lo, hi)) : def;
}

int count(const std::map<std::string, std::string>& m, const char* key, int def, int lo, int hi) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    auto v = numberText(it->second);
    return v ? static_cast<int>(std::clamp(*v, static_cast<double>(lo), static_cast<double>(hi))) : def;
}

Color4F colour(const std::map<std::string, std::string>& m, const char* prefix, Color4F def) {
    std::string p(prefix);
    return {num(m, (p + "Red").c_str(), def.r, -1, 1), num(m, (p + "Green").c_str(), def.g, -1, 1),
            num(m, (p + "Blue").c_str(), def.b, -1, 1), num(m, (p + "Alpha").c_str(), def.a, -1, 1)};
}

}  // namespace

bool ParticleDefinition::load(const std::string& path, ParticleDefinition& d) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_FILE_BYTES) return false;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return false;
    return parse(text.data(), text.size(), d);
}

bool ParticleDefinition::parse(const char* text, size_t size, ParticleDefinition& d) {
    std::map<std::string, std::string> m;
    if (!readPlist(text, size, m) || !m.count("maxParticles")) return false;
    d.fromFile = true;
    d.texture = m.count("textureFileName") ? m["textureFileName"] : "";
    d.maxParticles = count(m, "maxParticles", 40, 1, MAX_PARTICLES);  // a broken file must not exhaust memory
    d.duration = num(m, "duration", d.duration);
    if (d.duration < 0) d.duration = -1;
    d.life = num(m, "particleLifespan", d.life, 0, kMaxMagnitude);
    d.lifeVariance = num(m, "particleLifespanVariance", d.lifeVariance);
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
    d.additive = num(m, "blendFuncDestination", 771) == 1;
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::string name = file.find(".plist") != std::string::npos ? file : file + ".plist";
    ParticleDefinition def;
    std::string path = assets().fullPathForFilename(name);
    if (path.empty() || !ParticleDefinition::load(path, def)) def = ParticleDefinition();
    auto* p = makeAuto<ParticleSystem>(def);
    p->file_ = name;
    return p;
}

ParticleSystem::ParticleSystem(const ParticleDefinition& def) : def_(def) {
    anchor_ = {0.5f, 0.5f};
    particles_.reserve(static_cast<size_t>(def_.maxParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    emitting_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

float ParticleSystem::rand11() {
    return static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min()) * 2.0f - 1.0f;
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= def_.maxParticles) return;
    Particle p;
    p.pos = {def_.sourceVariance.x * rand11(), def_.sourceVariance.y * rand11()};
    p.total = p.life = std::max(0.05f, def_.life + def_.lifeVariance * rand11());
    float a = (def_.angle + def_.angleVariance * rand11()) * 3.14159265f / 180.0f;
    float sp = def_.speed + def_.speedVariance * rand11();
    p.dir = {std::cos(a) * sp, std::sin(a) * sp};
    p.size = std::max(0.0f, def_.startSize + def_.startSizeVariance * rand11());
    float end = std::max(0.0f, def_.endSize + def_.endSizeVariance * rand11());
    p.sizeDelta = (end - p.size) / p.life;
    auto pick = [&](Color4F c, Color4F v) {
        return Color4F(std::clamp(c.r + v.r * rand11(), 0.f, 1.f), std::clamp(c.g + v.g * rand11(), 0.f, 1.f),
                       std::clamp(c.b + v.b * rand11(), 0.f, 1.f), std::clamp(c.a + v.a * rand11(), 0.f, 1.f));
    };
    p.color = pick(def_.startColor, def_.startColorVariance);
    Color4F e = pick(def_.endColor, def_.endColorVariance);
    p.colorDelta = {(e.r - p.color.r) / p.life, (e.g - p.color.g) / p.life, (e.b - p.color.b) / p.life,
                    (e.a - p.color.a) / p.life};
    p.angle = a;
    p.radius = def_.maxRadius + def_.maxRadiusVariance * rand11();
    p.radiusDelta = (def_.minRadius - p.radius) / p.life;
    p.degPerSec = def_.rotatePerSecond * 3.14159265f / 180.0f;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (emitting_) {
        float rate = def_.emissionRate > 0 ? def_.emissionRate : def_.maxParticles / std::max(0.05f, def_.life);
        emitCarry_ += rate * dt;
        // Never more in one frame than there is room for: a huge rate fills the emitter and no more.
        double whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        double room = def_.maxParticles - static_cast<double>(particles_.size());
        for (int i = 0, n = static_cast<int>(std::clamp(whole, 0.0, room)); i < n; ++i) emitOne();
        elapsed_ += dt;
        if (def_.duration >= 0 && elapsed_ >= def_.duration) emitting_ = false;
    }
    for (auto& p : particles_) {
        p.life -= dt;
        if (def_.emitterType == 1) {
            p.angle += p.degPerSec * dt;
            p.radius += p.radiusDelta * dt;
            p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        } else {
            p.dir += def_.gravity * dt;
            p.pos += p.dir * dt;
        }
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   std::clamp(p.color.a + p.colorDelta.a * dt, 0.f, 1.f)};
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());
}

}  // namespace eng
