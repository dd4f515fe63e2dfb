#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

/// A program or library of the same build as the running test.
inline std::string besideTheTests(const char* file) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
}

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

/// Runs a shell command and collects its standard output.
inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            result.output.append(buffer.data(), count);
        }
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}
