#pragma once
// Shared by the fuzz targets: a scratch folder of their own and a check that stops the run on a broken rule.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace mirlox::fuzz {

// Any failed rule is a finding: it is printed and the run stops with the input kept.
inline void require(bool ok, const char* rule, std::string_view detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "broken rule: %s %.*s\n", rule, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A folder for one target's store files, in memory where the machine has one; emptied before each input.
class Scratch {
  public:
    explicit Scratch(const char* target) {
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path = base / ("mirlox-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
    }
    void write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        clear();
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool has(const std::string& name) const { return std::filesystem::exists(path / name); }
    std::filesystem::path path;
};

// Whatever a stored value holds, the lines about it stay short: they quote a little of it, never all.
inline void requireShortLines(const std::vector<std::string>& lines) {
    for (const auto& l : lines) require(l.size() <= 400, "a log line stays short", l.substr(0, 80));
}

}  // namespace mirlox::fuzz
