#include "store.h"

#include <system_error>

#include "store_file.h"

namespace mirlox {

const Value* Store::get(std::string_view key) const {
    auto it = doc.find(std::string(key));
    return it == doc.end() ? nullptr : &*it;
}

void Store::set(const std::string& key, Value value) { doc[key] = std::move(value); }

void Store::erase(std::string_view key) { doc.erase(std::string(key)); }

void Store::clear() { doc = Value::object(); }

void Store::flush() {
    // Text that is not valid UTF-8 is stored with replacement characters rather than lost with the rest.
    owner.submit(storeName, doc.dump(-1, ' ', false, Value::error_handler_t::replace));
}

Stores::Stores(std::filesystem::path folder, Log& log, std::shared_ptr<FileOps> fileOps, StoreWriter writerPolicy)
    : dir(std::move(folder)),
      log(log),
      ops(fileOps ? std::move(fileOps) : std::make_shared<FileOps>()),
      policy(writerPolicy) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log.line("store: the data folder cannot be made (" + ec.message() + ")");
    if (policy == StoreWriter::ownThread) writer = std::thread([this] { writerLoop(); });
}

Stores::~Stores() {
    if (policy != StoreWriter::ownThread) return;  // every flush was written before it returned
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_one();
    writer.join();  // the writer empties the queue before it stops
}

bool Stores::validName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

std::filesystem::path Stores::fileOf(std::string_view name) const {
    return dir / (std::string(name) + ".json");
}

Store* Stores::open(std::string_view name) {
    if (!validName(name)) {
        log.line("store: a name that is not 1 to 64 letters and digits was refused");
        return nullptr;
    }
    if (auto it = stores.find(name); it != stores.end()) return it->second.get();

    std::string key(name);
    const std::filesystem::path file = fileOf(name);
    StoreFileRead read = readStoreFile(file);
    if (read.outcome == StoreFileRead::Outcome::loaded) {
        std::lock_guard guard(lock);
        onDisk[key] = std::move(read.bytes);
    } else if (read.outcome == StoreFileRead::Outcome::unusable) {
        // Kept for whoever wants to look at it; the game goes on from an empty store.
        std::string error;
        auto aside = moveAside(file, error);
        std::string where = aside ? "moved aside as " + aside->filename().string()
                                  : "could not be moved aside (" + error + ")";
        log.line("store " + key + ": " + file.filename().string() + " " + read.reason + "; " + where +
                 "; the store starts empty");
        read.doc = Value::object();
    }
    auto store = std::unique_ptr<Store>(new Store(*this, key, std::move(read.doc)));
    Store* result = store.get();
    stores.emplace(std::move(key), std::move(store));
    return result;
}

void Stores::submit(const std::string& name, std::string bytes) {
    enqueue(name, std::move(bytes));
    if (policy != StoreWriter::inFlush) return;
    std::unique_lock guard(lock);
    while (!queued.empty()) writeNext(guard);
}

void Stores::enqueue(const std::string& name, std::string bytes) {
    std::lock_guard guard(lock);
    auto stored = onDisk.find(name);
    bool equalsDisk = stored != onDisk.end() && stored->second == bytes;
    bool inFlight = busy && writing == name;
    auto waiting = queued.find(name);
    if (waiting != queued.end()) {
        if (waiting->second == bytes) return;
        if (equalsDisk && !inFlight) {
            queued.erase(waiting);  // back to what the file holds: nothing to write
            if (queued.empty() && !busy) idle.notify_all();
            return;
        }
        waiting->second = std::move(bytes);  // the latest value wins over one not yet written
        return;
    }
    if (inFlight ? writingBytes == bytes : equalsDisk) return;
    queued.emplace(name, std::move(bytes));
    wake.notify_one();
}

void Stores::writerLoop() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queued.empty(); });
        if (queued.empty()) return;
        writeNext(guard);
    }
}

void Stores::writeNext(std::unique_lock<std::mutex>& guard) {
    auto next = queued.extract(queued.begin());
    writing = std::move(next.key());
    writingBytes = std::move(next.mapped());
    busy = true;
    guard.unlock();

    const std::string fileName = writing + ".json";
    ReplaceResult result = replaceDurably(*ops, dir, fileName, writingBytes);
    if (!result.ok) {
        log.line("store " + writing + ": " +
                 (result.renamed
                      ? fileName + " was replaced but may not be on disk yet (" + result.failure + ")"
                      : fileName + " could not be replaced (" + result.failure +
                            "); the previous file stays"));
    }

    guard.lock();
    // After a failure the file's content is not known, so the next flush writes whatever it holds.
    if (result.ok)
        onDisk[writing] = std::move(writingBytes);
    else
        onDisk.erase(writing);
    writeOk[writing] = result.ok;
    busy = false;
    writing.clear();
    writingBytes.clear();
    if (queued.empty()) idle.notify_all();
}

void Stores::waitIdle() {
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return queued.empty() && !busy; });
}

bool Stores::lastWriteOk(std::string_view name) {
    std::lock_guard guard(lock);
    auto it = writeOk.find(name);
    return it == writeOk.end() || it->second;
}

}  // namespace mirlox
