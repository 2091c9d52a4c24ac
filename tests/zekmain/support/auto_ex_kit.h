// Common set-up of the auto-edit and device-control tests: the editor link
// as a socketpair whose far end the test reads, the real settings records at
// their start values (30 frames non-drop), the edit model's hooks on the
// editor's own services, the buffers, plan state and device control at
// their start-up state, and a data directory with the register folders
// below a temporary root. Helpers give devices their ports, states and
// times, compose the current edit and run its decision check.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/zekmain/support/dm_kit.h"
#include "tests/zekmain/support/link_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_dm_env.h"
#include "zekmain/system/zek_sys.h"

namespace auto_ex_kit {

using Bytes = std::vector<uint8_t>;
using Pip = link_kit::Link::Pip;

// 30 frames non-drop: 60 fields a second; 01:00:00:00.
inline constexpr int32_t kSec = dm_kit::kSec;
inline constexpr int32_t kT0 = dm_kit::kT0;

// The register folders of the work tree (below <data dir>ZEKWORK/).
inline const char *const kRegDirs[] = {"REG_CUR", "REG_NEW", "REG_SAVE", "REG_LED", "REG_LTED", "REG_TMP"};

// What an auto-edit test changes that the other suites read without
// setting it first: kept at construction, put back at the end of the test.
struct Saved {
    _ZEK_INIT_DATA init = *zek_init_get_cur_init_data();
    _ZEK_SETUP_DATA setup = *zek_setup_get_cur_setup_data();
    _ZEK_AUXSETUP_DATA aux = *zek_auxsetup_get_cur_auxsetup_data();
    std::array<_ZekKtrSerialPortSetting, ZEK_KTR_SERIAL_MAX> ports = g_zek_ktr_serial_port_setting;
    int frame_rate = g_zek_frame_rate;
    std::string data_dir = g_zek_data_dir;
    std::array<_SCRPAD_DATA, SCRPAD_MAX> pads = to_array(ScrPadData);
    std::array<DM_DATA, 3> dm = to_array(Dm_Data);
    uint8_t cur = Cur_dm_index, last = Last_edit_buf_index, last_tmp = Last_edit_tmp_buf_index;
    DM_DATA new_page = New_Page_Dm_Data;
    DM_DATA save_buf = Dm_Save_Buf;
    DC_DATA dc = Dc_Data;
    std::array<uint8_t, ZEK_DEV_MAX> dev_status = [] {
        std::array<uint8_t, ZEK_DEV_MAX> a{};
        for (int32_t id = 1; id < ZEK_DEV_MAX; ++id)
            a[size_t(id)] = get_dev_status(id);
        return a;
    }();
    std::array<ZEK_DEV_CUR_TIME, ZEK_DEV_MAX> dev_time = [] {
        std::array<ZEK_DEV_CUR_TIME, ZEK_DEV_MAX> a{};
        for (int32_t id = 1; id < ZEK_DEV_MAX; ++id)
            a[size_t(id)] = *get_dev_cur_time(id);
        return a;
    }();

    template <typename T, size_t N> static std::array<T, N> to_array(const T (&a)[N])
    {
        std::array<T, N> out;
        for (size_t i = 0; i < N; ++i)
            out[i] = a[i];
        return out;
    }
    void restore() const
    {
        *zek_init_get_cur_init_data() = init;
        *zek_setup_get_cur_setup_data() = setup;
        *zek_auxsetup_get_cur_auxsetup_data() = aux;
        g_zek_ktr_serial_port_setting = ports;
        g_zek_frame_rate = frame_rate;
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", data_dir.c_str());
        for (size_t i = 0; i < pads.size(); ++i)
            ScrPadData[i] = pads[i];
        for (size_t i = 0; i < dm.size(); ++i)
            Dm_Data[i] = dm[i];
        Cur_dm_index = cur;
        Last_edit_buf_index = last;
        Last_edit_tmp_buf_index = last_tmp;
        New_Page_Dm_Data = new_page;
        Dm_Save_Buf = save_buf;
        Dc_Data = dc;
        for (int32_t id = 1; id < ZEK_DEV_MAX; ++id) {
            set_dev_status(id, dev_status[size_t(id)]);
            set_dev_cur_time(id, dev_time[size_t(id)].time, dev_time[size_t(id)].type);
        }
    }
};

class Env : public ::testing::Test {
protected:
    Env()
    {
        // The link's constructor has reset the key layers, the system data
        // and the setup record.
        g_zek_frame_rate = TC_TYPE_30ND;
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        zekKtrInitSerialPortSetting();
        sys_data_set_dev_tc_type_all(TC_TYPE_30ND);
        clear_dev_info();
        clear_dev_info_one(0);
        keycode_set_cons_mode(CONS_MODE_DM);
        // The data directory and its register folders.
        data_dir_ = root_.path() + "/data/";
        for (const char *d : kRegDirs)
            root_.mkdirs(std::string("/data/ZEKWORK/") + d);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", data_dir_.c_str());
        // The edit model on the editor's own services, every buffer fresh.
        zekDmEnvInit();
        Cur_dm_index = 0;
        Last_edit_buf_index = 1;
        Last_edit_tmp_buf_index = 2;
        for (DM_DATA &d : Dm_Data)
            dm_init_dmdata(&d);
        dm_init_new_page_dmdata();
        dm_init_dmdata(&Dm_Save_Buf);
        Dm_Save_Buf.editnum = 0xFFFF;
        dc_reset_dc_exec(dc_get_cur_dcdata());
        dev_ctrl_reset();
        ax_exec_reset();
        ax_track_reset();
        last_x_buf_init();
        dm_save_buf_init();
        last_edit_buf_init();
    }
    ~Env() override
    {
        dev_ctrl_reset();
        ax_exec_reset();
        ax_track_reset();
        dm_env_set(nullptr);
        saved_->restore();
    }

    // The settings records in force.
    static _ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
    static _ZEK_SETUP_DATA *setup() { return zek_setup_get_cur_setup_data(); }
    static _ZEK_AUXSETUP_DATA *aux() { return zek_auxsetup_get_cur_auxsetup_data(); }
    // The current edit and its checked record.
    static DM_DATA *dm() { return dm_get_cur_dmdata(); }
    static DC_DATA *dc() { return dc_get_cur_dcdata(); }

    // Gives the device id (R counts as R1) the port, the serial-port setting
    // of that port (type, enabled for the editor), the device type the panel
    // reports for the port and the aux-setup sync grade of the port.
    static void assign(uint32_t id, uint8_t port, SERIAL_PORT_SETUP_DEV_TYPE serial = SERIAL_PORT_VTR,
                       uint16_t dev_type = 0, uint8_t sync_grade = 1)
    {
        zek_init_set_logical_id(init(), id == LOGID_R ? static_cast<int32_t>(LOGID_R1) : static_cast<int32_t>(id),
                                port);
        _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
        if (s != nullptr) {
            s->enable = 1;
            s->type = serial;
            s->zek_enable = 1;
        }
        const uint8_t rec[3] = {port, static_cast<uint8_t>(dev_type >> 8), static_cast<uint8_t>(dev_type)};
        sys_data_rcv_dev_type(3, rec);
        zek_auxsetup_set_port_sync_grade(aux(), sync_grade, port);
    }
    // The device state the panel reports for the id.
    static void status(uint32_t id, uint8_t byte) { set_dev_status(static_cast<int32_t>(id), byte); }
    // The device's current time (packed BCD hours, minutes, seconds, frames).
    static void cur_time(uint32_t id, uint32_t bcd, uint8_t type = TC_TYPE_30ND)
    {
        set_dev_cur_time(static_cast<int32_t>(id), bcd, type);
    }

    // Points of the current edit, entered as the key consoles enter them.
    static void in(uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) { dm_kit::in(dm(), id, count, type); }
    static void out(uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) { dm_kit::out(dm(), id, count, type); }
    static void dur(uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) { dm_kit::dur(dm(), id, count, type); }
    // The decision check of the current edit (option 7) into the current DC.
    static DC_DATA *check()
    {
        dc_reset_dc_exec(dc());
        decision_check(dm(), dc(), 7);
        return dc();
    }

    // Every PIP message the editor sent since the last call.
    std::vector<Pip> pips() { return link_.sent_pips(); }
    // The data directory (ends in '/') and a path below it.
    const std::string &data_dir() const { return data_dir_; }
    std::string data_path(const std::string &rel) const { return data_dir_ + rel; }
    testsupport::TempRoot &root() { return root_; }
    const testsupport::TempRoot &root() const { return root_; }

private:
    // Kept before the link's constructor resets the setup record, the
    // frame rate and the scratch pads.
    std::unique_ptr<Saved> saved_ = std::make_unique<Saved>();
    link_kit::Link link_;
    testsupport::TempRoot root_;
    std::string data_dir_;
};

} // namespace auto_ex_kit
