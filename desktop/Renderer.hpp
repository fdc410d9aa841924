#pragma once
// Draws the director's scenes onto an SDL renderer, a window's or an offscreen surface's, with placeholder art
// (desktop/Placeholder, in the looks of assets/looks.tsv) for missing pictures.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/FontBook.hpp"
#include "desktop/Inscriber.hpp"
#include "desktop/PixelOps.hpp"
#include "desktop/Placeholder.hpp"
#include "engine/Types.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace desktop {

class Renderer {
public:
    // Pictures and texts are kept while they fit the budget; beyond it the least recently drawn go first.
    static constexpr size_t DEFAULT_TEXTURE_BUDGET = size_t{24} << 20;
    explicit Renderer(SDL_Renderer* target, size_t textureBudget = DEFAULT_TEXTURE_BUDGET);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output and draws the running scene, or both scenes of a cross-fade.
    void drawFrame();
    // Bytes of the pictures and texts held now, and the most ever held at the end of a frame.
    size_t textureBytes() const { return bytes_; }
    size_t peakTextureBytes() const { return peakBytes_; }
    // Frees every picture and text; they are made again when next drawn.
    void dropTextures();
    // While a fade's incoming scene is drawn, pictures and texts are made for at most this long in a frame;
    // the rest wait for the next frames, so entering a scene never makes one long frame. 0 (the default, right
    // for pictures of single frames) makes them all at once.
    void spreadMaking(double secondsPerFrame) { spread_ = secondsPerFrame; }
    // The window's slice: a tenth of a 60 Hz frame, so the frame's drawing and a make begun at its end fit in a
    // quarter.
    static constexpr double MAKING_SLICE = 0.0015;

    // For a software renderer: the surface it draws into, asked for at each frame. Flat tiles' fills and the fade
    // are then written into it directly (the software renderer blends a fill many times slower).
    void drawsInto(std::function<SDL_Surface*()> surface) { surfaceOf_ = std::move(surface); }

    // The fill of a missing picture's tile: stable for a name, different for most names.
    static eng::Color3B placeholderColour(const std::string& picture);
    // The name a tile shows: the file name without folders and extension.
    static std::string shortName(const std::string& picture);

private:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool shipped = false;      // from the picture's own file
        bool placeholder = false;  // a tile standing in for a missing picture
        bool opaque = false;       // every pixel covers what lies under it
        int cover = 255;           // how much of what lies under it the picture hides
        // A see-through tile whose solid pixels form a few rectangles (its rim, key caps) is kept without alpha:
        // its body is blended at this one alpha, the blender's quick path, and the solid parts copied over it.
        uint8_t alpha = 255;
        std::vector<SDL_Rect> solid;
        // A tile of flat colour is drawn as fills and keeps no pixels, unless a turned sprite needs them.
        bool flat = false;
        FlatTile tile;
        bool turnFree = false;  // a round tile with nothing on it but words looks the same turned
        // Copies at sizes the picture was drawn at in two frames running: a blended copy at its own size is
        // many times quicker than a blended stretch.
        struct Sized {
            SDL_Texture* tex = nullptr;  // made once asked for in an earlier frame as well
            int w = 0, h = 0;
            unsigned long long first = 0, used = 0;
        };
        std::vector<Sized> sized;
        SDL_Surface* pixels = nullptr;  // premultiplied, kept to be laid straight into the surface drawn into
        size_t bytes = 0;
        unsigned long long used = 0;  // the frame it was last drawn in
    };
    // One node to draw, with its map to pixels, in drawing order.
    struct Item {
        const eng::Node* node;
        eng::Affine m;
    };
    SDL_Renderer* r_;
    FontBook fonts_;
    Inscriber inscriber_{r_, fonts_};
    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, Texture> texts_;
    // This scene pass's labels with text, by parent, looked up when a tile asks whether a label lies on it.
    std::unordered_map<const eng::Node*, std::vector<const eng::Node*>> labels_;
    std::vector<Item> items_;
    Texture dot_;
    // The outgoing scene of a cross-fade, drawn once when the fade starts: a copy of the surface drawn into, or
    // a texture drawn to.
    Texture snapshot_;
    SDL_Surface* stillPixels_ = nullptr;
    const eng::Scene* snapshotOut_ = nullptr;
    const eng::Scene* snapshotIn_ = nullptr;
    float lastProgress_ = 0;
    int outW_ = 0, outH_ = 0;
    eng::Affine toPixels_;
    size_t budget_;
    double spread_ = 0;
    unsigned long long makeUntil_ = 0;  // performance-counter time after which nothing more is made; 0: no limit
    Texture none_;                      // what a picture not made yet draws: nothing
    Texture solidPart_;                 // stands for a tile's solid parts: opaque, never stretched apart
    // Whether something expected to take that long (seconds) may be made now: the first thing in a slice always
    // may, so every frame makes progress; later ones only when they should end within the slice.
    bool mayMake(double expected = 0);
    bool madeInSlice_ = false;
    // What making takes, roughly, on the machines measured: words per letter, pictures per pixel.
    static constexpr double WORDS_PER_LETTER = 15e-6, PICTURE_PER_PIXEL = 10e-9;
    bool software_ = false;  // the blitter, where blending and stretching cost per pixel
    std::function<SDL_Surface*()> surfaceOf_;
    SDL_Surface* direct_ = nullptr;  // the surface drawn into, while fills may be written into it
    // While the output is still flat colour (a base and opaque rectangles over it), fills are only noted, and a
    // see-through fill over the whole output only changes their colours: a stack of screen-sized tiles costs
    // one fill.
    struct Ground {
        bool on = false;
        eng::Color3B base;
        std::vector<std::pair<PixelRect, eng::Color3B>> parts;
    } ground_;
    size_t bytes_ = 0, peakBytes_ = 0;
    size_t triedAt_ = 0;  // the bytes held after the last eviction that could not reach the budget
    unsigned long long triedFrame_ = 0;
    unsigned long long frame_ = 0;

    void begin();
    // Clears the output to black.
    void clearOutput();
    // A fill in pixels, noted while the output is flat colour; settle() draws what was noted.
    void fill(PixelRect r, eng::Color3B c, uint8_t alpha);
    void settle();
    void fillNow(PixelRect r, eng::Color3B c, uint8_t alpha);
    // A flat tile drawn as fills; false when the sprite is turned, and its pixels are needed.
    bool drawFlat(const eng::Node* n, const eng::Affine& m, const Texture& t, eng::Color4B tint);
    // The picture's pixels, made for a flat tile the first time they are needed.
    SDL_Texture* pixelsOf(Texture& t, const std::string& name);
    // Lays kept pixels straight into the surface drawn into when the quad is upright and drawn at their size;
    // false when SDL must draw it.
    bool layPixels(const Texture& t, const eng::Affine& m, const eng::Rect& local, uint8_t alpha);
    // Whether the item is an opaque upright rectangle, and where.
    bool opaqueRect(const Item& item, PixelRect& r);
    // This pass's opaque rectangles by item, and whether an item lies wholly under one drawn after it.
    std::vector<std::pair<size_t, PixelRect>> occluders_;
    bool hidden(size_t item) const;
    void drawScene(const eng::Scene* scene);
    bool takeSnapshot(const eng::Scene* scene);
    void collect(const eng::Node* n, const eng::Affine& parent);
    // Whether the item is opaque and covers the whole output.
    bool coversOutput(const Item& item);
    void drawSelf(const eng::Node* n, const eng::Affine& m);
    void drawSprite(const eng::Node* n, const eng::Affine& m);
    void drawLabel(const eng::Node* n, const eng::Affine& m);
    void drawShapes(const eng::Node* n, const eng::Affine& m);
    void drawProgress(const eng::Node* n, const eng::Affine& m);
    void drawParticles(const eng::Node* n, const eng::Affine& m);

    // Whether a label with text lies on the tile (its own, or a sibling over its middle): then its words stay off.
    bool carriesLabel(const eng::Node* sprite);
    const std::vector<const eng::Node*>& labelsOf(const eng::Node* parent);
    Texture& picture(const std::string& name);
    Texture placeholder(const std::string& name);
    // Makes the texture of a surface, which it frees, in the quickest form its pixels allow.
    Texture keep(SDL_Surface* surface);
    const Texture& particleDot();
    void release(Texture& t);
    // Frees the least recently drawn pictures and texts until they fit the budget again.
    void evict();
    // A textured (or plain) quad: a rectangle of node space with its texture coordinates. Opaque quads that
    // stay axis-aligned are copied without blending.
    void quad(SDL_Texture* tex, const eng::Affine& m, const eng::Rect& local, float u0, float v0, float u1, float v1,
              eng::Color4B colour, Texture* picture = nullptr);
    // The picture's copy at that size in pixels, or null while the size is not yet known to hold.
    SDL_Texture* sizedCopy(Texture& picture, int w, int h);
    bool onScreen(std::initializer_list<eng::Vec2> points) const;
    // Triangles already in pixels; skipped when far out of the output or not finite.
    void triangles(SDL_Texture* tex, std::vector<SDL_Vertex>& v);
};

}  // namespace desktop
