// Frame-memory model: the register tables of both banks, fed by the
// switcher's frame-memory tallies, and the queries the browser objects and
// the Frame Memory pages make of the registers, stills, clips and folders.
#include "qx2/framemem/fmctrl.h"

#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/fmctrl_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Follows the switcher's frame memory through text messages: FMCtrlProc matches a path and passes
// the value to one handler, which checks it, alters register or folder records, has the clip and
// still lists follow and sends a change message. One register number spans both banks, the second
// starting at FMEM_EXT_BASE. Max Register has to arrive first, since the other register handlers
// find no record until it has sized the tables. A set Register Status bit only asks for File Name
// Sense, and that reply marks the register stored. Stills and clips hold register numbers rather
// than names, so name queries read back through the tables.
int SYS_FmemRegMax = 0;
// While this is zero, regstatus_tly drops the blocks of the second bank (128 and up).
int Extended_Capacity = 0;
// Allocated, resized and freed as a pair, each with SYS_FmemRegMax records. Both are null until a
// positive Max Register has been accepted.
FmemRegEntry *FmemReg = nullptr, *FmemReg2 = nullptr;
StillList Still_list = {};
ClipList Clip_list = {};
FolderList Folder_list = {};
// While either is nonzero, fnamesense_tly starts no thumbnail fetch and marks the register as
// waiting instead.
int ThumbGetting = 0, ThumbGetting2 = 0;

namespace fmctrl {

// Turns a bank-spanning register number into its record: 5 gives FmemReg[5], FMEM_EXT_BASE + 5
// gives FmemReg2[5]. Numbers in neither range, including the -1 of a failed search, give null, so
// callers can pass a search result straight in and test only the pointer. The pointer dies when
// the tables are resized or freed.
FmemRegEntry *reg_entry(int r)
{
    if (!FmemReg || !FmemReg2)
        return nullptr;
    if (r >= 0 && r < SYS_FmemRegMax)
        return &FmemReg[r];
    if (r >= FMEM_EXT_BASE && r < FMEM_EXT_BASE + SYS_FmemRegMax)
        return &FmemReg2[r - FMEM_EXT_BASE];
    return nullptr;
}

// Uses the same ranges as reg_entry but does not look at the tables, so a bank of 0 or 1 alone
// does not prove that a record exists.
int reg_bank(int r)
{
    if (r >= 0 && r < SYS_FmemRegMax)
        return 0;
    if (r >= FMEM_EXT_BASE && r < FMEM_EXT_BASE + SYS_FmemRegMax)
        return 1;
    return -1;
}

// Points into the register record, so the text changes with the next File Name Sense and is gone
// after a resize. An emptied register still gives its old name, because only the stored flag is
// cleared.
const char *reg_name(int r)
{
    FmemRegEntry *e = reg_entry(r);
    return e ? e->name : nullptr;
}

// Drops the leading channel letter. The test keeps an empty name from being stepped past its
// terminator.
const char *still_part(const char *name) { return name[0] ? name + 1 : name; }

// A frame name is M or S, the clip name, then four digits: "Mabc0007" has 8 characters, which is 3
// + 5, and so belongs to clip "abc". The exact length test stops "ab" from matching a frame of
// "abc".
bool is_frame_of(const char *name, const char *clip, size_t clip_len)
{
    if (name[0] != 'M' && name[0] != 'S')
        return false;
    size_t len = std::strlen(name);
    // The length is settled before memcmp, so the compare stays inside name; len <= 5 rules out an
    // empty clip name.
    if (len != clip_len + 5 || len <= 5 || std::memcmp(name + 1, clip, clip_len) != 0)
        return false;
    for (size_t k = len - 4; k < len; k++)
        if (name[k] < '0' || name[k] > '9')
            return false;
    return true;
}

// Strict parse: an optional minus and 1 to 9 digits, with no blanks, plus sign or trailing text.
// On failure *out is untouched, so a default set by the caller survives.
bool read_decimal(const char *text, int *out)
{
    if (!text)
        return false;
    const char *p = text;
    bool negative = *p == '-';
    if (negative)
        p++;
    size_t n = std::strlen(p);
    // Nine digits reach at most 999999999, which fits an int, so the loop needs no overflow test.
    // A lone "-" leaves no digits and is refused.
    if (n < 1 || n > 9)
        return false;
    int v = 0;
    for (size_t k = 0; k < n; k++) {
        if (p[k] < '0' || p[k] > '9')
            return false;
        v = v * 10 + (p[k] - '0');
    }
    *out = negative ? -v : v;
    return true;
}

// The caller must know that n characters exist; the handlers compare strlen first.
bool all_hex(const char *text, size_t n)
{
    for (size_t k = 0; k < n; k++)
        if (!std::isxdigit(static_cast<unsigned char>(text[k])))
            return false;
    return true;
}

// Does not check its digits: anything outside 0-9 and a-f is treated as A-F, so all_hex has to
// pass first. With n above 8 the leading digits are shifted out. "1F" goes 1, then 1 * 16 + 15 =
// 31.
uint32_t hex_word(const char *text, int n)
{
    uint32_t v = 0;
    for (int k = 0; k < n; k++) {
        char c = text[k];
        uint32_t d = (c >= '0' && c <= '9') ? static_cast<uint32_t>(c - '0')
                     : (c >= 'a' && c <= 'f') ? static_cast<uint32_t>(c - 'a' + 10)
                                              : static_cast<uint32_t>(c - 'A' + 10);
        v = (v << 4) | d;
    }
    return v;
}

// Takes 1 to 8 digits without a prefix, so "81" gives 129. *out is untouched on failure.
bool read_hex(const char *text, int *out)
{
    if (!text)
        return false;
    size_t n = std::strlen(text);
    if (n < 1 || n > 8 || !all_hex(text, n))
        return false;
    *out = static_cast<int>(hex_word(text, static_cast<int>(n)));
    return true;
}

} // namespace fmctrl

using namespace fmctrl;

namespace {

// Next number FMCtrl_GetDefaultImageNum will try; it carries over between calls.
int DefaultImageNum = 1;
// Result buffer of FMCtrl_GetClipName, overwritten by each call.
char ClipNameBuf[13];

// A copy of a tally value that SplitVars may cut; false (logged) when the
// value does not fit.
bool copy_value(char *buf, size_t size, const char *value, const char *what)
{
    // The terminator needs a byte too, so a 64-byte buffer takes values of up to 63 characters.
    if (std::strlen(value) >= size) {
        Log_Output(3, LOGMOD_FMEM, "%s: value too long, ignored", what);
        return false;
    }
    ktr_strncpy(buf, value, static_cast<unsigned>(size));
    return true;
}

void send_change(int r, int what, int bank) { SendMessage(LMSG_FMCTRLCHANGE, r, what, bank, 0); }

// Each bank has its own delete call, and the one for the second bank takes an index counted from
// 0, so the base is taken off.
int delete_thumbnail(int r) { return r >= FMEM_EXT_BASE ? FMCtrl2_DeleteThumbnail(r - FMEM_EXT_BASE) : FMCtrl_DeleteThumbnail(r); }

// Allocates the table once and afterwards resets the same memory, so calling it again discards the
// folder names but does not move the table. The result is slot 0 named "Default." and unnamed user
// folders whose id equals their slot, which holds only until sort_folders moves them.
void init_folder()
{
    if (!Folder_list.slot)
        Folder_list.slot = static_cast<FolderEntry *>(GDL_Calloc(kFolderSlots, sizeof(FolderEntry)));
    if (!Folder_list.slot) {
        // The count goes to 0 with the table null; the folder queries test the pointer and answer
        // as for an empty list.
        std::printf("alloc error\n");
        Folder_list.count = 0;
        return;
    }
    std::memset(Folder_list.slot, 0, kFolderSlots * sizeof(FolderEntry));
    ktr_strncpy(Folder_list.slot[0].name, "Default.", sizeof Folder_list.slot[0].name);
    Folder_list.slot[0].id = 0;
    Folder_list.slot[0].user = 0;
    for (int k = 1; k < kFolderSlots; k++) {
        Folder_list.slot[k].id = k;
        Folder_list.slot[k].user = 1;
    }
    Folder_list.count = 1;
}

// Drops the pictures while the register records still exist, then nulls both pointers so that
// reg_entry finds nothing. SYS_FmemRegMax is left to the caller.
void free_tables()
{
    thumb_free_all();
    GDL_Free(FmemReg);
    GDL_Free(FmemReg2);
    FmemReg = FmemReg2 = nullptr;
}

// Both tables at n records, the first min(old, n) kept and the rest zeroed;
// false (tables as they were) when memory runs out.
bool resize_tables(int n)
{
    // Both new tables are obtained before the old ones are touched, so a failure of either leaves
    // the model usable and the banks equal in size.
    auto *a = static_cast<FmemRegEntry *>(GDL_Calloc(static_cast<size_t>(n), sizeof(FmemRegEntry)));
    auto *b = static_cast<FmemRegEntry *>(GDL_Calloc(static_cast<size_t>(n), sizeof(FmemRegEntry)));
    if (!a || !b) {
        GDL_Free(a);
        GDL_Free(b);
        std::printf("alloc error\n");
        return false;
    }
    // Relies on SYS_FmemRegMax still being the old count. Going from 100 to 60 keeps 60 and drops
    // pictures for 60 up to 100; going from 60 to 100 keeps 60 and passes an empty range.
    int keep = SYS_FmemRegMax < n ? SYS_FmemRegMax : n;
    if (FmemReg && FmemReg2) {
        // Registers beyond the new count lose their pictures first.
        thumb_drop_from(keep, SYS_FmemRegMax);
        if (keep > 0) {
            std::memcpy(a, FmemReg, static_cast<size_t>(keep) * sizeof(FmemRegEntry));
            std::memcpy(b, FmemReg2, static_cast<size_t>(keep) * sizeof(FmemRegEntry));
        }
    }
    GDL_Free(FmemReg);
    GDL_Free(FmemReg2);
    FmemReg = a;
    FmemReg2 = b;
    return true;
}

// Resets the lists and folders for every accepted count, even an unchanged one, but rebuilds the
// register tables only when the count differs. A zero or negative count frees them.
void regmax_tly(const char *value)
{
    int n = 0;
    if (!read_decimal(value, &n)) {
        Log_Output(3, LOGMOD_FMEM, "Max Register: [%s] is not a decimal count, ignored", value);
        return;
    }
    if (n > FMEM_REG_LIMIT) {
        Log_Output(3, LOGMOD_FMEM, "Max Register: %d above %d refused, model unchanged", n, FMEM_REG_LIMIT);
        return;
    }
    // Still and clip entries refer to registers by number, so they are cleared before the tables
    // can shrink or go away.
    clear_clip_still_list();
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    init_folder();
    if (SYS_FmemV6) {
        // init_folder has just wiped the folder names, so they are requested again along with the
        // folder ids. Blocks 0 to 44 at 128 registers each cover 5760 registers of the first bank.
        for (int b = 0; b <= 44; b++)
            Net_SendCommandFormat("read 16@Frame Mem@Status@Folder Status@%d", b);
        Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
        SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    }
    if (n != SYS_FmemRegMax) {
        int now = n > 0 ? n : 0;
        if (n <= 0) {
            free_tables();
        } else if (!resize_tables(n)) {
            Log_Output(3, LOGMOD_FMEM, "Max Register: no memory for %d registers, tables kept", n);
            // The old tables are still in place, so the old count has to stay with them.
            now = SYS_FmemRegMax;
        }
        Log_Output(9, LOGMOD_FMEM, "SYS_FmemRegMax %d -> %d change", SYS_FmemRegMax, now);
        // Set only after the resize, which needs the old count to know how many records to copy.
        SYS_FmemRegMax = now;
    }
    if (SYS_FmemV6)
        FM2_ClearOutSelect();
    else
        FM_ClearOutSelect();
}

// The block number after a path prefix: 0 to 255, else -1 (logged).
int read_block(const char *text, const char *what)
{
    int block = -1;
    if (!read_decimal(text, &block) || block < 0 || block > 255) {
        Log_Output(3, LOGMOD_FMEM, "%s: block [%s] refused", what, text);
        return -1;
    }
    return block;
}

// Reads one bit per register for a block of 128. A set bit requests the name; a clear bit empties
// a register that was stored.
void regstatus_tly(const char *block_text, const char *value)
{
    int block = read_block(block_text, "Register Status");
    if (block < 0)
        return;
    if (std::strlen(value) != 32 || !all_hex(value, 32)) {
        Log_Output(3, LOGMOD_FMEM, "Register Status@%d: [%s] is not 32 hexadecimal digits, ignored", block, value);
        return;
    }
    // Blocks 0 to 127 belong to the first bank and 128 to 255 to the second, so block 129 starts
    // at index 128 of the second table.
    int bank = block >= 128 ? 1 : 0;
    if (bank && !Extended_Capacity)
        return;
    int base = (bank ? block - 128 : block) * 128;
    for (int w = 0; w < 4; w++) {
        // The value is written with its highest word first, so the lowest 32 registers are in the
        // last 8 digits: w = 0 reads from digit 24, w = 3 from digit 0. In block 1, a value ending
        // in 00000005 has bits 0 and 2 set, meaning indices 128 and 130.
        uint32_t word = hex_word(value + 24 - 8 * w, 8);
        for (int b = 0; b < 32; b++) {
            int i = base + 32 * w + b;
            // The last block may run past the table; its surplus bits are ignored.
            if (i >= SYS_FmemRegMax)
                return;
            int r = bank ? FMEM_EXT_BASE + i : i;
            FmemRegEntry *e = reg_entry(r);
            if (!e)
                return;
            if (word >> b & 1u) {
                // The switcher counts registers from 1, so index 128 is asked for as #129. The
                // record is left alone until the reply arrives.
                Net_SendCommandFormat("put 16@Frame Mem@Status@File Name Sense#%d", r + 1);
            } else if (e->stored) {
                // The flag is cleared before the list update and the message, so whatever they
                // read from the record is already current. Registers that were empty before cause
                // no message.
                e->stored = 0;
                e->folder = 0;
                delete_thumbnail(r);
                change_clip_still(r);
                send_change(r, 0, bank);
            }
        }
    }
}

// Handles one register: its number counted from 1, a hexadecimal status and a name. Status 1 and
// 0x81 store the register, and any other value empties it.
void fnamesense_tly(const char *value)
{
    char buf[64];
    if (!copy_value(buf, sizeof buf, value, "File Name Sense"))
        return;
    char *f[3];
    if (SplitVars(buf, f, 3) != 3) {
        Log_Output(3, LOGMOD_FMEM, "File Name Sense: [%s] has too few fields, ignored", value);
        return;
    }
    int number = 0, status = 0;
    if (!read_decimal(f[0], &number) || !read_hex(f[1], &status)) {
        Log_Output(3, LOGMOD_FMEM, "File Name Sense: [%s] register or status is no number, ignored", value);
        return;
    }
    // A register keeps at most 9 characters of its name.
    size_t name_len = strnlen(f[2], 9);
    // A number of 0 becomes -1, which reg_entry refuses below.
    int r = number - 1;
    int bank = reg_bank(r);
    FmemRegEntry *e = reg_entry(r);
    if (!e) {
        Log_Output(3, LOGMOD_FMEM, "File Name Sense: register %d outside both banks, ignored", number);
        return;
    }
    // Status 0x81 updates the name but keeps the present thumbnail; with any other status the
    // picture is dropped, and status 1 then has a new one fetched.
    if (status != 0x81)
        delete_thumbnail(r);
    if (status == 1 || status == 0x81) {
        e->stored = 1;
        // Clearing the whole field first ends the copied name with a zero and leaves no tail of a
        // longer earlier name.
        std::memset(e->name, 0, sizeof e->name);
        std::memcpy(e->name, f[2], name_len);
        change_clip_still(r);
        if (status != 0x81) {
            int i = bank ? r - FMEM_EXT_BASE : r;
            // Only one fetch is started at a time across both banks: if either counter is nonzero,
            // the register is just flagged.
            if (ThumbGetting + ThumbGetting2 != 0)
                e->waiting = 1;
            else if (bank)
                thumbnail_get2(i);
            else
                thumbnail_get(i);
        }
        send_change(r, 0, bank);
    } else if (e->stored) {
        // Reached only for a register that was stored, so repeated reports of an empty one send
        // nothing.
        e->stored = 0;
        e->folder = 0;
        change_clip_still(r);
        send_change(r, 0, bank);
    }
}

// Reads two hexadecimal digits per register for a block of 128, in rising register order, unlike
// Register Status. For k = 3 the digits are characters 6 and 7, and "0A" there means folder 10.
void folder_status_tly(const char *block_text, const char *value)
{
    int block = read_block(block_text, "Folder Status");
    if (block < 0)
        return;
    if (std::strlen(value) != 256 || !all_hex(value, 256)) {
        Log_Output(3, LOGMOD_FMEM, "Folder Status@%d: value is not 256 hexadecimal digits, ignored", block);
        return;
    }
    int bank = block >= 128 ? 1 : 0;
    int base = (bank ? block - 128 : block) * 128;
    for (int k = 0; k < 128; k++) {
        int i = base + k;
        if (i >= SYS_FmemRegMax)
            return;
        int r = bank ? FMEM_EXT_BASE + i : i;
        FmemRegEntry *e = reg_entry(r);
        if (!e)
            return;
        int id = static_cast<int>(hex_word(value + 2 * k, 2));
        // Recorded for empty registers too, since a later File Name Sense that stores the register
        // does not set the folder. The lists and listeners are told only about stored ones.
        e->folder = id;
        if (e->stored) {
            change_clip_still_folder_id(r, id);
            send_change(r, 0, bank);
        }
    }
}

// Slot a sorts before slot b: named before unnamed, names by bytes,
// unnamed slots by id.
bool folder_before(const FolderEntry &a, const FolderEntry &b)
{
    // Putting named folders first is what lets the folders in use be addressed as the slots below
    // Folder_list.count.
    bool na = a.name[0] != 0, nb = b.name[0] != 0;
    if (na != nb)
        return na;
    if (na)
        return std::strcmp(a.name, b.name) < 0;
    return a.id < b.id;
}

// Puts the user folders (slots 1 to 11) in list order. When no two of them
// compare equal there is one such order, and std::sort finds it. Folders
// that do compare equal (two of one name) keep the places the exchange
// passes below have always given them, so the passes run for such a table.
void sort_folders(FolderEntry *slot)
{
    constexpr int kUser = kFolderSlots - 1;
    FolderEntry sorted[kUser];
    std::copy(slot + 1, slot + kFolderSlots, sorted);
    std::sort(sorted, sorted + kUser, folder_before);
    bool equal = false;
    // In a sorted row equal folders stand next to each other, so comparing neighbours is enough.
    // Unnamed slots differ by id, so only named ones can be equal.
    for (int k = 1; k < kUser && !equal; k++)
        equal = !folder_before(sorted[k - 1], sorted[k]);
    if (!equal) {
        std::copy(sorted, sorted + kUser, slot + 1);
        return;
    }
    // Starts at slot 1, so slot 0 keeps its place whatever its name.
    for (int i = 1; i < kFolderSlots - 1; i++)
        for (int j = i + 1; j < kFolderSlots; j++)
            if (folder_before(slot[j], slot[i])) {
                FolderEntry t = slot[i];
                slot[i] = slot[j];
                slot[j] = t;
            }
}

// Takes up to 13 pairs of folder id and name. Every id is parsed before the first name is written,
// so a malformed id leaves the table unchanged.
void folder_name_sense_tly(const char *value)
{
    char buf[1024];
    if (!copy_value(buf, sizeof buf, value, "Folder Name Sense"))
        return;
    char *f[26];
    int n = SplitVars(buf, f, 26);
    if (n < 2 || n % 2 != 0) {
        Log_Output(3, LOGMOD_FMEM, "Folder Name Sense: [%s] is not pairs of id and name, ignored", value);
        return;
    }
    int ids[13];
    for (int p = 0; p < n / 2; p++) {
        if (!read_decimal(f[2 * p], &ids[p])) {
            Log_Output(3, LOGMOD_FMEM, "Folder Name Sense: folder id [%s] is no number, ignored", f[2 * p]);
            return;
        }
        // A folder keeps at most 8 characters of its name.
        f[2 * p + 1][strnlen(f[2 * p + 1], 8)] = 0;
    }
    if (!Folder_list.slot)
        init_folder();
    if (!Folder_list.slot)
        return;
    bool changed = false;
    for (int p = 0; p < n / 2; p++) {
        // Sorting moves folders between slots, so an id has to be looked up and cannot serve as
        // the slot number.
        int slot = FMCtrl_GetFolderIdx(ids[p]);
        if (slot < 0) {
            Log_Output(3, LOGMOD_FMEM, "Folder Name Sense: folder id %d not in the folder table, rest ignored", ids[p]);
            // Names written for earlier pairs stay, and are still sorted and announced below.
            break;
        }
        FolderEntry &e = Folder_list.slot[slot];
        if (std::strcmp(e.name, f[2 * p + 1]) != 0) {
            std::memset(e.name, 0, sizeof e.name);
            std::memcpy(e.name, f[2 * p + 1], std::strlen(f[2 * p + 1]));
            changed = true;
        }
    }
    if (!changed)
        return;
    // Sorted once, after all names are in. If ids 1, 2 and 3 are "news", unnamed and "intro",
    // slots 1 to 3 become ids 3, 1 and 2, and with slot 0 named the count is 3.
    sort_folders(Folder_list.slot);
    int count = 0;
    for (int k = 0; k < kFolderSlots; k++)
        if (Folder_list.slot[k].name[0])
            count++;
    Folder_list.count = count;
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
}

// The second field is a full register name with its channel letter; the first is required but not
// used. Only the one register found under that name moves, so the other channel of a pair needs
// its own tally.
void folder_move_still_tly(const char *value)
{
    char buf[64];
    if (!copy_value(buf, sizeof buf, value, "Move Still"))
        return;
    char *f[3];
    int id = 0;
    if (SplitVars(buf, f, 3) != 3 || !read_decimal(f[2], &id) || id < 0 || id > 255) {
        Log_Output(3, LOGMOD_FMEM, "Move Still: [%s] is not a field, a name and a folder id, ignored", value);
        return;
    }
    int r = FMCtrl2_GetRegIndex(f[1]);
    FmemRegEntry *e = reg_entry(r);
    if (!e) {
        Log_Output(3, LOGMOD_FMEM, "Move Still: no register named [%s], ignored", f[1]);
        return;
    }
    e->folder = id;
    change_clip_still_folder_id(r, id);
    send_change(r, 0, reg_bank(r));
}

void extended_capacity_tly(const char *value)
{
    int v = 0;
    if (!read_decimal(value, &v)) {
        Log_Output(3, LOGMOD_FMEM, "Extended Capacity: [%s] is no number, ignored", value);
        return;
    }
    // Set before the requests go out, because regstatus_tly discards replies for blocks 128 and up
    // while the flag is zero.
    Extended_Capacity = v;
    if (v)
        for (int b = 128; b <= 172; b++)
            Net_SendCommandFormat("read 16@Frame Mem@Status@Register Status@%d", b);
}

// The clip field carries a leading letter, which is skipped for the lookup; requiring it to be
// non-empty keeps f[1] + 1 within the string.
void ancillary_playback_enable_tly(const char *value)
{
    char buf[64];
    if (!copy_value(buf, sizeof buf, value, "Ancillary Playback Enable"))
        return;
    char *f[3];
    int flag = 0;
    if (SplitVars(buf, f, 3) != 3 || !f[1][0] || !read_decimal(f[2], &flag)) {
        Log_Output(3, LOGMOD_FMEM, "Ancillary Playback Enable: [%s] is not a field, a clip and a flag, ignored",
                   value);
        return;
    }
    int k = FMCtrl_IsExistClip(f[1] + 1);
    if (k < 0) {
        Log_Output(3, LOGMOD_FMEM, "Ancillary Playback Enable: no clip [%s], ignored", f[1] + 1);
        return;
    }
    Clip_list.items[k]->ancillary = flag;
    // With 2 as the second argument the first is a clip index, whereas the register changes send 0
    // and a register number.
    SendMessage(LMSG_FMCTRLCHANGE, k, 2, 0, 0);
}

StillEntry *still_at(int k) { return (k >= 0 && k < Still_list.count) ? Still_list.items[k] : nullptr; }
ClipEntry *clip_at(int k) { return (k >= 0 && k < Clip_list.count) ? Clip_list.items[k] : nullptr; }

// First frame of a clip: its first main frame, else its first sub frame.
int clip_first_reg(const ClipEntry *c)
{
    if (c->main_count > 0)
        return c->main[0];
    if (c->sub_count > 0)
        return c->sub[0];
    return -1;
}

// The clip's frames of one channel.
const int *clip_frames(const ClipEntry *c, int sub, int *count)
{
    *count = sub ? c->sub_count : c->main_count;
    return sub ? c->sub : c->main;
}

// One half in the second bank is enough. An absent half is negative and does not count.
bool still_in_ext(const StillEntry *s) { return s->main >= FMEM_EXT_BASE || s->sub >= FMEM_EXT_BASE; }

} // namespace

// Returns 0 whether or not a path matched. Paths with a block number are matched by prefix, and
// the remaining text goes to the handler, which parses and checks it.
int FMCtrlProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx), *rest = nullptr;
    if (!std::strcmp(path, "16@Frame Mem@Status@Max Register"))
        regmax_tly(value);
    else if (starts(path, "16@Frame Mem@Status@Register Status@", &rest))
        regstatus_tly(rest, value);
    else if (!std::strcmp(path, "16@Frame Mem@Status@File Name Sense"))
        fnamesense_tly(value);
    else if (starts(path, "16@Frame Mem@Status@Folder Status@", &rest))
        folder_status_tly(rest, value);
    else if (!std::strcmp(path, "16@Frame Mem@Status@Folder Name Sense"))
        folder_name_sense_tly(value);
    else if (!std::strcmp(path, "Frame Mem@Folder@Move Still"))
        folder_move_still_tly(value);
    else if (!std::strcmp(path, "Frame Mem@Status@Extended Capacity"))
        extended_capacity_tly(value);
    else if (!std::strcmp(path, "Frame Mem@Clip@Ancillary Playback Enable"))
        ancillary_playback_enable_tly(value);
    return 0;
}

int FMCtrl_InitClipStillList()
{
    clear_clip_still_list();
    init_folder();
    return 0;
}

// Releases the register tables only; the still, clip and folder lists stay until FMCtrl_Reset or
// the next clear.
int FMCtrl_Quit()
{
    free_tables();
    SYS_FmemRegMax = 0;
    return 0;
}

// Splits a frame name: "Mabc0012" gives clip "abc" and frame "0012". Either output may be null.
// Returns 0 on success and -1 when the name is no clip frame.
int FMCtrl_DivClipName(const char *name, char *clip, char *frame, int clip_size, int frame_size)
{
    // Emptied before any test, so after a failure the caller holds empty strings and no leftovers.
    if (clip && clip_size > 0)
        clip[0] = 0;
    if (frame && frame_size > 0)
        frame[0] = 0;
    if (!name || (name[0] != 'M' && name[0] != 'S'))
        return -1;
    size_t len = std::strlen(name);
    // One letter and four digits make 5 characters, so a name such as "M0012" has no clip part and
    // is refused.
    if (len <= 5)
        return -1;
    for (size_t k = len - 4; k < len; k++)
        if (name[k] < '0' || name[k] > '9')
            return -1;
    if (clip && clip_size > 0) {
        // The clip part is everything but the letter and the four digits, cut to fit the buffer
        // with its terminator.
        size_t n = len - 5;
        if (n > static_cast<size_t>(clip_size - 1))
            n = static_cast<size_t>(clip_size - 1);
        std::memcpy(clip, name + 1, n);
        clip[n] = 0;
    }
    if (frame && frame_size > 0)
        ktr_strncpy(frame, name + len - 4, static_cast<unsigned>(frame_size));
    return 0;
}

// ---- registers

int FMCtrl_IsRegStore(int i) { return (FmemReg && i >= 0 && i < SYS_FmemRegMax) ? FmemReg[i].stored : 0; }
int FMCtrl2_IsRegStore(int i) { return (FmemReg2 && i >= 0 && i < SYS_FmemRegMax) ? FmemReg2[i].stored : 0; }

// Takes a bank-spanning number, while FMCtrl2_IsRegStore takes an index within the second table.
int FMCtrl2_IsRegStoreMulti(int r)
{
    FmemRegEntry *e = reg_entry(r);
    return e ? e->stored : 0;
}

const char *FMCtrl_GetRegName(int i) { return (FmemReg && i >= 0 && i < SYS_FmemRegMax) ? FmemReg[i].name : nullptr; }
const char *FMCtrl2_GetRegName(int i) { return (FmemReg2 && i >= 0 && i < SYS_FmemRegMax) ? FmemReg2[i].name : nullptr; }
const char *FMCtrl2_GetRegNameMulti(int r) { return reg_name(r); }

// Searches the first bank only. The stored test matters because an emptied register keeps its old
// name.
int FMCtrl_GetRegIndex(const char *name)
{
    if (!name || !FmemReg)
        return -1;
    for (int i = 0; i < SYS_FmemRegMax; i++)
        if (FmemReg[i].stored && !std::strcmp(FmemReg[i].name, name))
            return i;
    return -1;
}

// Walks both banks side by side, so the lowest index wins and the first bank wins a tie: a name at
// index 3 of the second bank is found before the same name at index 10 of the first. The result is
// a bank-spanning number.
int FMCtrl2_GetRegIndex(const char *name)
{
    if (!name || !FmemReg || !FmemReg2)
        return -1;
    for (int i = 0; i < SYS_FmemRegMax; i++) {
        if (FmemReg[i].stored && !std::strcmp(FmemReg[i].name, name))
            return i;
        if (FmemReg2[i].stored && !std::strcmp(FmemReg2[i].name, name))
            return FMEM_EXT_BASE + i;
    }
    return -1;
}

int FMCtrl_ExistRegName(const char *name) { return FMCtrl_GetRegIndex(name) >= 0 ? 1 : 0; }
int FMCtrl2_ExistRegName(const char *name) { return FMCtrl2_GetRegIndex(name) >= 0 ? 1 : 0; }

// First free register at or after a, with a negative a starting from 0. Returns -1 when none is
// left; it does not wrap round to the start.
int FMCtrl_EmptyRegNo(int a)
{
    if (!FmemReg)
        return -1;
    for (int i = a > 0 ? a : 0; i < SYS_FmemRegMax; i++)
        if (!FmemReg[i].stored)
            return i;
    return -1;
}

// The result is an index within the second table, without FMEM_EXT_BASE.
int FMCtrl2_EmptyRegNo(int a)
{
    if (!FmemReg2)
        return -1;
    for (int i = a > 0 ? a : 0; i < SYS_FmemRegMax; i++)
        if (!FmemReg2[i].stored)
            return i;
    return -1;
}

int FMCtrl_GetRegFolderId(int r)
{
    FmemRegEntry *e = reg_entry(r);
    return e ? e->folder : -1;
}

// Tests the number's range only; the switcher's extended capacity flag plays no part.
int FMCtrl_IsExtendedReg(int r) { return (r >= FMEM_EXT_BASE && r < FMEM_EXT_BASE + SYS_FmemRegMax) ? 1 : 0; }
int FMCtrl2_IsExtendedCapacity() { return Extended_Capacity ? 1 : 0; }

// Hands out a number whose M and S names are both unused in the first bank, so a still pair can
// take it. If "Mimage001" is stored and 2 is free, the call returns 2 and the next search begins
// at 3.
int FMCtrl_GetDefaultImageNum()
{
    if (DefaultImageNum >= 1000)
        DefaultImageNum = 1;
    for (;;) {
        char m[16], s[16];
        std::snprintf(m, sizeof m, "Mimage%03d", DefaultImageNum);
        std::snprintf(s, sizeof s, "Simage%03d", DefaultImageNum);
        if (!FMCtrl_ExistRegName(m) && !FMCtrl_ExistRegName(s))
            break;
        DefaultImageNum++;
    }
    return DefaultImageNum++;
}

// ---- stills

int FMCtrl_GetStillNum() { return Still_list.count; }
StillEntry *FMCtrl_GetStill(int k) { return still_at(k); }

// A still has no name of its own: it comes from the main register, or from the sub register if
// there is no main, less the letter. Bad indices give an empty string, not null.
const char *FMCtrl_GetStillName(int k)
{
    const StillEntry *s = still_at(k);
    if (!s)
        return "";
    const char *n = reg_name(s->main >= 0 ? s->main : s->sub);
    return n ? still_part(n) : "";
}

int FMCtrl_IsStillPair(int k)
{
    const StillEntry *s = still_at(k);
    return (s && s->main >= 0 && s->sub >= 0) ? 1 : 0;
}

int FMCtrl_IsStillMain(int k)
{
    const StillEntry *s = still_at(k);
    return (s && s->main >= 0) ? 1 : 0;
}

int FMCtrl_IsStillSub(int k)
{
    const StillEntry *s = still_at(k);
    return (s && s->sub >= 0) ? 1 : 0;
}

int FMCtrl_GetStillRegId(int k, int sub)
{
    const StillEntry *s = still_at(k);
    if (!s)
        return -1;
    return sub ? s->sub : s->main;
}

// Expects a full register name and ignores its letter, so "Mlogo" and "Slogo" find the same still.
int FMCtrl_GetStillIdx(const char *name)
{
    if (!name || !name[0])
        return -1;
    for (int k = 0; k < Still_list.count; k++)
        if (!std::strcmp(FMCtrl_GetStillName(k), name + 1))
            return k;
    return -1;
}

int FMCtrl_IsStillExtended(int k)
{
    const StillEntry *s = still_at(k);
    return (s && still_in_ext(s)) ? 1 : 0;
}

// Takes the name without a channel letter, unlike FMCtrl_GetStillIdx. An unknown still gives null;
// a still whose folder id is not in the table gives an empty string.
const char *FMCtrl_GetStillFolderName(const char *still)
{
    if (!still)
        return nullptr;
    for (int k = 0; k < Still_list.count; k++)
        if (!std::strcmp(FMCtrl_GetStillName(k), still))
            return FMCtrl_GetFolderName2(Still_list.items[k]->folder);
    return nullptr;
}

// Treats the still as a clip frame: "abc0003" becomes "Mabc0003", which splits into clip "abc",
// whose flag is returned. A name without four final digits, or without such a clip, gives -1.
int FMCtrl_GetStillAncillary(int k)
{
    if (!still_at(k))
        return -1;
    char name[16], clip[13];
    std::snprintf(name, sizeof name, "M%s", FMCtrl_GetStillName(k));
    if (FMCtrl_DivClipName(name, clip, nullptr, sizeof clip, 0) != 0)
        return -1;
    int c = FMCtrl_IsExistClip(clip);
    return c >= 0 ? Clip_list.items[c]->ancillary : -1;
}

// ---- clips

int FMCtrl_GetClipNum() { return Clip_list.count; }

// Counts channels: a clip with both main and sub frames adds 2, so three clips of which one is a
// pair give 4.
int FMCtrl_GetClipNum2()
{
    int n = 0;
    for (int k = 0; k < Clip_list.count; k++)
        n += FMCtrl_IsClipPair(k) ? 2 : 1;
    return n;
}

ClipEntry *FMCtrl_GetClip(int k) { return clip_at(k); }

// Derives the name from the first frame's register. The result is a shared buffer that the next
// call overwrites, so copy it to keep it.
const char *FMCtrl_GetClipName(int k)
{
    ClipNameBuf[0] = 0;
    const ClipEntry *c = clip_at(k);
    if (!c)
        return ClipNameBuf;
    const char *n = reg_name(clip_first_reg(c));
    if (n)
        FMCtrl_DivClipName(n, ClipNameBuf, nullptr, sizeof ClipNameBuf, 0);
    return ClipNameBuf;
}

// Returns the clip's index, not a yes or no: 0 is a hit and -1 a miss, so compare with >= 0. The
// name is given without its letter.
int FMCtrl_IsExistClip(const char *clip)
{
    if (!clip)
        return -1;
    size_t len = std::strlen(clip);
    for (int k = 0; k < Clip_list.count; k++) {
        const char *n = reg_name(clip_first_reg(Clip_list.items[k]));
        if (n && is_frame_of(n, clip, len))
            return k;
    }
    return -1;
}

int FMCtrl_IsClipPair(int k)
{
    const ClipEntry *c = clip_at(k);
    return (c && c->main_count > 0 && c->sub_count > 0) ? 1 : 0;
}

int FMCtrl_IsClipMain(int k)
{
    const ClipEntry *c = clip_at(k);
    return (c && c->main_count > 0) ? 1 : 0;
}

int FMCtrl_GetClipRegId(int k, int sub, int f)
{
    const ClipEntry *c = clip_at(k);
    if (!c)
        return -1;
    int n = 0;
    const int *frames = clip_frames(c, sub, &n);
    return (f >= 0 && f < n) ? frames[f] : -1;
}

// The clip is found whatever the letter, which then picks the channel: M for main, anything else
// for sub. A clip lacking that channel gives -1.
int FMCtrl_GetClipFirstRegId(const char *name)
{
    if (!name || !name[0])
        return -1;
    const ClipEntry *c = clip_at(FMCtrl_IsExistClip(name + 1));
    if (!c)
        return -1;
    int n = 0;
    const int *frames = clip_frames(c, name[0] == 'M' ? 0 : 1, &n);
    return n > 0 ? frames[0] : -1;
}

int FMCtrl_GetClipIdx(const char *regname)
{
    char clip[13];
    if (FMCtrl_DivClipName(regname, clip, nullptr, sizeof clip, 0) != 0)
        return -1;
    return FMCtrl_IsExistClip(clip);
}

// Moves the channel's current frame. A position outside its frames is refused and the old one
// kept.
int FMCtrl_MoveClipFrame(int k, int sub, int f)
{
    ClipEntry *c = clip_at(k);
    if (!c)
        return -1;
    int n = sub ? c->sub_count : c->main_count;
    if (f < 0 || f >= n)
        return -1;
    (sub ? c->sub_cur : c->main_cur) = f;
    return 0;
}

int FMCtrl_GetClipFrameNum(int k, int sub)
{
    const ClipEntry *c = clip_at(k);
    if (!c)
        return 0;
    return sub ? c->sub_count : c->main_count;
}

// An empty channel gives -1, so its stored position is not mistaken for a real frame.
int FMCtrl_GetClipFrameIdx(int k, int sub)
{
    const ClipEntry *c = clip_at(k);
    if (!c || (sub ? c->sub_count : c->main_count) <= 0)
        return -1;
    return sub ? c->sub_cur : c->main_cur;
}

// Integer division picks the frame: index 2 for both 4 and 5 frames, index 0 for a single one.
int FMCtrl_GetClipMidRegId(int k, int sub)
{
    const ClipEntry *c = clip_at(k);
    if (!c)
        return -1;
    int n = 0;
    const int *frames = clip_frames(c, sub, &n);
    return n > 0 ? frames[n / 2] : -1;
}

// Gives an index within the second table, so it makes sense only for a clip whose frames lie in
// that bank.
int FMCtrl_GetClipMidRegId2(int k, int sub)
{
    int r = FMCtrl_GetClipMidRegId(k, sub);
    return r >= 0 ? r - FMEM_EXT_BASE : -1;
}

// Judged by the first frame alone, unlike a still, where either half counts.
int FMCtrl_IsClipExtended(int k)
{
    const ClipEntry *c = clip_at(k);
    return (c && clip_first_reg(c) >= FMEM_EXT_BASE) ? 1 : 0;
}

int FMCtrl_GetClipAncillary(int k)
{
    const ClipEntry *c = clip_at(k);
    return c ? c->ancillary : -1;
}

// ---- folders

int FMCtrl_GetFolderNum() { return Folder_list.slot ? Folder_list.count : 0; }

// Answers for every slot of the table, unnamed ones included; FMCtrl_GetIsFolderId stops at the
// folders in use.
int FMCtrl_GetFolderId(int slot)
{
    return (Folder_list.slot && slot >= 0 && slot < kFolderSlots) ? Folder_list.slot[slot].id : -1;
}

int FMCtrl_GetIsFolderId(int slot)
{
    return (Folder_list.slot && slot >= 0 && slot < Folder_list.count) ? Folder_list.slot[slot].id : -1;
}

// Searches the whole table, which lets folder_name_sense_tly reach a folder that has no name yet.
int FMCtrl_GetFolderIdx(int id)
{
    if (!Folder_list.slot)
        return -1;
    for (int k = 0; k < kFolderSlots; k++)
        if (Folder_list.slot[k].id == id)
            return k;
    return -1;
}

// As FMCtrl_GetFolderIdx, but an unnamed folder beyond the count is reported as missing.
int FMCtrl_GetIsFolderIdx(int id)
{
    if (!Folder_list.slot)
        return -1;
    for (int k = 0; k < Folder_list.count && k < kFolderSlots; k++)
        if (Folder_list.slot[k].id == id)
            return k;
    return -1;
}

const char *FMCtrl_GetFolderName(int slot)
{
    return (Folder_list.slot && slot >= 0 && slot < kFolderSlots) ? Folder_list.slot[slot].name : "";
}

// Takes a folder id where FMCtrl_GetFolderName takes a slot. An unknown id becomes slot -1 and so
// an empty string.
const char *FMCtrl_GetFolderName2(int id) { return FMCtrl_GetFolderName(FMCtrl_GetFolderIdx(id)); }

FolderEntry *FMCtrl_GetFolder(int slot)
{
    return (Folder_list.slot && slot >= 0 && slot < Folder_list.count) ? &Folder_list.slot[slot] : nullptr;
}

// Leaves out stills with a half in the second bank; FMCtrl_GetFolderAllStillNum includes them, so
// the difference is the number of extended ones.
int FMCtrl_GetFolderStillNum(int slot)
{
    if (!FMCtrl_GetFolder(slot))
        return 0;
    int id = Folder_list.slot[slot].id, n = 0;
    for (int k = 0; k < Still_list.count; k++)
        if (Still_list.items[k]->folder == id && !still_in_ext(Still_list.items[k]))
            n++;
    return n;
}

int FMCtrl_GetFolderClipNum(int slot)
{
    if (!FMCtrl_GetFolder(slot))
        return 0;
    int id = Folder_list.slot[slot].id, n = 0;
    for (int k = 0; k < Clip_list.count; k++)
        if (Clip_list.items[k]->folder == id && !FMCtrl_IsClipExtended(k))
            n++;
    return n;
}

// Complements FMCtrl_GetFolderClipNum: each clip of the folder is counted by exactly one of the
// two.
int FMCtrl_GetFolderExtClipNum(int slot)
{
    if (!FMCtrl_GetFolder(slot))
        return 0;
    int id = Folder_list.slot[slot].id, n = 0;
    for (int k = 0; k < Clip_list.count; k++)
        if (Clip_list.items[k]->folder == id && FMCtrl_IsClipExtended(k))
            n++;
    return n;
}

int FMCtrl_GetFolderAllStillNum(int slot)
{
    if (!FMCtrl_GetFolder(slot))
        return 0;
    int id = Folder_list.slot[slot].id, n = 0;
    for (int k = 0; k < Still_list.count; k++)
        if (Still_list.items[k]->folder == id)
            n++;
    return n;
}

// Checks only the slots in use, slot 0 among them, so its name counts as taken too.
int FMCtrl_ExistFolderName(const char *name)
{
    if (!name || !Folder_list.slot)
        return 0;
    for (int k = 0; k < Folder_list.count && k < kFolderSlots; k++)
        if (!StrICmp(Folder_list.slot[k].name, name))
            return 1;
    return 0;
}

// Returns the model to its start-up values. Unlike FMCtrl_Quit it also frees the folder table,
// which init_folder allocates again when next needed.
void FMCtrl_Reset()
{
    clear_clip_still_list();
    free_tables();
    GDL_Free(Folder_list.slot);
    Folder_list.slot = nullptr;
    Folder_list.count = 0;
    SYS_FmemRegMax = 0;
    Extended_Capacity = 0;
    ThumbGetting = ThumbGetting2 = 0;
    GL_FMThumbnailGetAfter = 0;
    DefaultImageNum = 1;
    ClipNameBuf[0] = 0;
}
