#pragma once
// Persistent named key-value stores: one JSON document per store in the data folder, replaced atomically.
//
// A flush serialises the value on the calling thread and hands the bytes to the writer, which replaces the
// file durably (temporary file in the same folder, fsync, rename over the old one, fsync of the folder).
// The writer is a thread of its own, or the flushing call itself where there are no threads (the browser,
// whose files live in memory). The latest value wins; bytes equal to what is already stored are not
// written again. A write that fails is kept and tried again until it lands.
//
// Stores flushed in one moment of play (a tick, a tap) are written together when the moment ends: each file
// is renamed into place, then one folder sync makes all of them durable, where one each would cost a sync
// per store.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../log.h"
#include "../moments.h"
#include "file_ops.h"

namespace mirlox {

using Value = nlohmann::json;

class Stores;
struct ReplaceResult;

// Who replaces the files: a writer thread, so that a flush never waits for the disk, or the flush itself
// (a failed write is then tried again at a later flush once its back-off has passed).
enum class StoreWriter { ownThread, inFlush };

// Appends the value's compact JSON text, byte for byte as Value::dump(-1, ' ', false, replace) writes it,
// without the library's writer for every true and false of a saved play.
void appendStoreText(std::string& out, const Value& value);

class Store {
  public:
    const std::string& name() const { return storeName; }
    // The whole stored document (always an object).
    const Value& data() const { return doc; }
    // nullptr when the key is absent.
    const Value* get(std::string_view key) const;
    void set(const std::string& key, Value value);
    // Changes the value at `key` in place (null when absent): `change(Value&)`, with no copy of the rest.
    template <class Change>
    void update(const std::string& key, Change&& change) {
        ++changes;
        change(doc[key]);
    }
    void erase(std::string_view key);
    void clear();
    // Puts the current value on its way to disk at once; never waits for the disk. A document unchanged
    // since the last flush sends the bytes made then.
    void flush();
    // Counts the changes to the document: equal counts, the same document.
    std::uint64_t changeCount() const { return changes; }

  private:
    friend class Stores;
    Store(Stores& owner, std::string name, Value doc)
        : owner(owner), storeName(std::move(name)), doc(std::move(doc)) {}
    Stores& owner;
    std::string storeName;
    Value doc;
    std::uint64_t changes = 0;
    std::uint64_t flushedAt = ~std::uint64_t{0};  // the count the bytes below were made at
    std::string flushed;
};

class Stores : public Moments {
  public:
    // `ops` is the file-call seam; nullptr uses the real calls. The folder is made if it is missing and kept
    // for the player alone (0700); temporary files an ended run left in it are removed.
    Stores(std::filesystem::path folder, Log& log, std::shared_ptr<FileOps> ops = nullptr,
           StoreWriter writerPolicy = StoreWriter::ownThread);
    ~Stores() override;  // waits until every store is on disk, trying a failed write once more
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // Letters and digits only, 1 to 64 characters: no name can form a path.
    static bool validName(std::string_view name);

    // The store of that name, read from disk on first use. A file that was read whole but cannot be parsed
    // (or holds something other than an object) is moved aside with a log line and the store starts empty.
    // A file that cannot be read (no permission, not a regular file, a link, too large) is left as it is:
    // the store starts empty and is never written, so that nothing overwrites it. nullptr, with a log line,
    // for a name that is not valid.
    Store* open(std::string_view name);

    // While a moment is open (they nest), flushes are queued and the writer starts on none of them; when the
    // outermost one closes, everything queued is written as one batch with one folder sync. Main thread only.
    Moment moment() { return Moment(this); }
    void beginMoment() override;
    void endMoment() override;

    // Blocks until every flush handed over so far is on disk (or has failed); inside a moment too, since
    // whoever waits wants it on disk now.
    void waitIdle();
    // Tries every failed write again now, without waiting for its back-off (focus loss, exit); inside a
    // moment, when it ends.
    void retryFailed();
    // Whether the last replace of that store's file went through; false after a failed one.
    bool lastWriteOk(std::string_view name);
    // The stores whose latest value is not on disk: a write failed and waits for its retry, or the store's
    // file could not be read and is not written over. Empty when the folder cannot be used (see below).
    std::vector<std::string> unsaved();
    struct Unsaved {
        std::string store;
        std::string why;  // the failed step of its last write, or that its file is left as it is
    };
    std::vector<Unsaved> unsavedWithReasons();

    // Empty when the folder can hold the saves; otherwise why not. Nothing is written then.
    const std::string& folderProblem() const { return problem; }

    const std::filesystem::path& folder() const { return dir; }
    std::filesystem::path fileOf(std::string_view name) const;

  private:
    friend class Store;
    void submit(const std::string& name, std::string bytes);
    void enqueue(const std::string& name, std::string bytes);
    void writerLoop();
    // With `lock` held: whether the writer may take what is queued now.
    bool writable() const { return !queued.empty() && (stopping || moments == 0 || waiters > 0); }
    // Takes every queued store, replaces their files with `guard` released (one folder sync for all of them),
    // and records each one's outcome.
    void writeBatch(std::unique_lock<std::mutex>& guard);
    // With `lock` held: one store's outcome of the batch just written.
    void record(const std::string& name, std::string& bytes, const ReplaceResult& result);
    // StoreWriter::inFlush: writes what is queued, and what failed once its back-off has passed.
    void writeInline(std::unique_lock<std::mutex>& guard);
    void prepareFolder();
    void requeueFailed();  // with `lock` held

    std::filesystem::path dir;
    std::string problem;
    Log& log;
    std::shared_ptr<FileOps> ops;
    StoreWriter policy;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores;  // main thread only

    std::mutex lock;  // guards everything below
    std::condition_variable wake, idle;
    std::map<std::string, std::string> queued;   // name -> latest bytes not yet taken by the writer
    std::map<std::string, std::string> onDisk;   // name -> bytes its file is known to hold
    std::map<std::string, std::string> writing;  // name -> bytes of the batch the writer is replacing now
    bool busy = false;
    int moments = 0;               // open moments, nested ones counted
    bool flushedInMoment = false;  // some store was flushed since the outermost moment opened
    int waiters = 0;               // threads in waitIdle, for whom what is queued goes even inside a moment
    std::map<std::string, bool, std::less<>> writeOk;
    std::map<std::string, std::string> failed;       // name -> latest bytes whose write failed, for the retry
    std::map<std::string, int> failures;             // name -> writes failed in a row
    std::map<std::string, std::string> lastFailure;  // name -> why its last write failed
    std::set<std::string, std::less<>> heldBack;     // stores whose unreadable file is never written over
    std::chrono::steady_clock::time_point nextRetry;
    std::chrono::milliseconds backOff{0};
    bool stopping = false;
    std::thread writer;  // with StoreWriter::ownThread only
};

}  // namespace mirlox
