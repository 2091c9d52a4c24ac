// Engineering Setup@Switcher@Config, @Input and @Output, and
// Setup@Switcher@Output: the switcher's configuration, input and output
// set-up leaves, their list leaves and the helpers they share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrout.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// ---- tables ---------------------------------------------------------------------
extern const CmdString_t EngSetupV03H01_tbl[]; // Config (v03h01)
extern const CmdString_t EngSetupV03H02_tbl[]; // Input (v03h02)
extern const CmdString_t EngSetupV03H03_tbl[]; // Output (v03h03)

// Row names of the numbered rows: "0" to "129".
// clang-format off
inline constexpr const char *SWRSETUP_NUM[130] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83", "84", "85", "86", "87", "88", "89", "90", "91", "92", "93", "94", "95", "96", "97", "98", "99", "100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111", "112", "113", "114", "115", "116", "117", "118", "119", "120", "121", "122", "123", "124", "125", "126", "127", "128", "129"};
// clang-format on

// A table of numbered rows: an optional first row (a row whose name is
// null is left out), then make(i) for i = 0..N-1, then the end row.
template <size_t N, typename Make>
constexpr std::array<CmdString_t, N + 2> swrsetup_rows(CmdString_t first, Make make)
{
    std::array<CmdString_t, N + 2> a{};
    size_t at = 0;
    if (first.name != nullptr)
        a[at++] = first;
    for (size_t i = 0; i < N; i++)
        a[at++] = make(i);
    for (; at < N + 2; at++)
        a[at] = CmdString_t{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    return a;
}

// The numbered-row common data and the end row of the three branches' tables.
namespace swrsetup_row {
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
} // namespace swrsetup_row

// ---- shared by the three branches (menu_engsetup_v03h01.cc) ----------------------

// A list slot: 16 characters; "--" stands for an empty one.
inline constexpr int SWRSETUP_SLOT = 17;
const char *swrsetup_slot_text(const char *slot);
// Appends [host][3][count][0x20][cmd1][cmd2][tail] to *list, host by the
// setup target for region 0x20 and cmd1; the node, or null.
CmdData *swrsetup_msg(CmdData **list, uint8_t cmd1, uint8_t cmd2, const uint8_t *tail, int n);
// Walks the framed request messages of a subscription block: calls
// fn(framed, length, message, message length, arg) for each; a message
// shorter than its frame ends the walk.
using SwrSetupVisit = void (*)(const uint8_t *framed, int length, const uint8_t *msg, int n, void *arg);
void swrsetup_walk(const Clientdmb *block, SwrSetupVisit fn, void *arg);
// The decoders that queue their own lines: a non-empty value tells the
// notification pass that lines went out, so a one-shot reader is served.
int swrsetup_list_done(const char *name, int module, char *value, int size, int sent);
// The connection check of the list leaves; false with the function's own
// line when there is none.
bool swrsetup_have_connection(const char *who, int module);
// The opening of a list decoder: the ENTER line, the value check (value
// cleared) and the connection check; false when the decoder must fail.
bool swrsetup_list_dec_start(const char *who, int module, char *value, int size);
// Appends, for each of the n cmd2 values in turn, the reads
// [0x11][cmd2][i] for i = 0..count-1, each hosted for r.
void swrsetup_index_reads(const ClientCmdData_t *r, CmdData **list, const uint8_t *cmd2s, int n, int count);
// The switcher (0 or 1) of the setup target: bit 0 switcher 1, else bit 1
// switcher 2; -1 with the function's own line when neither is set.
int swrsetup_target_switcher(const char *who, int module);
// The crosspoint source name of input slot (0-127) of the setup target's
// switcher; null when no setup target bit is set.
const char *swrsetup_source_name(int setuptarget, int slot);

// ---- Config (menu_engsetup_v03h01.cc) ------------------------------------------
// The 24 reads of the M/E output assignments (M/E 0-3, output 0-5), each
// [host][3][5][0x20][0x12][0x0B][M/E][output]; fanned out for r.
int swrsetup_meoutassign_reads(const ClientCmdData_t *r, CmdData **list);
// Fills slots[M/E][output] from a block of those reads; bit M/E of the
// result marks an M/E with a changed item (or every one in tally mode).
int swrsetup_meoutassign_slots(const Clientdmb *block, ClientReqDataQueue_t *entry,
                               char (*slots)[6][SWRSETUP_SLOT]);
// "P/P", "M/E-1", "M/E-2", "M/E-3".
const char *swrsetup_me_name(int me);
int ktr_enc_setup_meconfig(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setup_meoutputassign(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setup_meoutputassign_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_meoutputassign_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_bkgdbusassign(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_bkgdbusassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_dskbussigassign(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_dskbussigassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_pgm_keysetup(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_pgm_keysetup(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_keypvwmode(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_keypvwmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_pgmconfig_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_pgmconfig_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_kpvwconfig_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_kpvwconfig_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_sideflags_aspect(ClientCmdData_t *r, CmdData **list);
int ktr_dec_sideflags_aspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_sideflags_width(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setup_userconfig(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_userconfig(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- Input (menu_engsetup_v03h02.cc) -------------------------------------------
int ktr_enc_setup_input_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_input_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_videoproc_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_videoproc_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_videoproc_default(ClientCmdData_t *r, CmdData **list);

// ---- Output (menu_engsetup_v03h03.cc) ------------------------------------------
int ktr_enc_setupoutassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_swroutassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_swroutassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_swroutsource(ClientCmdData_t *r, CmdData **list);
int sys_dec_swroutsource(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_swroutinhibit(ClientCmdData_t *r, CmdData **list);
int sys_dec_swroutinhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_refoutput_line(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_refoutput_line(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_refoutput_time(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_refoutput_time(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_videoclip_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_videoclip_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_videoclip_default(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setup_vblankmask_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_vblankmask_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_vblankmask_default(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setup_safetitle_list(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_safetitle_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// A row of val_outputsignal_new / val_outputsignal: name, signal, class.
struct SwrOutSignalRow {
    const char *name;
    int32_t signal;
    int32_t cls;
};
extern const SwrOutSignalRow val_outputsignal_new[]; // 96 rows and an empty row
extern const SwrOutSignalRow val_outputsignal[];     // 69 rows and an empty row
