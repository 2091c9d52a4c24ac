// A processor's FTP side for end-to-end tests of the file daemon: a private
// network namespace of the test's own whose loopback carries the
// processor's data-network address, a real FTP server (vsftpd) on that
// address serving the processor's tree, and the processor CPU beside it that
// takes the command files the daemon uploads and answers them.
#pragma once

#include "tests/support/support.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace proc_ftp {

// True in the run inside the namespace.
bool inside();
// The outer run: runs `test` of this binary again under "unshare -n" and
// checks that it passed; skips when namespaces cannot be made here.
void run_inside(const char *test);
// Inside the namespace: the loopback up, carrying `addr` as well.
void loopback_with(const std::string &addr);

// The processor CPU beside its FTP server: an uploaded PROC/CTRL/COMMAND is
// taken at once ("GET <path>" lines: FILES/<path> copied to
// PROC/GET/<path>, "<path>:OK:GET" or "<path>:NG:NO FILE"), every file
// uploaded into PROC/PUT is answered "/PROC/PUT/<name>:OK:PUT"; the answers
// are appended to PROC/CTRL/RESULT. It blocks in poll on an inotify
// descriptor.
class ProcCpu {
public:
    ProcCpu() = default;
    ~ProcCpu() { stop(); }
    ProcCpu(const ProcCpu &) = delete;
    ProcCpu &operator=(const ProcCpu &) = delete;
    bool start(const std::string &ftp_root);
    void stop();
    // The paths of the GET lines answered, and the names of the files put,
    // in order.
    std::vector<std::string> gets() const;
    std::vector<std::string> puts() const;
    // A file put into PROC/PUT under this name is taken but never answered
    // (a processor that stops reporting).
    void silent_put(const std::string &name);

private:
    void run();
    void command();
    void put(const std::string &name);
    void result(const std::string &line);

    std::string root_;
    int inotify_ = -1, wake_[2] = {-1, -1};
    std::thread thread_;
    mutable std::mutex mu_;
    std::vector<std::string> gets_, puts_, silent_;
};

// The processor's FTP server: its tree at <root>/ftp (the anonymous user's
// root, not its to write; PROC/CTRL, PROC/PUT, PROC/GET and FILES are),
// PROC/FTP.CNF naming the control files, the CPU, and vsftpd listening on
// addr, port 21 + off, its logs in the root's /var/log2.
struct Server {
    std::string tree;
    ProcCpu cpu;
    testsupport::Child vsftpd;

    // Fatal failures when something does not come up. A second processor's
    // server in the same root takes a tree folder of its own (`folder`,
    // "ftp2" say): its tree is <root>/<folder>, and its vsftpd settings and
    // logs carry the folder's name (vsftpd.ftp2.conf, vsftpd.ftp2.log ...).
    void start(const testsupport::TempRoot &root, const std::string &addr, int off, const std::string &folder = "ftp");
    void stop();
};

// Whole-file helpers of the kits.
bool write_whole(const std::string &path, const std::string &bytes, mode_t mode = 0644);
std::string read_whole(const std::string &path);
void mkdir_p(const std::string &path, mode_t mode);

} // namespace proc_ftp
