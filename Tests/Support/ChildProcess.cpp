/*
 * Starts a program with one socket as its standard input and output and a file as its standard
 * error, then talks to it in lines. The constructor forks, and readLine collects what arrives
 * until a line is whole. isRunning reaps the child and stores its exit code; signal, wait and the
 * destructor go by that code, so none of them signals a process number that is no longer the
 * child's.
 */
#include "Tests/Support/ChildProcess.h"

#include "Tests/Support/Eventually.h"
#include "Tests/Support/SystemCall.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

constexpr std::chrono::milliseconds LongestSilence = std::chrono::minutes(4);
constexpr int CouldNotStart = 127;
constexpr int KilledBySignal = 128;

std::vector<std::string> environmentWith(const ChildProcess::Environment& extra)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!extra.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : extra)
        entries.emplace_back(name).append("=").append(value);
    return entries;
}

// The pointers lead into the texts, so those must stay alive and unchanged until exec. The extra
// element stays null and ends the list.
std::vector<char*> nullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        pointers[i] = texts[i].data();
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment)
{
    std::vector<std::string> entries = environmentWith(environment);
    const std::vector<char*> argv = nullTerminated(command);
    const std::vector<char*> envp = nullTerminated(entries);

    // A socket and not two pipes, since writing to it after the child's end need not raise SIGPIPE.
    std::array<int, 2> ends = {};
    checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
    const int logDescriptor = checked(creat(logFile().c_str(), S_IRUSR | S_IWUSR), "creat");

    id_ = checked(fork(), "fork");
    if (id_ == 0) {
        // Linux sends this when the thread that forked ends, not only the process, so that thread
        // must live as long as the child.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(logDescriptor, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1); // or the child would keep the test's connections open
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only if exec failed; the message goes to the log. _exit leaves alone the output
        // buffers copied from the parent.
        perror(argv[0]);
        _exit(CouldNotStart);
    }
    socket_ = ends[0];
    // If this copy stayed open, readLine would never see the end of the output.
    close(ends[1]);
    close(logDescriptor);
}

ChildProcess::~ChildProcess()
{
    if (!exitCode_) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

void ChildProcess::writeLine(const std::string& line) const
{
    const std::string text = line + '\n';
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::closeInput() const
{
    // Closes one direction: the program reads the end of its input, and its output can still be
    // read.
    shutdown(socket_, SHUT_WR);
}

std::optional<std::string> ChildProcess::readLine()
{
    while (unread_.find('\n') == std::string::npos) {
        pollfd output{.fd = socket_, .events = POLLIN, .revents = 0};
        if (poll(&output, 1, LongestSilence.count()) == 0)
            throw std::runtime_error("the program doesn't answer; its log:\n" + log());

        std::array<char, 4096> buffer = {};
        const ssize_t count = read(socket_, buffer.data(), buffer.size());
        if (count <= 0)
            return std::nullopt;
        unread_.append(buffer.data(), count);
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    // The newline goes too. One read may bring several lines, and the rest stays for the next
    // call.
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::log() const
{
    std::ostringstream text;
    text << std::ifstream(logFile()).rdbuf();
    return text.str();
}

void ChildProcess::signal(int number)
{
    if (isRunning())
        kill(id_, number);
}

bool ChildProcess::isRunning()
{
    int status = 0;
    // SIGKILL is 9, so a killed program gives 128 + 9 = 137. The code is kept because a child can
    // be reaped only once.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : KilledBySignal + WTERMSIG(status);
    return !exitCode_;
}

int ChildProcess::wait()
{
    if (!eventually([this] { return !isRunning(); }))
        throw std::runtime_error("the program doesn't end; its log:\n" + log());
    return *exitCode_;
}

} // namespace support
