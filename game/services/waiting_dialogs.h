#pragma once
// The dialogs that come by themselves, the rating prompt and the update
// offer, wait for the house screen and come one at a time: the next opens
// once the house screen is free (nothing modal open, no button in the middle
// of its press, no room change underway), never over a room of play, another
// dialog or the parental gate.
#include <deque>
#include <string>

namespace game {

class Game;
class DumpFields;

class WaitingDialogs {
public:
    void add_rate_prompt();
    // An offer open or waiting already stands for this one too.
    void add_update_offer(const Game& game, const std::string& version);
    // Opens the next one when the house screen is free.
    void open_next(Game& game);
    // "waiting": the kinds in the order they will open.
    void dump(DumpFields& f) const;

private:
    struct Waiting {
        std::string kind;     // "rate_us" or "update_offer"
        std::string version;  // of an update offer
    };
    std::deque<Waiting> waiting_;
};

// On the house screen, awake (the evening house opens nothing), with nothing
// open in front of it and nothing under way.
bool house_screen_free(const Game& game);

}  // namespace game
