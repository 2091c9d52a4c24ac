// The rig shared by the image worker's end-to-end tests: a temporary root
// holding the tools the worker runs, and one request run through do_fio.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/fio.h"
#include "tolm/requests/queue.h"

namespace image_rig_kit {

struct ImageRig {
    tolm_kit::RootScope rs;
    uint32_t uid;
    explicit ImageRig(uint32_t unique_id) : uid(unique_id)
    {
        for (const char *tool : {"/bin/cp", "/bin/mkdir", "/bin/rm", "/bin/mv", "/usr/bin/find"})
            rs.root.wrap_tool(tool);
        rs.root.mkdirs("/mnt/data/in");
    }
    std::string at(const std::string &p) { return rs.root.at(p); }
    // Runs one request through the worker; (state, status) of its answer.
    std::pair<int, int> run(uint32_t index, const std::string &src, const std::string &dst)
    {
        TlmQueueRecord r = tolm_kit::make_record(index, uid, src.c_str());
        snprintf(r.dstpath, sizeof r.dstpath, "%s", dst.c_str());
        do_fio(&r);
        int state = -1, status = -1;
        for (TlmSendNode *n = tlmsendqueue[0]; n; n = n->next) {
            TlmQueueRecord a;
            memcpy(&a, n->data, sizeof a);
            state = a.status;
            status = a.reply_status;
        }
        tlmmain_remove_childsendqueue(0);
        return {state, status};
    }
};

// The answer of a request that went well.
inline const std::pair<int, int> OK{FILEXFER_END, TOLM_STAT_OK};

} // namespace image_rig_kit
