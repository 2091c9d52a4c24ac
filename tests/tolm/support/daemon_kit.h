// The daemon run alone in a temporary board root for end-to-end tests: the
// harmless tools it runs linked in, its request port on an offset of its
// own, its workers found through /proc, and status packets awaited.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/support.h"
#include "tests/tolm/support/tolm_kit.h"

namespace daemon_kit {

// Process ids whose parent is `ppid`, read from /proc.
std::vector<pid_t> children_of(pid_t ppid);
// A process that runs (not a zombie).
bool process_alive(pid_t pid);
// The peak resident memory of a process in kB (VmHWM), -1 when unknown.
long peak_memory_kb(pid_t pid);

class TolmDaemon {
public:
    // Links the tools in root and starts tolm there; waits for its port and
    // its ten workers. Its standard output goes to /var/tmp/tolm.out.
    bool start(testsupport::TempRoot &root);
    // Kills the main process; true when no worker outlives it.
    bool stop();
    pid_t pid() const { return daemon_.pid(); }
    int port() const { return port_; }
    // A client connection to the request port.
    int client() const;
    // Reads fd until every reply in `want` has come (in any order, among
    // others); all replies read on this daemon's clients so far.
    std::vector<tolm_kit::Reply> await(int fd, const std::vector<tolm_kit::Reply> &want);
    // The bytes read so far.
    const std::string &received() const { return acc_; }

private:
    testsupport::Child daemon_;
    int port_ = 0;
    std::string acc_;
};

} // namespace daemon_kit
