// Test set-up of the file console and its screens: a temporary board root
// made PANEL_ROOT, the internal pipe, the link to the file daemon down (so
// the request layer does the file work itself and posts the keys), the
// console, dialog and text-pad state reset, and helpers that build lists,
// read the dialog's error line and play posted keys back.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/framing.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/file_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace file_cons_kit {

struct Entry {
    const char *name;
    const char *time; // "%Y/%m/%d %H:%M"
};

class FileConsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_root_.set(root.path());
        root.mkdirs("/var/tmp");
        root.mkdirs("/mnt/data/user/root/SYSTEM");
        root.mkdirs("/mnt/usb/usb1");
        std::snprintf(old_data_dir_, sizeof(old_data_dir_), "%s", g_zek_data_dir);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/mnt/data/user/root/");
        if (pipe(g_zek_intpip_fd) == 0)
            fcntl(g_zek_intpip_fd[0], F_SETFL, O_NONBLOCK);
        g_zek_pid = 0x1234;
        g_zek_system_error = 0;
        g_zek_if_tolm_fd = -1;
        floTolmInit();
        g_FloProcInfo = _FloProcInfo{};
        keycode_common_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        disp_init_info();
        file_cons_reset();
        g_file_op = FileOpState{};
    }

    void TearDown() override
    {
        if (g_file_cons.p_Cur_Dir_Info == &list_)
            g_file_cons.p_Cur_Dir_Info = nullptr;
        floFreeDir(&g_file_cons.p_Cur_Dir_Info);
        floFreeUsb(&g_file_cons.p_Cur_Usb_Info);
        file_cons_reset();
        g_file_op = FileOpState{};
        keycode_common_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        file_kit::link_down(far_);
        file_kit::close_intpipe();
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", old_data_dir_);
        saved_root_.restore();
    }

    // Shows a list of directories and files (not from a scan) and builds it.
    void show(const std::vector<Entry> &dirs, const std::vector<Entry> &files, int order = 0, int type = 2)
    {
        items_.clear();
        for (const Entry &e : dirs)
            items_.push_back(item(e, FloFileTypeDir));
        for (const Entry &e : files)
            items_.push_back(item(e, FloFileTypeEdl));
        list_ = _FloDirInfo{};
        std::snprintf(list_.path, sizeof(list_.path), "%s", "/mnt/usb/usb1/");
        list_.num = 2;
        list_.parts[0] = {static_cast<int>(dirs.size()), items_.data()};
        list_.parts[1] = {static_cast<int>(files.size()), items_.data() + dirs.size()};
        g_file_cons.p_Cur_Dir_Info = &list_;
        File_Disp_Dir.type = type;
        file_make_file_disp_data(order);
    }

    // n directories named D001, D002, ...
    void show_numbered(int n)
    {
        std::vector<std::string> names;
        for (int i = 1; i <= n; i++) {
            char b[16];
            std::snprintf(b, sizeof(b), "D%03d", i);
            names.push_back(b);
        }
        names_ = names;
        std::vector<Entry> dirs;
        for (const std::string &s : names_)
            dirs.push_back({s.c_str(), "2009/03/03 10:04"});
        show(dirs, {});
    }

    // Name on window line k (1..32), "" for an empty line.
    static std::string line(int k)
    {
        const _FloDirItem *it = File_Disp_Dir.disp_data[k - 1];
        return it ? std::string(it->name) : std::string();
    }

    // The dialog's error line as shown.
    static std::string err_line()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        if (!d.disp_err)
            return "<none>";
        std::string s = disp_common_get_str_error_msg(d.err);
        if (d.err_typ == DISP_ERR_TYP_STR)
            s += d.err_str;
        return s;
    }

    static int snd_msg() { return static_cast<int>(disp_get_cur_info()->dlg_info.snd_msg); }

    // The key codes posted into the internal pipe since the last call.
    std::vector<uint16_t> keys() { return file_kit::drain_keys(); }

    // Hands every posted key to the file console as the dispatcher would.
    void play_keys()
    {
        for (int round = 0; round < 8; round++) {
            std::vector<uint16_t> ks = keys();
            if (ks.empty())
                return;
            for (uint16_t k : ks)
                press(k);
        }
    }

    static void press(uint16_t key)
    {
        keycode_file_mod_init();
        keycode_file_mod(key, keycode_get_dlg_mode(), 0);
        keycode_file_mod_post_disp();
    }

    static void type_name(const char *text) { txtpad_set_data(0, text); }

    // A local directory scan of a board path for files of one type,
    // received into the list.
    int scan(const char *dir, int type, int kind = 0, int file_type = FloFileTypeTxt)
    {
        File_Disp_Dir.type = type;
        if (floReqScanDir(FLO_KEY_DIR_SCAN, dir, file_type) != FloReqOk)
            return -1;
        std::vector<uint16_t> ks = keys();
        if (ks.size() != 1 || ks[0] != FLO_KEY_DIR_SCAN)
            return -1;
        int err = 0;
        return file_scan_dir(FLO_KEY_DIR_SCAN, &err, kind);
    }

    void link_up() { file_kit::link_up(far_); }

    bool is_dir(const char *board_path) const
    {
        struct stat st {};
        return stat((root.path() + board_path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    testsupport::TempRoot root;
    int far_ = -1;

private:
    static _FloDirItem item(const Entry &e, int type)
    {
        _FloDirItem it{};
        std::snprintf(it.name, sizeof(it.name), "%s", e.name);
        std::snprintf(it.time, sizeof(it.time), "%s", e.time);
        it.type = static_cast<_FloFileType>(type);
        return it;
    }

    std::vector<_FloDirItem> items_;
    std::vector<std::string> names_;
    _FloDirInfo list_{};
    file_kit::SavedRoot saved_root_;
    char old_data_dir_[256] = {};
};

} // namespace file_cons_kit
