// Shared set-up for the daemon's unit tests: a temporary board root made the
// current PANEL_ROOT, and a clean process state.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/support.h"
#include "tolm/core/tolm_types.h"

namespace tolm_kit {

// Sets PANEL_ROOT to a fresh temporary root for the life of the object and
// resets the daemon's process-wide state.
class RootScope {
public:
    RootScope();
    ~RootScope();
    testsupport::TempRoot root;
    // A client slot backed by a socketpair; returns the test's end.
    int add_client(int cid);
    // Reads the status packets waiting on the test's end of a client.
    std::string read_replies(int fd);

private:
    std::string old_;
    bool had_old_;
    int fds_[4] = {-1, -1, -1, -1};
};

void reset_daemon_state();
// The bytes waiting on a socket, read without blocking.
std::string received(int fd);
TlmQueueRecord make_record(uint32_t index, uint32_t uid, const char *src = "", int status = FILEXFER_WAIT_START);
// The 15-byte status packets in a byte string, as (index, id, option, status).
struct Reply {
    uint32_t index;
    uint32_t id;
    int option;
    int status;
    bool operator==(const Reply &o) const
    {
        return index == o.index && id == o.id && option == o.option && status == o.status;
    }
};
std::vector<Reply> parse_replies(const std::string &bytes);
std::string index_command(uint32_t index, uint32_t id, uint8_t option, uint8_t cmd1 = 2, uint16_t bc = 12);

} // namespace tolm_kit
