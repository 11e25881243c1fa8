// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/replaced_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "cli/checked_stream.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, int error) {
    throw StreamError(("write error: " + path).c_str(), error);
}

// A name beside path that no other run picks: path.XXXXXXXX.tmp.
fs::path TemporaryBeside(const fs::path& path) {
    std::random_device device;
    const auto token = std::uniform_int_distribution<unsigned long>(0, 0xFFFFFFFF)(device);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08lx.tmp", token);
    fs::path temporary = path;
    temporary += suffix;
    return temporary;
}

}  // namespace

void WriteReplacingFile(const std::string& path, std::string_view text) {
    // Arguments arrive in UTF-8 on every system; a path made of char would be
    // read in the Windows code page.
    const fs::path target(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
    const fs::path temporary = TemporaryBeside(target);
    {
        errno = 0;
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) Fail(path, errno);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file) {
            const int error = errno;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            Fail(path, error);
        }
    }
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        // An error of the system's own that has no C library number is reported as EIO.
        const std::error_condition condition = renamed.default_error_condition();
        Fail(path, condition.category() == std::generic_category() ? condition.value() : EIO);
    }
}

}  // namespace cli
