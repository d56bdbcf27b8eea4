#pragma once

#include <string>
#include <vector>

class TForm1;

namespace abuse {

// What must hold between any two events of a game, after the board has scrolled `scrolls` times;
// `ended` tells whether the game has ended. One line for each rule that does not hold.
std::vector<std::string> BrokenInvariants(const TForm1& form, long scrolls, bool ended);

}  // namespace abuse
