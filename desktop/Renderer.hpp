#pragma once
// Draws the director's scenes onto an SDL renderer, a window's or an offscreen surface's, with placeholder art
// (desktop/Placeholder, in the looks of assets/looks.tsv) for missing pictures.

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/FontBook.hpp"
#include "desktop/Inscriber.hpp"
#include "engine/Types.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace desktop {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output and draws the running scene, or both scenes of a cross-fade.
    void drawFrame();

    // The fill of a missing picture's tile: stable for a name, different for most names.
    static eng::Color3B placeholderColour(const std::string& picture);
    // The name a tile shows: the file name without folders and extension.
    static std::string shortName(const std::string& picture);

private:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
        int cover = 255;  // how much of what lies under it the picture hides
    };
    SDL_Renderer* r_;
    FontBook fonts_;
    Inscriber inscriber_{r_, fonts_};
    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, Texture> texts_;
    Texture dot_;
    Texture fade_;
    int outW_ = 0, outH_ = 0;
    eng::Affine toPixels_;

    void begin();
    // One scene's tree, then the words of its placeholders.
    void drawScene(const eng::Node* scene);
    void visit(const eng::Node* n);
    void drawSelf(const eng::Node* n, const eng::Affine& m);
    void drawSprite(const eng::Node* n, const eng::Affine& m);
    void drawLabel(const eng::Node* n, const eng::Affine& m);
    void drawShapes(const eng::Node* n, const eng::Affine& m);
    void drawProgress(const eng::Node* n, const eng::Affine& m);
    void drawParticles(const eng::Node* n, const eng::Affine& m);
    void drawFaded(const eng::Node* scene, float alpha);

    const Texture& picture(const std::string& name);
    Texture placeholder(const std::string& name);
    const Texture& particleDot();
    // A textured (or plain) quad: a rectangle of node space with its texture coordinates.
    void quad(SDL_Texture* tex, const eng::Affine& m, const eng::Rect& local, float u0, float v0, float u1, float v1,
              eng::Color4B colour);
    bool onScreen(std::initializer_list<eng::Vec2> points) const;
    // Triangles already in pixels; skipped when far out of the output or not finite.
    void triangles(SDL_Texture* tex, std::vector<SDL_Vertex>& v);
};

}  // namespace desktop
