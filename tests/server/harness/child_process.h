#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace pomvale::server::test {

/// Another process, whose output (both streams) is read here. It is killed at the latest when this object ends.
class ChildProcess {
public:
    /// Runs pomvale-server, with `input` as its standard input.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& input = {});
    /// Runs `main` in a copy of this process, which should have no other threads.
    explicit ChildProcess(const std::function<void()>& main) { start(main, {}); }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The URL in the first line, "listening on URL".
    std::string awaitUrl();

    struct Outcome {
        int exitCode;  ///< -1 after a signal.
        std::string output;
    };
    Outcome awaitEnd();

    void signal(int number) const;
    pid_t id() const { return id_; }

private:
    void start(const std::function<void()>& main, const std::string& input);

    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace pomvale::server::test
