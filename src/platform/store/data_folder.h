#pragma once
// The data folder the saves live in: made for the player alone before anything is put in it.
#include <filesystem>
#include <system_error>

namespace mirlox {

// Makes `folder`, and every folder above it that is missing, for the player alone (0700, whatever the
// umask): each is made with that mode in one step, so nobody else can reach into it at any moment. True
// when `folder` was made now; false when it was there already, or with `error` set when it cannot be made.
bool makeDataFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace mirlox
