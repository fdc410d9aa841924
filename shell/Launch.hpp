#pragma once
// What the executable needs of the game: its application object and its state for the driver.

#include <memory>
#include <string>

#include "engine/Application.hpp"

namespace game {

// Made once at start, as the library-load owner does, and kept until the app ends.
std::unique_ptr<eng::Application> createApplication();
// Every global of the game state as JSON fields, for the driver's "state".
std::string stateFields();

}  // namespace game
