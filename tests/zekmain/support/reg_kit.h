// Common set-up of the register-file, register-transfer and panel-register
// tests: the editor's settings and edit model as the auto-edit suites have them, a
// board tree below a temporary root (PANEL_ROOT) with the data directory at
// "/mnt/data/", and the link to the file daemon as a socketpair whose far
// end the test reads and answers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "tests/zekmain/support/file_kit.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"

namespace reg_kit {

namespace fs = std::filesystem;
using Set = std::set<std::string>;

class RegEnv : public auto_ex_kit::Env {
protected:
    RegEnv()
    {
        saved_root_.set(root().path());
        std::snprintf(g_zek_data_dir, sizeof g_zek_data_dir, "%s", "/mnt/data/");
        for (const char *d : auto_ex_kit::kRegDirs)
            root().mkdirs(std::string("/mnt/data/ZEKWORK/") + d);
        root().mkdirs("/var/tmp");
        file_set_cur_proj_edl("", "");
        g_zek_pid = 0x1234;
        floTolmInit();
        flo_init(FloReqCodeNone, 0);
        edl_get_edit_str_data()->pDm = dm();
        edl_get_edit_str_data()->type = 0;
        edl_set_edit_str_mode(0);
        pips(); // what the set-up sent
    }
    ~RegEnv() override
    {
        link_down();
        flo_init(FloReqCodeNone, 0);
        for (int k = 0; k < FLO_REG_KINDS; ++k)
            reg_xfer_param()->lgid[k] = nullptr;
        edl_set_edit_str_dm(nullptr);
        file_set_cur_proj_edl("", "");
        saved_root_.restore();
    }

    // The link to the file daemon: up with a socketpair, or down.
    void link_up() { file_kit::link_up(far_); }
    void link_down() { file_kit::link_down(far_); }
    // The 14-byte requests that reached the daemon since the last call.
    std::vector<std::vector<uint8_t>> requests()
    {
        std::vector<uint8_t> b = file_kit::recv_all(far_);
        std::vector<std::vector<uint8_t>> out;
        for (size_t i = 0; i + 14 <= b.size(); i += 14)
            out.emplace_back(b.begin() + long(i), b.begin() + long(i + 14));
        return out;
    }
    static uint32_t be32(const std::vector<uint8_t> &b, size_t at)
    {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
    }
    // A reply of the daemon for a line (or the request) with a status.
    static int reply(uint32_t line_id, int status, uint32_t command = 0xF0000000)
    {
        const uint8_t r[15] = {0,
                               13,
                               0x40,
                               0x01,
                               5,
                               uint8_t(command >> 24),
                               uint8_t(command >> 16),
                               uint8_t(command >> 8),
                               uint8_t(command),
                               uint8_t(line_id >> 24),
                               uint8_t(line_id >> 16),
                               uint8_t(line_id >> 8),
                               uint8_t(line_id),
                               1,
                               uint8_t(status)};
        return floTolmDecode(r, 15);
    }
    // Keys posted into the editor's own pipe since the last call.
    static std::vector<uint16_t> posted_keys() { return file_kit::read_keys_once(); }
    // Lines of the request file of a request id.
    std::vector<std::string> req_lines(uint32_t id) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "/var/tmp/%08X.req", id);
        std::ifstream f(root().at(name));
        std::vector<std::string> out;
        for (std::string s; std::getline(f, s);)
            out.push_back(s);
        return out;
    }

    // A folder of the data directory (relative, ending in '/') on disk.
    std::string data(const std::string &rel) const { return root().at("/mnt/data/" + rel); }
    std::string work(const std::string &dir) const { return data("ZEKWORK/" + dir); }
    void put(const std::string &dir, const std::string &name, const std::string &text = "x") const
    {
        fs::create_directories(dir);
        std::ofstream(dir + name) << text;
    }
    static Set names(const std::string &dir)
    {
        Set out;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            out.insert(it->path().filename().string());
        return out;
    }
    static std::string full(const char *name)
    {
        char out[4096];
        out[0] = 0;
        reg_file_make_full_path(out, sizeof out, name);
        return out;
    }
    // Switcher events possible with the given active regions (bits 0-11).
    void switcher_on(uint32_t regions)
    {
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(setup(), 0);
        zek_setup_clear_active_region(setup());
        for (int r = 0; r < 12; ++r)
            if ((regions >> r) & 1u)
                zek_setup_toggle_active_region(setup(), r);
    }
    static uint32_t bit(uint32_t id) { return 1u << (id % 32); }

    int far_ = -1;

private:
    file_kit::SavedRoot saved_root_;
};

} // namespace reg_kit
