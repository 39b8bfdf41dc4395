#include "syncing_file_ops.h"

#include "page_calls.h"

namespace mirlox {

int SyncingFileOps::rename(const char* from, const char* to) {
    int result = FileOps::rename(from, to);
    if (result == 0) page::requestSync();  // the new file is in place: that is what must reach the disk
    return result;
}

}  // namespace mirlox
