#pragma once
// One game per data folder: exclusive advisory locks on the folder itself and on `mirlox.lock` in it, held
// for the whole run. The kernel lets go of them when the process ends, however it ends.
//
// Nothing put in the folder can stand in the way of the folder's own lock; `mirlox.lock` is what a game of
// an older build locks, so both are taken and each build keeps the other out.
#include <filesystem>
#include <string>

namespace mirlox {

class DataFolderLock {
  public:
    enum class Outcome {
        held,
        takenByAnother,
        // The file system cannot lock (a network folder without a lock manager): a second game would not be
        // kept out.
        cannotLock,
        // Something that cannot be locked stands under the lock file's name (a link, a folder, a file the
        // game may not open).
        lockFileUnusable,
        // The folder cannot be opened, nor anything in it: nothing can be saved there, so nothing is locked.
        unusableFolder,
    };

    // Takes both locks; the folder must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return result; }
    // Why the lock could not be taken, when it is not held.
    const std::string& reason() const { return why; }

    static constexpr const char* fileName = "mirlox.lock";

  private:
    int folderFd = -1, fileFd = -1;
    Outcome result = Outcome::held;
    std::string why;
};

}  // namespace mirlox
