/*
 * Starts helper programs in the background with posix_spawnp, with their output sent to a file,
 * and stops them with a signal followed by waitpid. PrivateSoundServer runs one pulseaudio process
 * on a Unix socket in its temporary folder, and Kill followed by Start replaces it on the same
 * address. It judges readiness by running pactl through popen and counting its output lines.
 * Recorder runs parec on the null sink's monitor into a file and reads it back as 16-bit samples.
 * SilentSoundServer only binds and listens. WaitFor is the polling loop that both Start and
 * WaitUntilRecording rely on.
 */
#include "sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

extern char** environ;

namespace vorlane::soundtest {

namespace fs = std::filesystem;

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment, const fs::path& output) {
    std::vector<std::string> env = environment;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);  // the first of a name wins
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // args and envp point into the strings of argv and env, which outlive the spawn call; the
    // trailing nullptr ends each array as exec requires.
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order, so stdout is opened on the file before stderr is duplicated from
    // it, and both streams land in one file; stdin reads /dev/null.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // On failure pid_ is -1, so Started() is false and Stop does nothing.
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

// Kills and reaps any child still running, so no process outlives its owner.
ChildProcess::~ChildProcess() { Stop(SIGKILL); }

void ChildProcess::Stop(int signal) {
    // After one Stop, pid_ is -1, so a second Stop or the destructor sends no signal.
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Reset after reaping, so a later call cannot signal a pid the system has reused.
    pid_ = -1;
}

bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // done is checked before the deadline, so a condition that already holds returns true at once;
    // with seconds = 30 and a fast done, about 1500 polls pass before false.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {

// The server's session folders and its address, for the server and its tools.
std::vector<std::string> ServerEnvironment(const fs::path& folder, const std::string& address) {
    // ChildProcess puts these entries before the inherited environment, so they take the place of
    // the user's own HOME and PULSE_SERVER.
    return {"HOME=" + folder.string(), "XDG_RUNTIME_DIR=" + folder.string(),
            "PULSE_RUNTIME_PATH=" + (folder / "runtime").string(), "PULSE_SERVER=" + address};
}

// The same name is used in the server's null-sink argument and in the recorder's monitor device.
constexpr const char* kSink = "vorlane_test_sink";

}  // namespace

PrivateSoundServer::PrivateSoundServer() = default;

PrivateSoundServer::~PrivateSoundServer() { Kill(); }

bool PrivateSoundServer::Start() {
    // Stops any running server first, so a restart never leaves two servers on one folder.
    Kill();
    // Removes the socket file a killed server left behind, so the new server binds the same path
    // and Address() stays the same across restarts.
    fs::remove(folder_.Path() / "native");
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--disable-shm=yes",
                                 std::string("--load=module-null-sink sink_name=") + kSink,
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                                     (folder_.Path() / "native").string()},
        ServerEnvironment(folder_.Path(), Address()), folder_.Path() / "server.log");
    // Streams() is -1 until pactl can connect, so any value of 0 or more means the server answers.
    if (server_->Started() && WaitFor([&] { return Streams() >= 0; }, 30)) return true;
    std::ifstream log(folder_.Path() / "server.log");
    std::cerr << "the sound server did not start:\n" << log.rdbuf() << '\n';
    return false;
}

void PrivateSoundServer::Kill(int signal) {
    if (server_) server_->Stop(signal);
    // Destroying the ChildProcess calls Stop again, but its pid is already -1, so no second signal
    // is sent.
    server_.reset();
}

int PrivateSoundServer::Streams() const {
    const std::string command = "PULSE_SERVER='" + Address() + "' HOME='" + folder_.Path().string() +
                                "' pactl list short sink-inputs 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    int lines = 0;
    // pactl's short listing gives one line per stream: two sink inputs give 2, and empty output
    // gives 0.
    for (int c; (c = std::fgetc(pipe)) != EOF;) lines += c == '\n';
    // A nonzero exit, such as no connection, gives -1 even if some lines were read.
    return ::pclose(pipe) == 0 ? lines : -1;
}

PrivateSoundServer::Recorder::Recorder(const PrivateSoundServer& server, const fs::path& file)
    : file_(file),
      process_({"parec", "--raw", "--format=s16le", "--rate=" + std::to_string(kRate),
                "--channels=" + std::to_string(kChannels), "--latency-msec=20",
                std::string("--device=") + kSink + ".monitor"},
               ServerEnvironment(server.folder_.Path(), server.Address()), file) {}

// Succeeds once parec has written its first bytes into the file its ChildProcess truncated at
// start.
bool PrivateSoundServer::Recorder::WaitUntilRecording() const {
    return WaitFor([&] {
        std::error_code missing;
        // On error, file_size returns uintmax_t(-1), which is above zero, so the error code must
        // be checked as well.
        return fs::file_size(file_, missing) > 0 && !missing;
    }, 30);
}

Samples PrivateSoundServer::Recorder::Read() const {
    std::ifstream f(file_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // A trailing odd byte from a write still in progress is dropped: 4097 bytes give 2048 samples.
    Samples out(bytes.size() / sizeof(std::int16_t));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
    return out;
}

// folder_ is declared before path_, so the folder exists when the path is built from it.
SilentSoundServer::SilentSoundServer() : path_(folder_.Path() / "native") {
    // SOCK_CLOEXEC keeps this descriptor out of programs spawned later.
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-initialised address and the limit of size - 1 leave the path null-terminated; a
    // longer path is cut short.
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    // Listening is enough: the kernel completes each connection into the
    // backlog, and nothing ever reads or writes on it.
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 64) != 0) {
        // Only reports the failure; the object still exists, and clients then fail to connect.
        std::perror("the silent sound server's socket");
    }
}

SilentSoundServer::~SilentSoundServer() {
    // socket_ is negative only when socket() failed.
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace vorlane::soundtest
