// Freed memory kept for reuse where the C library can be told so.
#include "core/platform/memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wex::platform {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 32 MB (the most glibc allows) come from the heap rather than from mappings of their
  // own, and the heap keeps up to 256 MB of freed memory instead of returning it.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace wex::platform
