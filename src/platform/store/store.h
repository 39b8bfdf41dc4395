#pragma once
// Persistent named key-value stores: one JSON document per store in the data folder, replaced atomically.
//
// A flush serialises the value on the calling thread and hands the bytes to the writer, which replaces the
// file durably (temporary file in the same folder, fsync, rename over the old one, fsync of the folder).
// The writer is a thread of its own, or the flushing call itself where there are no threads (the browser,
// whose files live in memory). The latest value wins; bytes equal to what is already stored are not
// written again.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "../log.h"
#include "file_ops.h"

namespace mirlox {

using Value = nlohmann::json;

class Stores;

// Who replaces the files: a writer thread, so that a flush never waits for the disk, or the flush itself.
enum class StoreWriter { ownThread, inFlush };

class Store {
public:
    const std::string& name() const { return storeName; }
    // The whole stored document (always an object).
    const Value& data() const { return doc; }
    // nullptr when the key is absent.
    const Value* get(std::string_view key) const;
    void set(const std::string& key, Value value);
    void erase(std::string_view key);
    void clear();
    // Puts the current value on its way to disk at once; never waits for the disk.
    void flush();

private:
    friend class Stores;

// Who replaces the files: a writer thread, so that a flush never waits for the disk, or the flush itself.
enum class StoreWriter { ownThread, inFlush };
    Store(Stores& owner, std::string name, Value doc) : owner(owner), storeName(std::move(name)), doc(std::move(doc)) {}
    Stores& owner;
    std::string storeName;
    Value doc;
};

class Stores {
public:
    // `ops` is the file-call seam; nullptr uses the real calls.
    Stores(std::filesystem::path folder, Log& log, std::shared_ptr<FileOps> ops = nullptr,
           StoreWriter writerPolicy = StoreWriter::ownThread);
    ~Stores();  // waits until every store is on disk
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // Letters and digits only, 1 to 64 characters: no name can form a path.
    static bool validName(std::string_view name);

    // The store of that name, read from disk on first use. A file that cannot be parsed (or holds something
    // other than an object) is moved aside with a log line and the store starts empty. nullptr, with a log
    // line, for a name that is not valid.
    Store* open(std::string_view name);

    // Blocks until every flush handed over so far is on disk (or has failed).
    void waitIdle();
    // Whether the last replace of that store's file went through; false after a failed one.
    bool lastWriteOk(std::string_view name);

    const std::filesystem::path& folder() const { return dir; }
    std::filesystem::path fileOf(std::string_view name) const;

private:
    friend class Store;
    void submit(const std::string& name, std::string bytes);
    void enqueue(const std::string& name, std::string bytes);
    void writerLoop();
    // Takes the first queued store, replaces its file with the lock released, and records the outcome.
    void writeNext(std::unique_lock<std::mutex>& guard);

    std::filesystem::path dir;
    Log& log;
    std::shared_ptr<FileOps> ops;
    StoreWriter policy;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores;  // main thread only

    std::mutex lock;  // guards everything below
    std::condition_variable wake, idle;
    std::map<std::string, std::string> queued;  // name -> latest bytes not yet taken by the writer
    std::map<std::string, std::string> onDisk;  // name -> bytes its file is known to hold
    std::string writing;                        // the store the writer is replacing now
    std::string writingBytes;
    bool busy = false;
    std::map<std::string, bool, std::less<>> writeOk;
    bool stopping = false;
    std::thread writer;  // with StoreWriter::ownThread only
};

}  // namespace mirlox
