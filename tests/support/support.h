// Helpers for end-to-end tests: temporary board roots, port offsets, child
// processes that are always cleaned up, loopback sockets and polling waits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Path of a program of this build (build/bin/<name>).
std::string bin_path(const std::string &name);

// A temporary board root with the folders the programs expect. Removed with
// everything in it when the object goes, or by the watcher of the test's
// end when the test ends first.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot &) = delete;
    TempRoot &operator=(const TempRoot &) = delete;
    const std::string &path() const { return path_; }
    // The board path p (absolute) below this root.
    std::string at(const std::string &p) const { return path_ + p; }
    void mkdirs(const std::string &board_dir) const;
    void write(const std::string &board_path, const std::string &content) const;
    std::string read(const std::string &board_path) const;
    bool exists(const std::string &board_path) const;
    // Puts a stand-in for a board tool that records its arguments, one line
    // per call, into <root>/var/tmp/<name>.calls and exits with `status`.
    void stand_in_tool(const std::string &board_path, int status = 0) const;
    // Puts at board_path a wrapper that runs program (by default this
    // machine's own tool of that board path) with its arguments: a file of
    // the root, never a link out of it (put_tool_wrapper). False when there
    // is no such tool or the wrapper could not be written.
    bool wrap_tool(const std::string &board_path, const std::string &program = "") const;

private:
    std::string path_;
};

// A port offset under which every port in `ports` (board numbers) is free on
// loopback. Offsets are multiples of 256 so parallel tests keep apart.
int pick_port_offset(const std::vector<int> &ports);

// A child process with its own environment additions; killed (and its whole
// process group) when the object goes, or by the watcher of the test's end
// when the test ends first.
class Child {
public:
    Child() = default;
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    // Starts argv[0] with argv; env entries are added to this environment.
    // stdout and stderr go to out_file (or /dev/null when empty).
    bool start(const std::vector<std::string> &argv, const std::map<std::string, std::string> &env,
               const std::string &out_file = "");
    pid_t pid() const { return pid_; }
    bool running();
    // Waits up to ms for the process to end; true with its wait status.
    bool wait_exit(int ms, int *status);
    // Sends sig, waits up to ms, then SIGKILL. Returns the wait status.
    int stop(int sig = 15, int ms = 5000);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// How long a test waits for a line, frame, file or process state that must
// come: generous, so that a loaded machine (two cores, every test at once,
// sanitizer builds) never fails a test that would pass alone.
inline constexpr int kWaitMs = 15000;

// Polls cond every 10 ms until it holds or ms pass.
bool wait_until(const std::function<bool()> &cond, int ms);

// Connects to 127.0.0.1:port (the real port number, offset applied by the
// caller) and retries until ms pass; -1 on failure.
int tcp_connect(int port, int ms = kWaitMs);
// A listening socket on 127.0.0.1:port or -1. It is close-on-exec: a
// program the test starts must not hold it, or the port would still take
// connections after the test closed it.
int tcp_listen(int port, bool nonblocking = false);
// True when something listens on 127.0.0.1:port.
bool port_open(int port);
// True when a socket of this network namespace listens on the port, read
// from the kernel's table: unlike port_open() it makes no connection, so the
// listening program sees no client come and go.
bool port_listening(int port);

// Reads what arrives on fd into acc until pred(acc) holds or ms pass.
bool recv_until(int fd, std::string &acc, const std::function<bool(const std::string &)> &pred,
                int ms);
// True when the peer closed fd within ms (reads and discards data).
bool wait_closed(int fd, int ms);
bool send_all(int fd, const void *data, size_t n);
bool send_all(int fd, const std::string &s);

std::string read_text(const std::string &path);

// A recording relay between a client program and its daemon on loopback:
// listens on each link's port, joins every connection it accepts to the
// link's target port, forwards both ways and keeps what each side sent. It
// listens only while the target takes connections (it connects to the target
// first and keeps that connection for the next client), so the client sees
// the daemon go and come back as if it dialled it itself: its link closes
// when the daemon's end does, and it is refused until the daemon is back.
class Relay {
public:
    struct Link {
        int port;   // where the client dials (real port numbers)
        int target; // where the daemon listens
    };
    Relay();
    ~Relay();
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;
    // Starts the forwarding thread; true once every link listens (each
    // target answered) within ms.
    bool start(const std::vector<Link> &links, int ms = 10000);
    // Ends the thread and closes every socket; the destructor calls it.
    void stop();
    // All bytes the clients of link i sent (every connection in turn), and
    // all the target sent back to them.
    std::string from_client(size_t link) const;
    std::string to_client(size_t link) const;
    // Connections of link i joined to the target so far.
    int joined(size_t link) const;
    // Where the bytes of link i's newest joined connection begin in
    // from_client(link) and in to_client(link) (what the target sent on
    // the connection the relay held for it counts as that connection's);
    // 0 before any joined. An older connection's bytes that the relay
    // reads after the join come after it too.
    size_t from_client_joined_at(size_t link) const;
    size_t to_client_joined_at(size_t link) const;
    // Hands bytes to the newest client of link i as if the target had sent
    // them (they are recorded in to_client too), after the target's own
    // bytes reach the end of a line; false when no client of the link is
    // joined.
    bool send_to_client(size_t link, const std::string &bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace testsupport
