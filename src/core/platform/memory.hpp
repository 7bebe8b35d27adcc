// How the program's memory is kept between the pages of a run.
#pragma once

#include <cstddef>

namespace wex::platform {

// A run builds pages of megabytes one after the other. The C library would hand each back to the system
// when it is freed and take fresh memory for the next, where every 4 KB page costs a page fault when it
// is first written; kept instead, the next page reuses it. Called once at the start of the program.
void KeepFreedMemoryForReuse();

}  // namespace wex::platform
