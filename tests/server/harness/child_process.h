#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pomvale::server::test {

/// Where pomvale-server was built.
extern const char* const kServerProgram;

/// Another process, whose output (both streams) is read here. It is killed at the latest when this object ends.
class ChildProcess {
public:
    /// `input` is its standard input.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& input = {});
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
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace pomvale::server::test
