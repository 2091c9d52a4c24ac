// Helpers of the tests of the panel transfers, the assignments and the
// host list: a fixture with a clean daemon under a temporary root (the
// board paths and the log below it), this panel's address in the mirror,
// rows made for a test, and the pieces a transfer leaves behind (request
// files, index commands for tolm, pending requests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/panel_stack.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/tolmbridge.h"

#include <gtest/gtest.h>

namespace xfer_kit {

using swr_kit::hex;
using nb_kit::bytes;
using nb_kit::Encoded;
using nb_kit::encode_with;
using nb_kit::Subscription;

// This panel's address as the panel reports it (10.(group|0x80).1.unit).
inline void panel_address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t addr[4] = {a, b, c, d};
    memcpy(PnlBuf + PNL_IPADDR_ITEM + 3, addr, 4);
}

// A leaf row made for a test.
inline CmdString_t leaf(uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec = nullptr)
{
    return CmdString_t{"leaf", 0, cmd1, cmd2, nullptr, enc, dec, -1, 0, 0, 0};
}

// A command record on a row with the fields a path would set.
inline ClientCmdData_t record(const CmdString_t *row, int cmdid, const std::string &value = "", uint16_t aid = 0,
                              uint16_t a1 = 0, uint16_t a2 = 0, int cid = 0)
{
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = row;
    r.cmdid = cmdid;
    r.aid = aid;
    r.num_arg1 = a1;
    r.num_arg2 = a2;
    r.cid = cid;
    snprintf(r.value, sizeof r.value, "%s", value.c_str());
    return r;
}

// The bytes queued for tolm's UI pipe (index commands), as hex; the list
// is emptied.
inline std::string index_commands()
{
    unsigned char buf[4096];
    int n = tolm_sendlist_bytes(2, buf, sizeof buf);
    std::string out = n > 0 && n <= static_cast<int>(sizeof buf) ? hex(buf, static_cast<size_t>(n)) : "";
    tolm_bridge_reset();
    return out;
}

// The pending requests.
inline std::vector<const FileXferReq_t *> pending()
{
    std::vector<const FileXferReq_t *> out;
    for (const FileXferReq_t *r = filequeue_top; r != nullptr; r = r->next)
        out.push_back(r);
    return out;
}

// The id the next panel transfer gets (request counter raised by one).
inline uint32_t next_id(int ahead = 1)
{
    uint32_t counter = static_cast<uint16_t>(Unique_ID_Num + ahead);
    return ((static_cast<uint32_t>(getpid()) << 16) | (counter * 2u)) | 0x80000000u;
}

inline std::string id_text(uint32_t id)
{
    char t[16];
    snprintf(t, sizeof t, "%08X", id);
    return t;
}

// A clean daemon under a temporary root: board paths and the log below
// it, /var/tmp made, the panel open at 10.129.1.1, tolm's lists and the
// pending requests empty, the log at level 2.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/var/tmp");
        root.mkdirs("/var/log2");
        root.write("/var/log2/p2xfer.log", "");
        Log_Init(root.at("/var/log2/p2xfer.log").c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(2);
        clean();
        InitInfo.ReadTallyDataInterval = 0;
        panel_address(10, 0x81, 1, 1);
    }
    void TearDown() override
    {
        clean();
        Log_SetLevel(10);
        unsetenv("PANEL_ROOT");
    }
    void clean()
    {
        panel_stack::reset();
        tolm_bridge_reset();
        filexfer_clear();
        sock_set.datalan_hostname[0] = '\0';
        for (int c = 0; c < 4; c++)
            remove_all_client_sendqueue(c);
        TallyMode = 0;
    }
    std::string log() const { return root.read("/var/log2/p2xfer.log"); }
    bool logged(const std::string &s) const { return log().find(s) != std::string::npos; }
    // The file names in the root's /var/tmp.
    std::vector<std::string> var_tmp() const
    {
        std::vector<std::string> out;
        if (DIR *d = opendir(root.at("/var/tmp").c_str())) {
            while (dirent *e = readdir(d))
                if (e->d_name[0] != '.')
                    out.emplace_back(e->d_name);
            closedir(d);
        }
        return out;
    }

    testsupport::TempRoot root;
};

} // namespace xfer_kit
