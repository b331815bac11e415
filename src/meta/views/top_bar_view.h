// How the top bar looks.
#pragma once

namespace fp {

class TopUIWindow;

// From the top of the screen to the bar's gold edge, with the room for a notch.
float TopBarHeight();

// From the top of the screen to the lowest edge of the bar or of the tab that hangs from it.
float TopBarReach();

void BuildTopBar(TopUIWindow& window);

}  // namespace fp
