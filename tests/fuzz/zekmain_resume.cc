// The resume-file reader on arbitrary file contents: the resume file and
// the project resume file are both written from the input and read back,
// and the restored records are read through their accessors.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/fuzz/fuzz_guard.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string dir;
    if (dir.empty()) {
        // The data folder below the process's own root, kept in memory.
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "/mnt/data/resume/");
        dir = fuzzguard::memory_folder("/mnt/data/resume");
    }
    std::string rsm = dir + "//zekresume.dat";
    std::string proj = dir + "/zekprojresume.dat";
    for (const std::string &p : {rsm, proj}) {
        FILE *f = std::fopen(p.c_str(), "wb");
        if (!f)
            return 0;
        if (size > 0)
            std::fwrite(data, 1, p == proj && size > 64 ? 64 : size, f);
        std::fclose(f);
    }
    zek_init_data_init(zek_init_get_cur_init_data(), 1);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    g_zek_frame_rate = 2;
    zekResumeReset();
    zekResumeRead();
    zekProjResumeRestore();
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id < 79; ++id) {
        char reel[8];
        zek_auxsetup_get_reel_name(aux, reel, id);
        zek_auxsetup_get_tc_src(aux, id);
        TCPOS t;
        zek_auxsetup_get_sync_time(aux, &t, id);
        zek_init_get_port_number(init, id);
    }
    ZEK_PFK_BUF pf;
    for (int n = 0; n < ZEK_PFK_MAX; ++n)
        get_pfk_buf(n, &pf);
    zekProjIsResume("A", "B");
    return 0;
}
