// Advice to the system about large memory the program is about to fill.
#pragma once

#include <cstddef>

namespace wex::platform {

// The buffer (megabytes, filled right away: the participants of a large competition) is better backed
// by huge pages, where the system offers them on request: every 4 KB page would otherwise cost a page
// fault of its own when it is first written. Only advice; nothing happens where it is not understood.
void AdviseHugePages(void* data, std::size_t bytes);

// A run builds pages of megabytes one after the other. The C library would hand each back to the system
// when it is freed and take fresh memory for the next, where every 4 KB page costs a page fault when it
// is first written; kept instead, the next page reuses it. Called once at the start of the program.
void KeepFreedMemoryForReuse();

}  // namespace wex::platform
