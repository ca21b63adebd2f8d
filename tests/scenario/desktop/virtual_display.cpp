#include "tests/scenario/desktop/virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <vector>

extern char** environ;

namespace scenario {
namespace {

// Up once its socket takes a client; false when the server gave up (a display already in use).
bool comes_up(pid_t server, int display) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "/tmp/.X11-unix/X%d", display);
    for (int tries = 0; tries < 400; ++tries) {
        if (waitpid(server, nullptr, WNOHANG) == server) return false;
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool ok = s >= 0 && connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        if (s >= 0) close(s);
        if (ok) return true;
        usleep(25000);
    }
    return false;
}

}  // namespace

// A display number of its own drawn at random from a wide range: servers that
// other tests start and stop at the same time never share a number (a server
// stopping removes its socket by its number, even one that a new server took).
VirtualDisplay::VirtualDisplay(int width, int height) {
    std::random_device seed;
    std::mt19937 random(seed());
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    for (int attempt = 0; attempt < 20 && name_.empty(); ++attempt) {
        const int display = std::uniform_int_distribution<int>(200, 9999)(random);
        char number[24];
        std::snprintf(number, sizeof number, ":%d", display);
        std::vector<std::string> words{"Xvfb", number, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            pid_ = -1;
            return;  // no Xvfb on this machine
        }
        if (comes_up(pid_, display)) {
            name_ = std::string(number);
        } else {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace scenario
