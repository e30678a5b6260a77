/*
 * Starts a program with its standard input, output and error tied to pipes, and reads what it
 * prints. The constructor forks and executes; awaitUrl reads just the first line, and awaitEnd
 * reads the rest and collects the exit status. The process id doubles as the state: above 0 the
 * child still has to be reaped, 0 means that this is done.
 */
#include "server/harness/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace pomvale::server::test {

const char* const kServerProgram = POMVALE_SERVER_PROGRAM;

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& input) {
    // The user's own settings must not reach a test.
    arguments.insert(arguments.begin(), {"env", "XDG_CONFIG_HOME=/nonexistent", program});
    // These pointers lead into the strings of arguments, which must not change from here on. The
    // null pointer ends the list for execvp.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    // The input is written before the fork, when nothing reads yet, so it must fit into the pipe's
    // buffer. O_CLOEXEC drops the original descriptors at exec; the copies made by dup2 stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || write(in[1], input.data(), input.size()) < 0 ||
        (id_ = fork()) < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // With in[1] closed the child sees the end of its input, and with out[1] closed reading can
    // end once the child's side is gone.
    for (const int descriptor : {in[0], in[1], out[1]}) close(descriptor);
    output_ = fdopen(out[0], "r");
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    if (id_ > 0) waitpid(id_, nullptr, 0);
    std::fclose(output_);
}

std::string ChildProcess::awaitUrl() {
    constexpr std::string_view kStart = "listening on ";
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    if (!line.starts_with(kStart)) throw std::runtime_error("the server said: " + line);
    return line.substr(kStart.size());
}

ChildProcess::Outcome ChildProcess::awaitEnd() {
    std::string output;
    // Reading to the end comes before waiting; otherwise a child blocked on a full pipe would
    // never exit.
    for (int letter; (letter = std::fgetc(output_)) != EOF;) output += static_cast<char>(letter);
    int status = 0;
    // Zeroing the id keeps signal and the destructor away from a number that the system may give
    // to another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

void ChildProcess::signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

}  // namespace pomvale::server::test
