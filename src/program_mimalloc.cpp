// The executable's operator new and delete from mimalloc; linking its shared
// library replaces malloc as well.
#include <mimalloc-new-delete.h>

namespace {

// Models touch their memory all over: transparent huge pages save most of the
// page faults and TLB misses.
const bool kLargePages = [] {
    mi_option_enable(mi_option_large_os_pages);
    return true;
}();

}  // namespace
