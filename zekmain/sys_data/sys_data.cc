// System data kept at run time about the editor's devices.
#include "zekmain/sys_data/sys_data.h"

#include <array>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

constexpr int32_t LID_R1 = 73;
// Lies above 76, the last index of the device tables, so the learn record can say that it holds no
// device.
constexpr int32_t LID_NONE = 78;

std::array<uint8_t, SYS_DATA_LGID_MAX> Dev_TcType{};
std::array<uint16_t, SYS_DATA_PORT_MAX> DeviceType{};
std::array<uint8_t, SYS_DATA_LGID_MAX> RecInhi{};
SYS_DTB_CF_LRN sys_dtb_cf_lrn;
uint8_t sys_dtb_mon_mute = 0xF0;
bool ready = false;

// Fills the tables on first use. The public functions that touch them call this first, so no
// caller depends on sys_data_init() having run before.
void ensure_ready()
{
    if (!ready)
        sys_data_init();
}

// ID 0 (the recorder R) is the recorder R1 in every device table.
int32_t dev_id(int32_t id) { return id == 0 ? LID_R1 : id; }

// The IDs that keep a timecode type of their own: 0-12, 42-69 and 73-76. The gaps still have slots
// in Dev_TcType, but sys_data_get_dev_tc_type does not read them.
bool has_tc(int32_t id) { return (id >= 0 && id <= 12) || (id >= 42 && id <= 69) || (id >= 73 && id <= 76); }
bool is_kf_or_fm(int32_t id) { return id >= 42 && id <= 69; }

// The device is not under the editor's control by its last status.
bool no_ctrl(int32_t id)
{
    uint8_t s = get_dev_status(id);
    return s == 0 || s == 2 || s == 25 || s == 255;
}

// Empties the identity of the learned device but leaves req alone; both callers set req to 1
// themselves right after.
void cf_forget()
{
    sys_dtb_cf_lrn.lid = LID_NONE;
    sys_dtb_cf_lrn.port = 255;
    std::memset(sys_dtb_cf_lrn.reel, 0, sizeof(sys_dtb_cf_lrn.reel));
}

const _ZekKtrSerialPortSetting *id_port_setting(int32_t id)
{
    // A port number of 60 or more means that the device has no usable port. The result is then
    // null, which the pnl_setup getters below turn into 0.
    uint8_t p = zek_init_get_port_number(zek_init_get_cur_init_data(), id);
    if (p >= SYS_DATA_PORT_MAX)
        return nullptr;
    return zekKtrGetSerialPortSetting(p);
}

} // namespace

// Also usable as a reset at run time: what was learned about the devices is dropped. 0xFFFF in
// DeviceType stands for a port that has not reported, the same answer sys_data_get_dev_type gives
// for a port out of range.
void sys_data_init()
{
    ready = true;
    Dev_TcType.fill(0);
    DeviceType.fill(0xFFFF);
    RecInhi.fill(0);
    cf_forget();
    sys_dtb_cf_lrn.req = 1;
    sys_dtb_mon_mute = 0xF0;
}

// Devices without a type of their own follow the system: ID 20 answers g_zek_frame_rate, while ID
// 0 is mapped to 73 and answers slot 73.
int sys_data_get_dev_tc_type(int32_t id)
{
    ensure_ready();
    id = dev_id(id);
    if (!has_tc(id))
        return g_zek_frame_rate;
    return Dev_TcType[static_cast<size_t>(id)];
}

uint8_t sys_data_get_tc_type(int32_t id) { return static_cast<uint8_t>(sys_data_get_dev_tc_type(id)); }

void sys_data_set_dev_tc_type(int32_t id, uint8_t type)
{
    ensure_ready();
    id = dev_id(id);
    if (id < 0 || id >= SYS_DATA_LGID_MAX)
        return;
    // IDs 42-69 never hold type 2; it is stored as 1. A caller that needs the type in force has to
    // read it back, as sys_data_update_dev_tc_type does.
    if (type == 2 && is_kf_or_fm(id))
        type = 1;
    Dev_TcType[static_cast<size_t>(id)] = type;
}

void sys_data_set_dev_tc_type_all(uint8_t type)
{
    // Starts at 1 because ID 0 shares slot 73, which the loop reaches anyway.
    for (int32_t id = 1; id <= 76; ++id)
        sys_data_set_dev_tc_type(id, type);
}

// Brings the devices that are not under control to the system frame rate; controlled ones keep the
// type they have.
void sys_data_update_dev_tc_type()
{
    ensure_ready();
    for (int32_t id = 1; id <= 76; ++id) {
        if (!has_tc(id) || !no_ctrl(id))
            continue;
        uint8_t before = Dev_TcType[static_cast<size_t>(id)];
        sys_data_set_dev_tc_type(id, static_cast<uint8_t>(g_zek_frame_rate));
        // Compares the stored value and not the frame rate, since the setter may have changed it:
        // with frame rate 2, ID 50 holding 1 stays at 1 and its sync time is not converted.
        if (Dev_TcType[static_cast<size_t>(id)] != before)
            keycode_auxsetup_cnv_sync_time(id, Dev_TcType[static_cast<size_t>(id)]);
    }
}

int sys_data_set_no_ctrl_dev_tc_type(int32_t id, uint8_t type)
{
    ensure_ready();
    int32_t d = dev_id(id);
    if (d < 0 || d >= SYS_DATA_LGID_MAX || !has_tc(d))
        return 0;
    if (no_ctrl(id)) {
        if (type != Dev_TcType[static_cast<size_t>(d)])
            keycode_auxsetup_cnv_sync_time(id, type);
        sys_data_set_dev_tc_type(id, type);
    }
    // 1 says that the device has a timecode type, not that it changed: a device under control is
    // left as it is and still answers 1.
    return 1;
}

// Switches a device between type 1 (drop is 0) and type 2 (drop is not 0), then converts its sync
// time and refreshes the display.
void sys_data_set_dev_df(int32_t id, int drop)
{
    ensure_ready();
    int32_t d = dev_id(id);
    if (d < 0 || d >= SYS_DATA_LGID_MAX)
        return;
    uint8_t cur = Dev_TcType[static_cast<size_t>(d)];
    // Drop frame is a choice between types 1 and 2 only, so a device of a higher type is left
    // alone.
    if (cur > 2)
        return;
    uint8_t type;
    // Devices with port type 4 ignore the drop argument and take the system frame rate.
    if (pnl_setup_get_dev_type(id) == 4)
        type = static_cast<uint8_t>(g_zek_frame_rate);
    else
        type = drop ? 2 : 1;
    // An unchanged type must stop here, or the sync time would be converted again.
    if (type == cur)
        return;
    sys_data_set_dev_tc_type(id, type);
    keycode_auxsetup_cnv_sync_time(id, type);
    disp_frame_control(id);
    // The popup lists recorder R under 0, so the table ID is mapped back: ID 0 becomes 73 for the
    // tables and 0 again for the line. ID 74 stays 74 and has no line.
    int32_t shown = d == LID_R1 ? 0 : d;
    if (keycode_get_dlg_step() == DLG_STEP_AUXSETUP_FRAME_CTRL && shown <= 12)
        disp_frame_control_popup_line(shown);
}

// The message is a run of 3-byte records: port, high byte, low byte. 05 12 34 stores 0x1234 for
// port 5. One or two bytes left at the end are ignored, and a record with a bad port is skipped
// without losing those after it.
void sys_data_rcv_dev_type(int len, const uint8_t *msg)
{
    ensure_ready();
    for (int i = 0; len - i >= 3; i += 3) {
        uint8_t port = msg[i];
        if (port >= SYS_DATA_PORT_MAX)
            continue;
        DeviceType[port] = static_cast<uint16_t>(msg[i + 1] << 8 | msg[i + 2]);
    }
}

uint16_t sys_data_get_dev_type(uint8_t port)
{
    ensure_ready();
    return port < SYS_DATA_PORT_MAX ? DeviceType[port] : 0xFFFF;
}

int pnl_setup_get_dev_type(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = id_port_setting(id);
    return s ? static_cast<int>(s->type) : 0;
}

uint8_t pnl_setup_get_vdcp_ddr_type(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = id_port_setting(id);
    // SetupVDCP is read only for port type 4; other types and a missing port setting answer 0. The
    // two getters below keep the same rule.
    return (s && s->type == 4) ? s->SetupVDCP.VDCPDdrType : 0;
}

uint8_t pnl_setup_get_vdcp_tc_sense(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = id_port_setting(id);
    return (s && s->type == 4) ? s->SetupVDCP.VDCPTcSense : 0;
}

uint8_t pnl_setup_get_vdcp_name_mode(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = id_port_setting(id);
    return (s && s->type == 4) ? s->SetupVDCP.VDCPNameMode : 0;
}

void sys_data_set_rec_inhi(int32_t id, int value)
{
    ensure_ready();
    id = dev_id(id);
    if (id >= 0 && id <= 76)
        RecInhi[static_cast<size_t>(id)] = static_cast<uint8_t>(value);
}

int sys_data_chk_rec_inhi(int32_t id)
{
    ensure_ready();
    id = dev_id(id);
    return (id >= 0 && id < SYS_DATA_LGID_MAX) ? RecInhi[static_cast<size_t>(id)] : 0;
}

void sys_data_clr_rec_inhi(int32_t id) { sys_data_set_rec_inhi(id, 0); }

// Answers 1 while a colour-frame learn is due for this device, port and reel. The request stays
// raised after a 1, so the same call keeps answering 1 until sys_data_set_cf_lrn_req(0) lowers it.
int sys_data_chk_cf_lrn_req(int32_t lid, uint8_t port, const char *reel)
{
    ensure_ready();
    if (!zekSysVideoFormatIsNTSC_DF() || zek_init_get_cf_learn(zek_init_get_cur_init_data()) == 0) {
        // With learning off the record is emptied and the request left raised, so the first check
        // after learning is switched on answers 1.
        cf_forget();
        sys_dtb_cf_lrn.req = 1;
        return 0;
    }
    // Only six characters of the reel name count: REEL0012 is held as REEL00. The zero fill gives
    // a null or short name a defined tail and keeps the copy terminated.
    char r[7] = {};
    if (reel)
        std::strncpy(r, reel, sizeof(r) - 1);
    if (lid != sys_dtb_cf_lrn.lid || port != sys_dtb_cf_lrn.port ||
        std::strncmp(r, sys_dtb_cf_lrn.reel, sizeof(r)) != 0 || sys_dtb_cf_lrn.req) {
        sys_dtb_cf_lrn.lid = lid;
        sys_dtb_cf_lrn.port = port;
        std::memcpy(sys_dtb_cf_lrn.reel, r, sizeof(r));
        sys_dtb_cf_lrn.req = 1;
        return 1;
    }
    return 0;
}

// A listed status raises the request again, so the next check answers 1. lid is compared as given,
// without the mapping of 0 to 73, so it has to be the ID that was passed to
// sys_data_chk_cf_lrn_req.
void sys_data_chk_cf_lrn_sts(int32_t lid, int status)
{
    ensure_ready();
    if (lid != sys_dtb_cf_lrn.lid)
        return;
    switch (status) {
    case 0: case 1: case 2: case 6: case 25: case 26: case 45: case 255:
        sys_dtb_cf_lrn.req = 1;
        break;
    default:
        break;
    }
}

int32_t sys_data_set_cf_lrn_ctl(int32_t lid)
{
    ensure_ready();
    if (lid == sys_dtb_cf_lrn.lid)
        sys_dtb_cf_lrn.req = 1;
    return lid;
}

void sys_data_set_cf_lrn_req(int value)
{
    ensure_ready();
    sys_dtb_cf_lrn.req = value;
}

// Points at the live record, so its contents change with later learn calls.
const SYS_DTB_CF_LRN *sys_data_get_cf_lrn()
{
    ensure_ready();
    return &sys_dtb_cf_lrn;
}

void sys_dtb_set_mon_mute(uint8_t value)
{
    ensure_ready();
    sys_dtb_mon_mute = value;
}

uint8_t sys_dtb_get_mon_mute()
{
    ensure_ready();
    return sys_dtb_mon_mute;
}

// Setting the mute only stores it; this call is what passes the stored value on.
void sys_data_send_mon_mute() { pclPipSendMonitorMute(sys_dtb_get_mon_mute()); }

// ---- local source names of the smaller switcher ------------------------

namespace {

struct LocalNameRow {
    int number;
    const char *name;
};

// Names are padded to exactly 8 characters, because the lookup below copies 8 bytes whatever the
// text is.
constexpr std::array<LocalNameRow, 17> swer_local_names = {{
    {180, "BLAC    "}, {181, "WHIT    "}, {184, "CLBG    "}, {186, "FM1V    "}, {187, "FM1K    "},
    {188, "FM2V    "}, {189, "FM2K    "}, {190, "FM3V    "}, {191, "FM3K    "}, {202, "CCR1    "},
    {203, "CCR2    "}, {214, "MPGM    "}, {215, "MPVW    "}, {216, "MKPV    "}, {294, "PGM     "},
    {295, "CLN     "}, {296, "DKPV    "},
}};

// Spreads the pairs over a table indexed by their first number; entries without a pair stay 0. The
// highest index used is 194, inside the 196 entries, and a new pair must stay below
// SWER_REENTRY_MAX.
constexpr std::array<uint16_t, SWER_REENTRY_MAX> make_reentry()
{
    std::array<uint16_t, SWER_REENTRY_MAX> t{};
    constexpr uint16_t pairs[][2] = {
        {80, 226}, {81, 228}, {82, 184}, {83, 214}, {84, 215}, {85, 216}, {86, 217}, {87, 218},
        {88, 219}, {89, 242}, {90, 244}, {91, 230}, {92, 231}, {93, 232}, {94, 233}, {95, 234},
        {96, 235}, {97, 258}, {98, 260}, {99, 246}, {100, 247}, {101, 248}, {102, 249}, {103, 250},
        {104, 251}, {105, 306}, {106, 308}, {107, 182}, {108, 294}, {109, 295}, {110, 296}, {111, 297},
        {112, 298}, {113, 299}, {114, 186}, {115, 187}, {116, 188}, {117, 189}, {118, 190}, {119, 191},
        {120, 192}, {121, 193}, {122, 202}, {123, 203}, {124, 206}, {125, 207}, {193, 180}, {194, 181},
    };
    for (const auto &p : pairs)
        t[p[0]] = p[1];
    return t;
}

} // namespace

const std::array<uint16_t, SWER_REENTRY_MAX> g_SwerReentryToSbusSrcNo = make_reentry();

// Writes 9 bytes to out, 8 characters and a zero. Below 180 out is not touched, so the caller must
// have filled it before; an unlisted number from 180 up gives 8 spaces.
void getSwerLocalSrcName_forSbus_LQP(int number, char *out)
{
    if (number < 180)
        return;
    const char *name = "        ";
    for (const LocalNameRow &row : swer_local_names)
        if (row.number == number)
            name = row.name;
    std::memcpy(out, name, 8);
    out[8] = 0;
}
