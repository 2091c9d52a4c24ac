// The units' model codes and the switchers' circuit boards from the
// settings file, and the rows that serve them (unit_models.h).
#include "varnix/menutree/unit_models.h"

#include "varnix/codecs/procmsg.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/log_modules.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The family picks the prefix table in known_code, the noun in the log line of a refusal, and
// whether unitmodels_setting takes a CircuitBoards key for the unit. known_code and family_word
// test the first two values and let the rest fall to the effects processors, so a new family needs
// a branch of its own in both.
enum Family { FAM_PANEL, FAM_SWITCHER, FAM_VQE };

struct Unit {
    const char *name;
    Family family;
};
// The position in this array is the unit index of CodeSetting, CodeValue and CodeItem and the
// num_arg1 of the rows in ModelCodeID_tbl. A unit moved here but not there would serve its code
// under another unit's name. The two switchers must stay next to each other.
constexpr Unit Units[UNITMODEL_UNITS] = {
    {"PNL1", FAM_PANEL},    {"PNL2", FAM_PANEL}, {"PNL3", FAM_PANEL}, {"PNL4", FAM_PANEL},
    {"SWR1", FAM_SWITCHER}, {"SWR2", FAM_SWITCHER}, {"VQE1", FAM_VQE}, {"VQE2", FAM_VQE},
    {"VQE3", FAM_VQE},      {"VQE4", FAM_VQE},
};
// Turns a unit index into a switcher index and back: SWR2 is unit 5, so its boards are at 5 - 4 =
// 1.
constexpr int FIRST_SWR = 4;

// The model codes the menu tells apart, by the start of the code.
constexpr const char *PanelCodes[] = {"WDQ6474A", "WDQ6474B", "WDQ6474", "WDQ2477A", "WDQ2477",
                                      "WDQ2479A", "WDQ2479",  "WDQ9474", "WDQ9473",  "WDQ9471"};
constexpr const char *SwitcherCodes[] = {"KTR6444SF",  "YRZ2444SF", "YRZ2444",    "KTR6444ASF",
                                         "KTR6444A",   "KTR6444GSF", "KTR6444G",  "KTR6444XSF",
                                         "KTR6444X",   "KTR8444",    "KTR6444"};
constexpr const char *VqeCodes[] = {"JXR6444A", "JXR-6444A", "JXR6444",  "JXR-6444", "TQVW2014",
                                    "TQVW-2014", "JXR2444",  "JXR-2444", "WDQ9014",  "WDQ-9014",
                                    "WDQ6014E", "WDQ-6014E", "WDQ8014",  "WDQ-8014"};

// The status words of a board, as the switchers' self diagnosis gives them.
constexpr const char *BoardStatus[] = {"OK", "NG", "EMPTY"};
constexpr int BOARD_SLOT_MAX = 127;

// status points at one of the BoardStatus literals and not into the settings text, so a Board can
// be copied freely and stays valid when the setting is overwritten.
struct Board {
    int slot;
    const char *status;
    unsigned id;
};

// As the settings gave them (a key seen twice: the last one).
char CodeSetting[UNITMODEL_UNITS][INI_TEXT_SIZE];
// Index 0 is SWR1 and 1 is SWR2, as in Boards and BoardCount.
char BoardSetting[2][INI_TEXT_SIZE];
// As they are served once checked.
char CodeValue[UNITMODEL_UNITS][8 + UNITMODEL_CODE_MAX];
// Only the first BoardCount[s] entries are valid. A refused list can leave entries behind here,
// and the count of 0 keeps them from being served.
Board Boards[2][UNITMODEL_BOARDS_MAX];
int BoardCount[2];
// Subscription counts of each unit's row and of the board row.
LocalItemHeader CodeItem[UNITMODEL_UNITS];
// Both switchers share this one item, so a read of the board row answers with the boards of both.
LocalItemHeader BoardItem;

// The view points into text, so it holds only as long as that buffer is unchanged, and it need not
// end at a null character.
std::string_view trimmed(const char *text)
{
    std::string_view v(text);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

// A code is known when any entry of its family's table is a prefix of it, so the order of the
// entries does not matter: "KTR6444G" is already met by "KTR6444". A code shorter than an entry
// does not match that entry.
bool known_code(Family f, std::string_view code)
{
    auto any = [&](const auto &table) {
        for (const char *prefix : table)
            if (code.substr(0, strlen(prefix)) == prefix)
                return true;
        return false;
    };
    return f == FAM_PANEL ? any(PanelCodes) : f == FAM_SWITCHER ? any(SwitcherCodes) : any(VqeCodes);
}

// A code is capitals, digits and "-", as on the plate.
bool code_form(std::string_view code)
{
    // The length limit also keeps the served text inside CodeValue: "SWR1," and 20 characters and
    // the null take 26 of its 28 bytes.
    if (code.empty() || code.size() > static_cast<size_t>(UNITMODEL_CODE_MAX))
        return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// One board "slot:status[:id]"; false when it is not one.
bool parse_board(std::string_view t, Board *b)
{
    size_t c1 = t.find(':');
    if (c1 == std::string_view::npos)
        return false;
    std::string_view slot = t.substr(0, c1), rest = t.substr(c1 + 1);
    size_t c2 = rest.find(':');
    std::string_view status = rest.substr(0, c2), id = c2 == std::string_view::npos ? "" : rest.substr(c2 + 1);
    // The id may be left out, but a second colon demands one: "11:EMPTY" passes with id 0 and
    // "11:EMPTY:" is refused. Three slot digits and four id digits at most keep both sums far from
    // overflow and the id within the four places that board_text prints.
    if (slot.empty() || slot.size() > 3 || (c2 != std::string_view::npos && (id.empty() || id.size() > 4)))
        return false;
    int s = 0;
    for (char c : slot) {
        if (c < '0' || c > '9')
            return false;
        s = s * 10 + (c - '0');
    }
    if (s > BOARD_SLOT_MAX)
        return false;
    // The id is read as hexadecimal in either case: "0012" gives 18 and is written back as 0012. A
    // third colon in the entry ends up in the id and is refused as no digit.
    unsigned v = 0;
    for (char c : id) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0)
            return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    // The status must match a word exactly, capitals included. On an unknown word b is filled in
    // but keeps a null status, so the caller must drop it when the result is false.
    b->status = nullptr;
    for (const char *w : BoardStatus)
        if (status == w)
            b->status = w;
    b->slot = s;
    b->id = v;
    return b->status != nullptr;
}

// The boards of one list, into out; their number, -1 when the list is not
// one (an entry that is no board, a slot twice, too many boards).
int parse_boards(std::string_view list, Board *out)
{
    int n = 0;
    while (!list.empty()) {
        size_t start = list.find_first_not_of(" \t,");
        if (start == std::string_view::npos)
            break;
        list.remove_prefix(start);
        size_t end = list.find_first_of(" \t,");
        std::string_view t = list.substr(0, end);
        // The length of t is used and not end, because end is npos at the last entry.
        list.remove_prefix(t.size());
        Board b{};
        // A board past the limit refuses the whole list instead of being cut off, so a switcher is
        // never served with part of its boards.
        if (n == UNITMODEL_BOARDS_MAX || !parse_board(t, &b))
            return -1;
        for (int i = 0; i < n; i++)
            if (out[i].slot == b.slot)
                return -1;
        out[n++] = b;
    }
    // An empty or blank list gives 0, which unitmodels_check takes as no boards and not as a
    // refusal.
    return n;
}

const char *family_word(Family f)
{
    return f == FAM_PANEL ? "panel" : f == FAM_SWITCHER ? "switcher" : "effects processor";
}

bool verb_reads(int c) { return c == CMDID_ADD || c == CMDID_READ || c == CMDID_GET; }

// One board as its line's value: switcher, slot, status, board id.
void board_text(int s, const Board &b, char *out, size_t size)
{
    snprintf(out, size, "%s,%d,%s,%04X", Units[FIRST_SWR + s].name, b.slot, b.status, b.id);
}

} // namespace

int unitmodels_setting(const char *key, const char *value)
{
    if (key == nullptr || value == nullptr)
        return 0;
    std::string_view k(key);
    for (int u = 0; u < UNITMODEL_UNITS; u++) {
        std::string_view name(Units[u].name);
        // The length is compared first, so that substr(9) stays in range and the whole key has to
        // match: "ModelCodeSWR1" is 9 + 4 characters.
        if (k.size() == 9 + name.size() && k.substr(0, 9) == "ModelCode" && k.substr(9) == name) {
            snprintf(CodeSetting[u], sizeof CodeSetting[u], "%s", value);
            return 1;
        }
        if (Units[u].family == FAM_SWITCHER && k.size() == 13 + name.size() && k.substr(0, 13) == "CircuitBoards" &&
            k.substr(13) == name) {
            snprintf(BoardSetting[u - FIRST_SWR], sizeof BoardSetting[0], "%s", value);
            return 1;
        }
    }
    return 0;
}

int unitmodels_check()
{
    int refused = 0;
    for (int u = 0; u < UNITMODEL_UNITS; u++) {
        // Cleared before the setting is judged, so a unit whose key is empty or refused has no
        // value, also when the check runs again.
        CodeValue[u][0] = '\0';
        std::string_view code = trimmed(CodeSetting[u]);
        if (code.empty())
            continue;
        if (!code_form(code) || !known_code(Units[u].family, code)) {
            Log_Output(3, MOD_INSTALL,
                       "unitmodels_check: ModelCode%s [%s] is no %s model code, the unit is told no model.",
                       Units[u].name, CodeSetting[u], family_word(Units[u].family));
            refused++;
            continue;
        }
        // The code is a view that may be followed by trailing blanks in the setting, so its length
        // is passed along.
        snprintf(CodeValue[u], sizeof CodeValue[u], "%s,%.*s", Units[u].name, static_cast<int>(code.size()),
                 code.data());
    }
    for (int s = 0; s < 2; s++) {
        BoardCount[s] = 0;
        int n = parse_boards(BoardSetting[s], Boards[s]);
        if (n < 0) {
            Log_Output(3, MOD_INSTALL,
                       "unitmodels_check: CircuitBoards%s [%s] is no board list (slot:status[:id] apart by blanks, "
                       "status OK, NG or EMPTY, slot 0-%d), no board of the switcher is told.",
                       Units[FIRST_SWR + s].name, BoardSetting[s], BOARD_SLOT_MAX);
            refused++;
            continue;
        }
        BoardCount[s] = n;
    }
    return refused;
}

// The checked values go as well as the settings, so nothing is served until settings are given
// again and unitmodels_check has run.
void unitmodels_reset()
{
    memset(CodeSetting, 0, sizeof CodeSetting);
    memset(BoardSetting, 0, sizeof BoardSetting);
    memset(CodeValue, 0, sizeof CodeValue);
    memset(Boards, 0, sizeof Boards);
    memset(BoardCount, 0, sizeof BoardCount);
    memset(CodeItem, 0, sizeof CodeItem);
    memset(&BoardItem, 0, sizeof BoardItem);
}

const char *unitmodels_code_value(int unit)
{
    if (unit < 0 || unit >= UNITMODEL_UNITS || CodeValue[unit][0] == '\0')
        return nullptr;
    return CodeValue[unit];
}

int unitmodels_board_count(int swr) { return swr == 1 || swr == 2 ? BoardCount[swr - 1] : 0; }

int unitmodels_tell_boards(int swr, int cid)
{
    static constexpr char Prefix[] = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#";
    // The limit on cid also keeps the shift 1u << cid below the 32 bits of the mask, past which it
    // would be undefined.
    if (swr < 1 || swr > 2 || cid < 0 || cid >= 32)
        return 0;
    int told = 0;
    for (int i = 0; i < BoardCount[swr - 1]; i++) {
        char line[sizeof Prefix + 32];
        memcpy(line, Prefix, sizeof Prefix);
        // The board text starts on the null that ends the prefix, hence sizeof Prefix - 1. The
        // longest one, such as "SWR1,127,EMPTY,FFFF", has 19 characters and fits the 32 spare
        // bytes.
        board_text(swr - 1, Boards[swr - 1][i], line + sizeof Prefix - 1, sizeof line - (sizeof Prefix - 1));
        // A result of 0 ends the loop, so the boards after it are not tried and the count returned
        // covers only the lines before it.
        if (queue_client_line(1u << cid, line, "\r\n") == 0)
            break;
        Log_Output(0, MOD_INSTALL, "unitmodels_tell_boards: added data [%s] for client[%d] to ClientSendQueue.",
                   line, cid);
        told++;
    }
    return told;
}

int sys_enc_modelcodeid(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_modelcodeid";
    if (r == nullptr || r->num_arg1 >= UNITMODEL_UNITS)
        return -1;
    LocalItemHeader *h = &CodeItem[r->num_arg1];
    // Subscriptions are counted before the model code is looked at, so the first and last
    // reference stay paired for a unit without a code too. No path puts a command in the list: the
    // answer comes from the settings alone.
    switch (r->cmdid) {
    case CMDID_FIRSTREF:
        local_item_first_subscriber(h);
        return 0;
    case CMDID_LASTREF:
        local_item_last_subscriber(h);
        return 0;
    case CMDID_REMOVE:
        return 0;
    default:
        break;
    }
    if (!verb_reads(r->cmdid)) {
        Log_Output(3, MOD_INSTALL, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    if (unitmodels_code_value(r->num_arg1) == nullptr) {
        Log_Output(3, MOD_INSTALL, "%s: no model code is set for [%s].", who, Units[r->num_arg1].name);
        return -1;
    }
    // Marks the item as changed; the value itself is written by sys_dec_modelcodeid.
    local_item_changed(h);
    return 0;
}

int sys_dec_modelcodeid(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (entry == nullptr || entry->num_arg1 >= UNITMODEL_UNITS)
        return -1;
    const char *v = unitmodels_code_value(entry->num_arg1);
    LocalItemHeader *h = &CodeItem[entry->num_arg1];
    // Outside TallyMode the value goes out only while MIF_NEEDSEND is set on the unit's item. The
    // result 1 with an empty value means there is nothing to send, 0 means value is filled, and -1
    // stands for a bad call.
    if (v == nullptr || !(TallyMode || (h->flags & MIF_NEEDSEND) != 0))
        return 1;
    local_item_take(h);
    snprintf(value, static_cast<size_t>(size), "%s", v);
    return 0;
}

int sys_enc_circuitboardid(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_circuitboardid";
    if (r == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_FIRSTREF:
        local_item_first_subscriber(&BoardItem);
        return 0;
    case CMDID_LASTREF:
        local_item_last_subscriber(&BoardItem);
        return 0;
    case CMDID_REMOVE:
        return 0;
    default:
        break;
    }
    if (!verb_reads(r->cmdid)) {
        Log_Output(3, MOD_INSTALL, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    // One switcher with boards is enough for the read to be accepted; the other then adds no line.
    if (BoardCount[0] + BoardCount[1] == 0) {
        Log_Output(3, MOD_INSTALL, "%s: no circuit board is set for a switcher.", who);
        return -1;
    }
    local_item_changed(&BoardItem);
    return 0;
}

int sys_dec_circuitboardid(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (entry == nullptr || !(TallyMode || (BoardItem.flags & MIF_NEEDSEND) != 0))
        return 1;
    local_item_take(&BoardItem);
    // One line per board; the value keeps the last, so that a read ends.
    for (int s = 0; s < 2; s++)
        for (int i = 0; i < BoardCount[s]; i++) {
            board_text(s, Boards[s][i], value, static_cast<size_t>(size));
            sys_queue_list_line(entry, value);
        }
    // Unlike sys_dec_modelcodeid this gives 1 even after a full read, since each board has already
    // been handed to sys_queue_list_line.
    return 1;
}

// The num_arg1 values 0 to 9 must follow the order of Units. Both command words are 0 and no
// initial-read flag is set, because no unit is asked for these values.
const CmdString_t ModelCodeID_tbl[] = {
    ktr_row_leaf("PNL1", commondata(CD_NUMARG1, 0), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("PNL2", commondata(CD_NUMARG1, 1), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("PNL3", commondata(CD_NUMARG1, 2), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("PNL4", commondata(CD_NUMARG1, 3), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("SWR1", commondata(CD_NUMARG1, 4), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("SWR2", commondata(CD_NUMARG1, 5), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("VQE1", commondata(CD_NUMARG1, 6), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("VQE2", commondata(CD_NUMARG1, 7), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("VQE3", commondata(CD_NUMARG1, 8), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    ktr_row_leaf("VQE4", commondata(CD_NUMARG1, 9), 0, 0, sys_enc_modelcodeid, sys_dec_modelcodeid),
    KTR_ROW_END,
};

namespace {

// This row name and the branch name in Information_tbl are spelled out again in the Prefix of
// unitmodels_tell_boards. Change them together, or the notices and the reads will carry different
// paths.
const CmdString_t SwrSelfDiagnosisNotice_tbl[] = {
    ktr_row_leaf("Circuit Board ID", 0, 0, 0, sys_enc_circuitboardid, sys_dec_circuitboardid),
    KTR_ROW_END,
};

} // namespace

const CmdString_t Information_tbl[] = {
    ktr_row_node("SWR Self Diagnosis Notice", 0, SwrSelfDiagnosisNotice_tbl),
    KTR_ROW_END,
};
