#pragma once
// Instances that want the back key hold it through this interface, beside
// their object type: the front-most holder with track_back_key set gets it.
namespace game {

class BackKeyHolder {
public:
    virtual ~BackKeyHolder() = default;
    virtual void on_back_key() = 0;
    bool track_back_key = false;
};

}  // namespace game
