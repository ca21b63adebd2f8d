#include "engine/core/large_blocks.h"

#include <malloc.h>

#include <mutex>

namespace eng {

void keep_large_blocks_apart() {
    static std::once_flag once;
    // 256 KiB: a 256 x 256 picture and anything larger; setting it also fixes
    // the trim threshold, which would otherwise move with it.
    std::call_once(once, [] { ::mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
}

}  // namespace eng
