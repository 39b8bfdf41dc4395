#pragma once
// One game per data folder: an exclusive advisory lock on a file in it, held for the whole run. The kernel
// lets go of it when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace mirlox {

class DataFolderLock {
  public:
    enum class Outcome { held, takenByAnother, unavailable };

    // Takes the lock on `folder/mirlox.lock`; the folder must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return result; }
    // Why the lock could not be taken, when it is unavailable.
    const std::string& reason() const { return why; }

    static constexpr const char* fileName = "mirlox.lock";

  private:
    int fd = -1;
    Outcome result = Outcome::unavailable;
    std::string why;
};

}  // namespace mirlox
