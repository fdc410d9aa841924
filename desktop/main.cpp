// The tillomat executable: the game in a window, or headless under the driver.
#include "desktop/Options.hpp"

int main(int argc, char** argv) { return desktop::runMain(argc, argv); }
