#pragma once
// The towerkin program built beside the running test, started as a child process with its
// output (stdout and stderr together) going to a file.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace game_program {

inline std::filesystem::path Path() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path() / "towerkin";
}

// The child's process id, or -1 when it could not be started.
inline pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& outputFile) {
    std::string program = Path().string();
    std::vector<std::string> copies = args;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The last of the authored levels the autoplay plays one after the other from level 0.
inline int LastLevel() {
    const std::filesystem::path levels =
        std::filesystem::path(TOWERKIN_SOURCE_ASSETS) / "LevelData";
    int level = 0;
    while (std::filesystem::exists(levels / ("Level_" + std::to_string(level + 1) + ".json")))
        ++level;
    return level;
}

// Waits for the child: its exit code, or -1 when it did not exit by itself (a signal).
inline int Wait(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace game_program
