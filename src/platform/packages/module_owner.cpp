// Who may write a module file or its folder: only the player, root, and the player's own private group.
#include "module_file.h"

#ifndef __EMSCRIPTEN__

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace mirlox {
namespace {

std::vector<char> entryBuffer(int which) {
    long size = ::sysconf(which);
    return std::vector<char>(size > 0 ? static_cast<std::size_t>(size) : 16384);
}

// Whether group `gid` is the player's own: named like the player, and either the player's primary group or
// one with no other member. Such a group is the player alone, whatever its right to write.
bool playersOwnGroup(gid_t gid) {
    passwd user{}, *foundUser = nullptr;
    group team{}, *foundGroup = nullptr;
    auto userBuffer = entryBuffer(_SC_GETPW_R_SIZE_MAX), groupBuffer = entryBuffer(_SC_GETGR_R_SIZE_MAX);
    if (::getpwuid_r(::geteuid(), &user, userBuffer.data(), userBuffer.size(), &foundUser) != 0 ||
        !foundUser || ::getgrgid_r(gid, &team, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 ||
        !foundGroup)
        return false;
    const std::string name = user.pw_name;
    if (name != team.gr_name) return false;
    if (user.pw_gid == gid) return true;
    for (char** member = team.gr_mem; member && *member; ++member)
        if (name != *member) return false;
    return true;
}

std::string groupName(gid_t gid) {
    group team{}, *found = nullptr;
    auto buffer = entryBuffer(_SC_GETGR_R_SIZE_MAX);
    if (::getgrgid_r(gid, &team, buffer.data(), buffer.size(), &found) == 0 && found) return team.gr_name;
    return std::to_string(gid);
}

std::string modeText(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

}  // namespace

std::optional<std::string> othersMayWrite(unsigned uid, unsigned gid, unsigned mode, std::string_view what) {
    const std::string it(what);
    if (uid != ::geteuid() && uid != 0)
        return it + " belongs to user " + std::to_string(uid) + ", neither the player nor root";
    if (mode & S_IWOTH) return "other users may write " + it + " (mode " + modeText(mode) + ")";
    if ((mode & S_IWGRP) && !playersOwnGroup(gid))
        return "group " + groupName(gid) + " may write " + it + " (mode " + modeText(mode) +
               "), and it is not the player's own";
    return std::nullopt;
}

}  // namespace mirlox

#endif
