#pragma once
// A real X server for a test: Xvfb on a free display number, stopped when the
// test ends. Tests skip without Xvfb.
#include <sys/types.h>

#include <string>

namespace scenario {

class VirtualDisplay {
public:
    // A screen of width x height pixels.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return !name_.empty(); }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace scenario
