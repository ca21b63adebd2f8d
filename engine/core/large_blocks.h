#pragma once
// Pictures (decoded PNGs, textures, captures, text sprites) are large blocks
// that come and go with every room. The C library's allocator gives a large
// block its own mapping, returned to the system when it is freed, but after
// the first such free it raises that threshold, and later pictures are cut
// from the heap, whose freed holes the process keeps: the resident memory of
// a long session then climbs with every new peak. A fixed threshold keeps
// every large block in its own mapping, so memory follows what is in use.
namespace eng {

// Once per process, before the first picture; later calls change nothing.
void keep_large_blocks_apart();

}  // namespace eng
