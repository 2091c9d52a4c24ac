// Shared set-up for the V4 tests: a clean daemon, message builders and the
// lines queued for text clients.
#pragma once

#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/codec_needs.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace codec_kit {

using Bytes = std::vector<unsigned char>;

inline void reset()
{
    mirror_kit::reset_daemon();
    remove_all_proc_sendqueue();
    vqe_bridgefunc_init();
    ss_store_clear();
    codec_side_tables_clear();
    memset(VqeInitReadInfo, 0, sizeof VqeInitReadInfo);
    memset(SelfDiagnosis_cid, 0, sizeof SelfDiagnosis_cid);
    for (uint32_t *m : {&AutoLoadExist_VQE1_cid, &AutoLoadExist_VQE2_cid, &AutoLoadExist_VQE3_cid,
                        &AutoLoadExist_VQE4_cid, &AutoLoadStart_VQE1_cid, &AutoLoadStart_VQE2_cid,
                        &AutoLoadStart_VQE3_cid, &AutoLoadStart_VQE4_cid, &AutoLoadExist_SWR1_cid,
                        &AutoLoadExist_SWR2_cid, &AutoLoadStart_SWR1_cid, &AutoLoadStart_SWR2_cid,
                        &FMemHDDEvent_cid, &FMemAutoExtract_cid, &FMemFieldInvert_cid, &FMemFolderMoveStill_cid,
                        &FMemAncillaryPlaybackEnable_cid, &ActiveNotice_VQE_Edge_cid,
                        &ActiveNotice_VQE_VideoModify_cid, &ActiveNotice_VQE_Freeze_cid,
                        &ActiveNotice_VQE_NonLinear_cid, &ActiveNotice_VQE_LightTrail_cid,
                        &ActiveNotice_VQE_InputOutput_cid, &ActiveNotice_VQE_EnhancedVideoModify_cid})
        *m = 0;
    vqe_vf_reset();
    IsShotboxRegChangedAll = IsMasterSnapshotRegChangedAll = IsMasterEffectRegChangedAll = 0;
    memset(KeySSRecallMode, 0, sizeof KeySSRecallMode);
    memset(IsKeySSRecallMode, 0, sizeof IsKeySSRecallMode);
    KtrInitReadInfo[0] = KtrInitReadInfo[1] = 0; // both lists asked for
    memset(InitreadNotify_status, 0, sizeof InitreadNotify_status);
}

// Panel 1 with switchers 1 and 2 and effects processors 1 to 4 (record
// ids vqe[0..3], 0 for none) as this panel's record.
inline void panel_record(const int (&vqe)[4], int swr2 = 2, int opmode = 2)
{
    PnlBuf[790199 + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, static_cast<unsigned>(swr2));
    for (int k = 0; k < 4; k++)
        if (vqe[k] != 0)
            sys_dec_syscon_tally(1, static_cast<unsigned>(17 + k), static_cast<unsigned>(vqe[k]));
    PnlBuf[24 + 3] = static_cast<unsigned char>(opmode);
}

// Effects-processor message: host, class 8, count, channel mask, address
// and data; room: bytes behind it for a read.
inline Bytes vqe(uint8_t host, uint8_t mask, const Bytes &addr_data, size_t room = 0)
{
    Bytes m(4 + addr_data.size() + room, 0);
    m[0] = host;
    m[1] = 8;
    m[2] = static_cast<unsigned char>(1 + addr_data.size());
    m[3] = mask;
    for (size_t i = 0; i < addr_data.size(); i++)
        m[4 + i] = addr_data[i];
    return m;
}

// Switcher message: host, class 3, count, address and data.
inline Bytes swr(uint8_t host, const Bytes &addr_data, size_t room = 0)
{
    Bytes m(3 + addr_data.size() + room, 0);
    m[0] = host;
    m[1] = 3;
    m[2] = static_cast<unsigned char>(addr_data.size());
    for (size_t i = 0; i < addr_data.size(); i++)
        m[3 + i] = addr_data[i];
    return m;
}

// The lines queued for text client cid, and none left behind.
inline std::vector<std::string> take_lines(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q != nullptr; q = q->next)
        out.emplace_back(reinterpret_cast<const char *>(q->buf), q->length);
    remove_all_client_sendqueue(cid);
    return out;
}

// The frames queued for the processors (count included).
inline std::vector<Bytes> take_proc_frames()
{
    std::vector<Bytes> out = mirror_kit::queue_frames(Procsendqueue);
    remove_all_proc_sendqueue();
    return out;
}

// A clean daemon logging at level 3 into a file of the test's own root;
// last() is the text of the newest log line.
class LogFixture : public ::testing::Test {
protected:
    testsupport::TempRoot root;
    std::string path;
    void SetUp() override
    {
        reset();
        path = root.at("/var/log2/test.log");
        root.write("/var/log2/test.log", "");
        Log_Init(path.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override { Log_SetLevel(10); }
    // Empties the log, so that last() tells of what comes next only.
    void clear() { root.write("/var/log2/test.log", ""); }
    // The text of the last log line ("[...][module] text"), "" for none;
    // *module gets its module number.
    std::string last(int *module = nullptr)
    {
        std::ifstream f(path);
        std::string line, prev;
        while (std::getline(f, line))
            if (!line.empty())
                prev = line;
        size_t a = prev.find("][");
        size_t b = prev.find("] ", a);
        if (module && a != std::string::npos && b != std::string::npos)
            *module = std::stoi(prev.substr(a + 2, b - a - 2));
        return b == std::string::npos ? "" : prev.substr(b + 2);
    }
};

} // namespace codec_kit
