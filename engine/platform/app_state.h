#pragma once
// Whether the game is in front. A phone sends the app to the background and
// brings it back; on the desktop the window is minimised, hidden or left for
// another window. Both come here as SDL's events, and the game, while in the
// background, neither steps nor draws, and its sound pauses.
union SDL_Event;

namespace eng::platform {

class AppState {
public:
    // Takes any event; true when it changed whether the game is in the background.
    bool feed(const SDL_Event& event);
    bool background() const { return minimised_ || hidden_ || unfocused_ || sent_away_; }

private:
    bool minimised_ = false, hidden_ = false, unfocused_ = false, sent_away_ = false;
};

}  // namespace eng::platform
