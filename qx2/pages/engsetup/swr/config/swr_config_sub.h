// The Switcher Config sub pages: M/E Output Assign, User1-8 Config,
// Logical M/E Assign, VQE Config, Side Flags, Switching Timing, and the 3D
// Config pages with Input Link and FM Output Link.
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstdint>

namespace swrcnf {
// Button table shown on M/E Output Assign: 1, or 2 while the selected
// bank runs Multi Program 2 mode.
extern int SwcnfOutNowPage;
} // namespace swrcnf

namespace swrusr {
constexpr int kRegions = 69;
constexpr int kUserRows = 70;
struct RegionInf {
    char name[64];
    int16_t id;
    int16_t hidden;
};
static_assert(sizeof(RegionInf) == 68);
struct UserConfRow {
    char no[64];
    char name[64];
    char user[64];
    int16_t id;
};
static_assert(sizeof(UserConfRow) == 194);
extern RegionInf Swiuserconfregioninf[kRegions];
extern const RegionInf Swiuserconfregion_fmem[2];
extern const char Userlist[9][10];
extern const char Userlcmd[9][10];
extern UserConfRow SwiUserConf[kUserRows];
extern UserConfRow SwiUserConf_tly[kUserRows];
extern int SwiUserConfRegionMax;
extern int SwiUserConfNowline;
// One user region's notification: 0 handled (the caller redisplays), 1
// not this page's path or an id that matches no region (handling ends at
// that id), -1 a value without ids. Every refusal is logged.
int swiusrconf_tallyset(const char *path, const char *value);
void swiusrconf_reset();
} // namespace swrusr

namespace swrlme {
struct LogicalRow {
    char physical[16];
    char logical[10];
};
static_assert(sizeof(LogicalRow) == 26);
// Rows in the order P/P, M/E-1, M/E-2, M/E-3.
extern LogicalRow LogicalMeAssignStatus[4];
extern const char PhysicalMeAssignList[4][16];
extern const char LogicalMeAssignList[4][16];
extern const char LogicalMeAssignSetting[4][10];
struct VqeRow {
    char bank[6];
    char ch[8][3]; // "On" or two blanks
};
static_assert(sizeof(VqeRow) == 30);
extern VqeRow SwiCnfVQE[4]; // rows in the order of SwVQEcnfTable
extern const char *const SwVQEcnfTable[4];
extern const char *const SwVQEnbrTable[8];
extern const char *const Channelcmd[8];
extern int SwiCnfChMax; // 2 on model 256, else 8
// The Logical M/E Assign notification; an unknown setting changes nothing.
void logicalme_tly(const char *value);
// A VQE Config channel notification (path and value).
void swivqecnf_tly(const char *path, const char *value);
void swrlme_reset();
} // namespace swrlme

namespace swrsf {
constexpr int kPairs = 128;
extern char SideFlags[kPairs][8]; // aspect of each pair as last notified
extern int SideFlags_ListSel;     // first selected pair 0-127
extern int SideFlags_ListNum;     // pairs selected 1-128
// The aspect notification "pair,aspect"; other values refused (logged).
void sideflags_aspect_tly(const char *value);
void swrsf_reset();
} // namespace swrsf

namespace swr3d {
constexpr int kLinks = 80;
// One row of an input pairing table (row n-1 holds link n; an end row
// with link -1 follows the 80).
struct InputLinkPair {
    int32_t link;
    char lname[20];
    int32_t lsrc;
    char rname[20];
    int32_t rsrc;
    int32_t second; // 1 on the second input of a pair
};
static_assert(sizeof(InputLinkPair) == 56);
// State and display texts of one link.
struct InputLinkRow {
    int32_t link;
    char lname[17];
    char lnum[3];
    char rname[17];
    char rnum[3];
    int32_t link3d, exchange, listed;
    uint8_t grey; // bit 0: second input with SYS_ConnectorPair 0, bit 1: with 1
};
static_assert(sizeof(InputLinkRow) == 60);
// A row shown: the index of its link in SwiTriDCnf_InputLink_ListTBL (-1
// ends) and its number text.
struct InputLinkReal {
    int32_t index;
    char number[4];
};
struct FmOutLinkRow {
    int32_t link;
    char left[4];
    char right[4];
    int32_t status; // 0 off, 1 on, 2 the second output of a pair
    int32_t grey;
};
static_assert(sizeof(FmOutLinkRow) == 20);
extern InputLinkPair SwiTriDCnf_InputLink_OffTBL[kLinks + 1];
extern InputLinkPair SwiTriDCnf_InputLink_OnTBL[kLinks + 1];
extern InputLinkPair SwiTriDCnf_InputLink_On_1_2Mode_TBL[kLinks + 1];
extern InputLinkRow SwiTriDCnf_InputLink_ListTBL[kLinks + 1];
extern InputLinkReal SwiTriDCnf_InputLink_RealTBL[kLinks + 1];
extern int SwiTriDCnf_InputLink_MAX;
extern int SwiTriDCnf_InputLink_ListSel, SwiTriDCnf_InputLink_ListNum;
extern int SwiTriDCnf_FmOutLink_ListSel, SwiTriDCnf_FmOutLink_ListNum;
extern uint8_t SwiTriDCnf_GrayOut;
extern FmOutLinkRow SwiTriDCnfFmOutLinkTbl[8];
extern const char *const SwiTriDCnfInputLinkPath;
extern const char *const SwiTriDCnfXptSourceCmd;
extern const char *const FMOutputLinkPath;
extern const char *const SwTriDCfgFmOut[8];
// Row texts of link index 0-79 from its link and exchange states.
void switridcnf_inputlink_status(int index);
// 1 when shown row `row` is greyed (also outside the rows and outside 3D mode).
int switridcnf_inputlink_grayoutsts(int row);
// The Input Link and FM Output Link pages' notifications (path, value):
// refused paths and values are logged and change nothing.
void switridcnf_inputlink_notify(const char *path, const char *value);
void switridcnf_fmoutlink_notify(const char *path, const char *value);
// The pairing tables built again, every link off and listed, the
// selections back at the first row.
void swr3d_reset();
} // namespace swr3d

// Back to the start-up state of the sub pages' file statics.
void SwrConfigSub_Reset();

extern const ListDef ls_engsetup_switcher_config_out[];
extern const ButtonDef bt_engsetup_switcher_config_out1[], bt_engsetup_switcher_config_out2[];
extern const PageProcDef pc_engsetup_switcher_config_out;

extern const ListDef ls_engsetup_switcher_config_user[];
extern const ButtonDef bt_engsetup_switcher_config_user[];
extern const KnobDef nb_engsetup_switcher_config_user[];
extern const PageProcDef pc_engsetup_switcher_config_user;

inline constexpr PageTable PageRow_SwrOutAssignConfig = {
    0x73310001, {"Engineering Setup", "Switcher", "Config", "M/E Output Assign"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_out, 0}, {OBJ_BT, bt_non, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_out, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrUserConfig = {
    0x73310004, {"Engineering Setup", "Switcher", "Config", "User1-8 Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_user, 0}, {OBJ_BT, bt_engsetup_switcher_config_user, 0},
     {OBJ_NB, nb_engsetup_switcher_config_user, 0}, {OBJ_PC, &pc_engsetup_switcher_config_user, 0}},
    0,
};

extern const ListDef ls_engsetup_switcher_config_logicalme[];
extern const ButtonDef bt_engsetup_switcher_config_logicalme[];
extern const PageProcDef pc_engsetup_switcher_config_logicalme;
extern const ListDef ls_engsetup_switcher_config_vqeconfig[], ls_engsetup_switcher_config_vqeconfig_e[];
extern const ButtonDef bt_engsetup_switcher_config_vqeconfig[], bt_engsetup_switcher_config_vqeconfig_e[];
extern const PageProcDef pc_engsetup_switcher_config_vqeconfig;

inline constexpr PageTable PageRow_SwrLogicalMe = {
    0x73310005, {"Engineering Setup", "Switcher", "Config", "Logical M/E Assign"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_logicalme, 0}, {OBJ_BT, bt_engsetup_switcher_config_logicalme, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_config_logicalme, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrVqeConfig = {
    0x73310006, {"Engineering Setup", "Switcher", "Config", "VQE Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_vqeconfig, 0}, {OBJ_BT, bt_engsetup_switcher_config_vqeconfig, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_config_vqeconfig, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrVqeConfigE = {
    0x73310106, {"Engineering Setup", "Switcher", "Config", "VQE Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_vqeconfig_e, 0}, {OBJ_BT, bt_engsetup_switcher_config_vqeconfig_e, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_config_vqeconfig, 0}},
    0,
};

extern const ListDef ls_engsetup_switcher_config_sideflags[];
extern const ButtonDef bt_engsetup_switcher_config_sideflags[];
extern const KnobDef nb_engsetup_switcher_config_sideflags[], nb_engsetup_switcher_config_sideflags_width[];
extern const PageProcDef pc_engsetup_switcher_config_sideflags;
extern const ButtonDef bt_engsetup_switcher_config_swrtiming[];
extern const PageProcDef pc_engsetup_switcher_config_swrtiming;

inline constexpr PageTable PageRow_SwrSideFlags = {
    0x73310007, {"Engineering Setup", "Switcher", "Config", "Side Flags"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_sideflags, 0}, {OBJ_BT, bt_engsetup_switcher_config_sideflags, 0},
     {OBJ_NB, nb_engsetup_switcher_config_sideflags, 0}, {OBJ_PC, &pc_engsetup_switcher_config_sideflags, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrSwitchingTiming = {
    0x73310008, {"Engineering Setup", "Switcher", "Config", "Switching Timing"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_BT, bt_engsetup_switcher_config_swrtiming, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_swrtiming, 0}},
    0,
};

extern const ButtonDef bt_engsetup_switcher_config_3D[];
extern const PageProcDef pc_engsetup_switcher_config_3D;
extern const ListDef ls_engsetup_switcher_config_3dconfig_inputlink[];
extern const ButtonDef bt_engsetup_switcher_config_3dconfig_inputlink[];
extern const KnobDef nb_engsetup_switcher_config_3dconfig_inputlink[];
extern const PageProcDef pc_engsetup_switcher_config_3dconfig_inputlink;
extern const ListDef ls_engsetup_switcher_config_3dconfig_fmoutputlink[];
extern const ButtonDef bt_engsetup_switcher_config_3dconfig_fmoutputlink[];
extern const KnobDef nb_engsetup_switcher_config_3dconfig_fmoutputlink[];
extern const PageProcDef pc_engsetup_switcher_config_3dconfig_fmoutputlink;

inline constexpr PageTable PageRow_Swr3DConfig = {
    0x73310009, {"Engineering Setup", "Switcher", "Config", "3D Config"},
    {{OBJ_BA, &base_sub, 0x73310000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_BT, bt_engsetup_switcher_config_3D, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_switcher_config_3D, 0}},
    0,
};
inline constexpr PageTable PageRow_Swr3DInputLink = {
    0x73310010, {"Engineering Setup", "Switcher", "Config", "3D Config", "Input Link"},
    {{OBJ_BA, &base_sub, 0x73310009}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_3dconfig_inputlink, 0},
     {OBJ_BT, bt_engsetup_switcher_config_3dconfig_inputlink, 0},
     {OBJ_NB, nb_engsetup_switcher_config_3dconfig_inputlink, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_3dconfig_inputlink, 0}},
    0,
};
inline constexpr PageTable PageRow_Swr3DFmOutputLink = {
    0x73310012, {"Engineering Setup", "Switcher", "Config", "3D Config", "FM Output Link"},
    {{OBJ_BA, &base_sub, 0x73310009}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 1},
     {OBJ_LS, ls_engsetup_switcher_config_3dconfig_fmoutputlink, 0},
     {OBJ_BT, bt_engsetup_switcher_config_3dconfig_fmoutputlink, 0},
     {OBJ_NB, nb_engsetup_switcher_config_3dconfig_fmoutputlink, 0},
     {OBJ_PC, &pc_engsetup_switcher_config_3dconfig_fmoutputlink, 0}},
    0,
};
