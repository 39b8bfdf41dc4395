#pragma once
// The store's file calls on the page: the files live in memory, and each completed replace asks the page
// to write the data folder to IndexedDB, so a save survives the tab being closed.
#include "platform/store/file_ops.h"

namespace mirlox {

class SyncingFileOps : public FileOps {
  public:
    int rename(const char* from, const char* to) override;
};

}  // namespace mirlox
