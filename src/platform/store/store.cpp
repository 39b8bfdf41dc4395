#include "store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "data_folder.h"
#include "store_file.h"

namespace mirlox {

const Value* Store::get(std::string_view key) const {
    auto it = doc.find(std::string(key));
    return it == doc.end() ? nullptr : &*it;
}

namespace {
void appendBoolean(std::string& out, bool b) {
    if (b)
        out.append("true", 4);
    else
        out.append("false", 5);
}

// Text the library writes as it is, between quotes: printable ASCII but for the quote and the backslash.
bool plainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

void appendString(std::string& out, const std::string& text) {
    if (plainText(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {  // escapes, and bad UTF-8 replaced, as the library writes them
        out += Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
    }
}

template <class Number>
void appendWhole(std::string& out, Number n) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}
}  // namespace

void appendStoreText(std::string& out, const Value& value) {
    switch (value.type()) {
        case Value::value_t::boolean:
            appendBoolean(out, *value.get_ptr<const Value::boolean_t*>());
            return;
        case Value::value_t::null:
            out.append("null", 4);
            return;
        case Value::value_t::array: {
            out += '[';
            bool first = true;
            for (const Value& item : *value.get_ptr<const Value::array_t*>()) {
                if (!std::exchange(first, false)) out += ',';
                if (const auto* b = item.get_ptr<const Value::boolean_t*>())  // the bulk of a saved play
                    appendBoolean(out, *b);
                else
                    appendStoreText(out, item);
            }
            out += ']';
            return;
        }
        case Value::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!std::exchange(first, false)) out += ',';
                appendString(out, it.key());
                out += ':';
                appendStoreText(out, it.value());
            }
            out += '}';
            return;
        }
        case Value::value_t::string:
            appendString(out, *value.get_ptr<const Value::string_t*>());
            return;
        case Value::value_t::number_integer:
            appendWhole(out, *value.get_ptr<const Value::number_integer_t*>());
            return;
        case Value::value_t::number_unsigned:
            appendWhole(out, *value.get_ptr<const Value::number_unsigned_t*>());
            return;
        default:  // fractions (and anything else) as the library writes them
            out += value.dump(-1, ' ', false, Value::error_handler_t::replace);
    }
}

void Store::set(const std::string& key, Value value) {
    ++changes;
    doc[key] = std::move(value);
}

void Store::erase(std::string_view key) {
    ++changes;
    doc.erase(std::string(key));
}

void Store::clear() {
    ++changes;
    doc = Value::object();
}

void Store::flush() {
    // Text that is not valid UTF-8 is stored with replacement characters rather than lost with the rest.
    if (flushedAt != changes) {
        flushed.clear();  // made into the same string, which keeps its room from the last time
        appendStoreText(flushed, doc);
        flushedAt = changes;
    }
    owner.submit(storeName, flushed);
}

Stores::Stores(std::filesystem::path folder, Log& log, std::shared_ptr<FileOps> fileOps,
               StoreWriter writerPolicy)
    : dir(std::move(folder)),
      log(log),
      ops(fileOps ? std::move(fileOps) : std::make_shared<FileOps>()),
      policy(writerPolicy) {
    prepareFolder();
    if (policy == StoreWriter::ownThread) writer = std::thread([this] { writerLoop(); });
}

void Stores::prepareFolder() {
    std::error_code ec;
    const bool made = makeDataFolder(dir, ec);
    if (ec) {
        problem = "cannot be made (" + ec.message() + ")";
    } else if (!std::filesystem::is_directory(dir, ec)) {
        problem = "is not a folder";
    } else if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        problem = "cannot be written (" + std::error_code(errno, std::generic_category()).message() + ")";
    }
    if (!problem.empty()) {
        log.line("store: the data folder " + dir.string() + " " + problem + "; nothing is saved");
        return;
    }
    // Nobody else may plant anything in the saves folder. A folder the game just made is the player's alone;
    // one that was there already loses only others' right to write (a shared folder, with the sticky bit
    // such as /tmp, is left as it is).
    struct stat info {};
    if (!made && ::stat(dir.c_str(), &info) == 0 && info.st_uid == ::geteuid() && !(info.st_mode & S_ISVTX) &&
        (info.st_mode & (S_IWGRP | S_IWOTH))) {
        if (::chmod(dir.c_str(), info.st_mode & 07755) == 0)
            log.line("store: the data folder " + dir.string() +
                     " was writable by others; now only by the player");
    }
    // A run that was ended in the middle of a write leaves its temporary file; only ours match the pattern.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const auto dot = name.find(".json.tmp-");
        if (dot == std::string::npos || name[0] != '.') continue;
        if (!isTemporaryOf(name, name.substr(1, dot + 4))) continue;
        struct stat left {};
        if (::lstat(entry.path().c_str(), &left) == 0 && S_ISREG(left.st_mode) && left.st_uid == ::geteuid())
            ::unlink(entry.path().c_str());
    }
}

Stores::~Stores() {
    if (policy == StoreWriter::inFlush) {
        std::unique_lock guard(lock);
        requeueFailed();  // the end of the game is one more chance for what failed
        while (!queued.empty()) writeBatch(guard);
        return;
    }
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
    const std::string fileName = file.filename().string();
    if (read.outcome == StoreFileRead::Outcome::loaded) {
        std::lock_guard guard(lock);
        onDisk[key] = std::move(read.bytes);
    } else if (read.outcome == StoreFileRead::Outcome::corrupt) {
        // Kept for whoever wants to look at it; the game goes on from an empty store.
        std::string error;
        auto aside = moveAside(file, error);
        std::string where = aside ? "moved aside as " + aside->filename().string()
                                  : "could not be moved aside (" + error + ")";
        log.line("store " + key + ": " + fileName + " " + read.reason + "; " + where +
                 "; the store starts empty");
        read.doc = Value::object();
    } else if (read.outcome == StoreFileRead::Outcome::unreadable) {
        // What could not be read may still hold the player's progress: it is neither moved nor written over.
        if (problem.empty())  // in a folder that cannot be used, that has been said once already
            log.line("store " + key + ": " + fileName + " " + read.reason +
                     "; it is left as it is and not written over; the store starts empty");
        std::lock_guard guard(lock);
        heldBack.insert(key);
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
    if (moments > 0)
        flushedInMoment = true;  // written when the moment ends
    else
        writeInline(guard);
}

void Stores::writeInline(std::unique_lock<std::mutex>& guard) {
    if (!failed.empty() && std::chrono::steady_clock::now() >= nextRetry) requeueFailed();
    while (!queued.empty()) writeBatch(guard);
}

void Stores::beginMoment() {
    std::lock_guard guard(lock);
    ++moments;
}

void Stores::endMoment() {
    std::unique_lock guard(lock);
    if (--moments > 0) return;
    if (policy == StoreWriter::inFlush) {
        // As a flush outside a moment would have: what failed goes again once its back-off has passed.
        if (std::exchange(flushedInMoment, false) || !queued.empty()) writeInline(guard);
    } else if (!queued.empty()) {
        wake.notify_one();
    }
}

void Stores::enqueue(const std::string& name, std::string bytes) {
    if (!problem.empty()) return;  // said once when the folder was found unusable
    std::lock_guard guard(lock);
    if (heldBack.count(name)) return;
    failed.erase(name);  // a newer value replaces the one waiting for its retry, and goes at once
    auto stored = onDisk.find(name);
    bool equalsDisk = stored != onDisk.end() && stored->second == bytes;
    auto flying = writing.find(name);
    bool inFlight = flying != writing.end();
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
    if (inFlight ? flying->second == bytes : equalsDisk) return;
    queued.emplace(name, std::move(bytes));
    wake.notify_one();
}

void Stores::requeueFailed() {
    for (auto& [name, bytes] : failed) queued.emplace(name, std::move(bytes));  // a newer queued value stays
    failed.clear();
}

void Stores::writerLoop() {
    std::unique_lock guard(lock);
    bool lastTry = false;
    for (;;) {
        if (writable()) {
            writeBatch(guard);
            continue;
        }
        if (stopping) {  // and nothing is queued
            if (failed.empty() || lastTry) return;
            lastTry = true;  // the end of the game is one more chance for what failed
            requeueFailed();
            continue;
        }
        auto ready = [this] { return stopping || writable(); };
        if (failed.empty())
            wake.wait(guard, ready);
        else if (!wake.wait_until(guard, nextRetry, ready))
            requeueFailed();
    }
}

void Stores::writeBatch(std::unique_lock<std::mutex>& guard) {
    using Clock = std::chrono::steady_clock;
    writing.swap(queued);
    busy = true;
    guard.unlock();

    // Every file of the batch is renamed into place first; one folder sync then makes all the renames
    // durable.
    std::vector<std::pair<std::string, ReplaceResult>> results;
    bool anyRenamed = false;
    for (const auto& [name, bytes] : writing) {
        results.emplace_back(name, renameIntoPlace(*ops, dir, name + ".json", bytes));
        anyRenamed = anyRenamed || results.back().second.renamed;
    }
    if (anyRenamed) {
        const std::string folderFailure = syncFolder(*ops, dir);
        for (auto& [name, result] : results) {
            if (!result.renamed) continue;
            result.failure = folderFailure;
            result.ok = folderFailure.empty();
        }
    }

    guard.lock();
    // What landed is recorded before what failed, so that a failure of the batch sets the back-off.
    for (const auto& [name, result] : results)
        if (result.ok) record(name, writing[name], result);
    bool anyFailed = false;
    for (const auto& [name, result] : results) {
        if (result.ok) continue;
        record(name, writing[name], result);
        anyFailed = true;
    }
    if (anyFailed) {
        // One step of the back-off per batch: its stores were tried together.
        backOff = std::clamp(backOff * 2, std::chrono::milliseconds(500), std::chrono::milliseconds(30000));
        nextRetry = Clock::now() + backOff;
    }
    busy = false;
    writing.clear();
    if (queued.empty()) idle.notify_all();
}

void Stores::record(const std::string& name, std::string& bytes, const ReplaceResult& result) {
    const std::string fileName = name + ".json";
    int& inRow = failures[name];
    if (result.ok) {
        if (inRow > 0)
            log.line("store " + name + ": " + fileName + " is written again after " + std::to_string(inRow) +
                     (inRow == 1 ? " failed try" : " failed tries"));
        failures.erase(name);
        lastFailure.erase(name);
        onDisk[name] = std::move(bytes);
        // There is room again: what failed before goes now rather than at its back-off.
        backOff = std::chrono::milliseconds(0);
        requeueFailed();
    } else {
        // One line when a store stops reaching the disk, not one per retry.
        if (++inRow == 1)
            log.line("store " + name + ": " +
                     (result.renamed
                          ? fileName + " was replaced but may not be on disk yet (" + result.failure + ")"
                          : fileName + " could not be replaced (" + result.failure +
                                "); the previous file stays") +
                     "; it is tried again");
        lastFailure[name] = result.failure;
        // After a failure the file's content is not known, so the next flush writes whatever it holds.
        onDisk.erase(name);
        if (!queued.count(name)) failed[name] = std::move(bytes);
    }
    writeOk[name] = result.ok;
}

void Stores::waitIdle() {
    std::unique_lock guard(lock);
    if (policy == StoreWriter::inFlush) {
        while (!queued.empty()) writeBatch(guard);  // what a moment still holds back
        return;
    }
    ++waiters;
    wake.notify_one();
    idle.wait(guard, [this] { return queued.empty() && !busy; });
    --waiters;
}

void Stores::retryFailed() {
    std::unique_lock guard(lock);
    if (failed.empty()) return;
    requeueFailed();
    if (policy == StoreWriter::ownThread)
        wake.notify_one();
    else if (moments == 0)
        while (!queued.empty()) writeBatch(guard);
    else
        flushedInMoment = true;  // written when the moment ends
}

bool Stores::lastWriteOk(std::string_view name) {
    std::lock_guard guard(lock);
    auto it = writeOk.find(name);
    return it == writeOk.end() || it->second;
}

std::vector<std::string> Stores::unsaved() {
    std::vector<std::string> names;
    for (auto& one : unsavedWithReasons()) names.push_back(std::move(one.store));
    return names;
}

std::vector<Stores::Unsaved> Stores::unsavedWithReasons() {
    if (!problem.empty()) return {};  // nothing is saved at all, which was said once
    std::lock_guard guard(lock);
    std::map<std::string, std::string> why;
    for (const auto& name : heldBack) why[name] = "its file could not be read and is left as it is";
    for (const auto& [name, inRow] : failures)
        if (inRow > 0) why[name] = "its last write failed: " + lastFailure[name];
    std::vector<Unsaved> result;
    for (auto& [name, text] : why) result.push_back({name, std::move(text)});
    return result;
}

}  // namespace mirlox
