/*
 * Creates the application object and writes the game state as JSON members, without the braces
 * around them. stateFields expands the same list that declares the globals; the overloads of field
 * choose the JSON form by type and pass it to raw, which appends it.
 */
#include "shell/Launch.hpp"

#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"

namespace game {

std::unique_ptr<eng::Application> createApplication() {
    eng::logDebug("main", "Tillomat native library loaded");
    return std::make_unique<GameApplication>();
}

namespace {

// A field whose value is JSON text already.
void raw(std::string& out, const char* name, const std::string& json) {
    // The comma goes before a member when something is already there, so neither the first nor the
    // last needs special care.
    if (!out.empty()) out += ",";
    out += eng::jsonQuote(name) + ":" + json;
}
void field(std::string& out, const char* name, int v) { raw(out, name, std::to_string(v)); }
// Without this overload a bool would be promoted to int and come out as 0 or 1.
void field(std::string& out, const char* name, bool v) { raw(out, name, v ? "true" : "false"); }
void field(std::string& out, const char* name, float v) { raw(out, name, eng::jsonNumber(v)); }
void field(std::string& out, const char* name, const std::string& v) { raw(out, name, eng::jsonQuote(v)); }

}  // namespace

std::string stateFields() {
    std::string out;
// The JSON name is the global's own name, so renaming a global also renames its field for whoever
// reads the state.
#define TILLOMAT_FIELD(type, name, value) field(out, #name, name);
    TILLOMAT_GAME_STATE(TILLOMAT_FIELD)
#undef TILLOMAT_FIELD
    field(out, "MaxZOrder", MaxZOrder);

    std::string mall = "[";
    for (int i = 0; i < 10; ++i) mall += (i ? "," : "") + std::to_string(MallCustomerStatus[i]);
    raw(out, "MallCustomerStatus", mall + "]");

    // The price table is constant after launch; its filled count is enough to see that launch filled it.
    int priced = 0;
    for (int p : itemPrice) priced += p != 0;
    field(out, "itemPriceCount", priced);

    // Only non-zero quantities are listed: two of item 5 in level 3 give "305":2, and empty carts
    // give {}.
    std::string cart = "{";
    bool first = true;
    for (int key = 0; key < 10000; ++key) {
        if (!itemQuantity[key]) continue;
        cart += (first ? "" : ",") + eng::jsonQuote(std::to_string(key)) + ":" + std::to_string(itemQuantity[key]);
        first = false;
    }
    raw(out, "cart", cart + "}");
    return out;
}

}  // namespace game
