// Menu-macro registers, their totals and their work files: the kept copy
// under /mnt/data/Menu_Macro_tmp, read at start-up and rewritten on every
// change, and the transfer copy under /var/tmp/MenuMacro that the File
// menus move.
#include "qx2/pages/menumacro/menumacro.h"

#include "common/panel_env.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Keeps the macro registers in memory and moves them to and from text files. A register owns a
// linked chain of events, and each event packs its lines, every one with its own terminator, into
// one malloc block described by count and length. mm_register2hdd_bk_file and
// mm_hdd_bk2register_file are the two halves of the file format and must change together, since
// the kept copy and the transfer copy both go through them. A register passed as index counts from
// 0, one passed as n counts from 1, and file names carry the number from 1.
MenuMacroRegister reg_data[MM_REGISTERS];
// The interval of each register is held apart from reg_data, so clearing a register with
// mm_register_clear leaves it as it was.
int32_t RegDataWaitList[MM_REGISTERS];
MenuMacroCurrentEvent current_event_data;
MenuMacroDispRow mm_regster_tbl[MM_REGISTERS];

namespace {

constexpr const char *kKeptFolder = "/mnt/data/Menu_Macro_tmp";
constexpr const char *kXferFolder = "/var/tmp/MenuMacro";
constexpr const char *kPauseHead = "Event@Pause Set#"; // 16 characters

bool valid_index(int index) { return index >= 0 && index < MM_REGISTERS; }

std::string kept_copy(int index)
{
    char path[64];
    // Index 0 gives mm_reg01.tmp. The number needs its leading zero because register_of accepts
    // exactly two digits.
    std::snprintf(path, sizeof path, "%s/mm_reg%02d.tmp", kKeptFolder, index + 1);
    return path;
}

std::string xfer_copy(int index)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s/mm_reg%02d.tmp", kXferFolder, index + 1);
    return path;
}

// Opens a board file for writing; when that fails, makes its folder and
// tries once more.
FILE *open_for_writing(const std::string &file, const char *folder)
{
    FILE *f = std::fopen(panel_path(file).c_str(), "w");
    if (!f) {
        ktr_system_args({"/bin/mkdir", "-p", panel_path(folder)});
        f = std::fopen(panel_path(file).c_str(), "w");
    }
    return f;
}

// The register number of the two digits after "mm_reg" in a path (1 to
// 99), else 0.
int register_of(const char *path)
{
    const char *p = path ? std::strstr(path, "mm_reg") : nullptr;
    // Each character is tested before the next one is read, so a path that ends early is not read
    // past its terminator: mm_reg07 gives 7, mm_reg7 gives 0.
    if (!p || p[6] < '0' || p[6] > '9' || p[7] < '0' || p[7] > '9')
        return 0;
    return (p[6] - '0') * 10 + (p[7] - '0');
}

void free_event(MenuMacroEvent *e)
{
    // The text comes from malloc and the node from new, so each needs its own release.
    std::free(e->text);
    delete e;
}

long field_decimal(const char *f) { return f ? std::strtol(f, nullptr, 10) : 0; }
// Read as unsigned so that all eight digits fit: FFFFFFFF turns back into -1, the value the writer
// printed.
int32_t field_hex(const char *f) { return f ? static_cast<int32_t>(std::strtoul(f, nullptr, 16)) : 0; }

} // namespace

// ---- event texts ----

bool mm_text_set(char *&text, uint16_t &count, uint16_t &length, const char *line)
{
    size_t n = std::strlen(line) + 1;
    // length is 16 bits wide and counts the terminator, so a line of 65534 characters is the
    // longest that fits.
    if (n > UINT16_MAX)
        return false;
    char *t = static_cast<char *>(std::malloc(n));
    if (!t)
        return false;
    // The old text is freed only after the new one is complete. A failed allocation therefore
    // leaves the event unchanged, and line may even point into the old text.
    std::memcpy(t, line, n);
    std::free(text);
    text = t;
    count = 1;
    length = static_cast<uint16_t>(n);
    return true;
}

bool mm_text_append(char *&text, uint16_t &count, uint16_t &length, const char *line)
{
    size_t n = std::strlen(line) + 1;
    // Checked before anything changes: 65530 bytes in use plus a line of 7 would make 65537, which
    // would wrap to 2 in the 16-bit length.
    if (length + n > UINT16_MAX || count == UINT16_MAX)
        return false;
    // On failure realloc keeps the old block, and text still points to it. On success the block
    // may have moved, so line must not point into text.
    char *t = static_cast<char *>(std::realloc(text, length + n));
    if (!t)
        return false;
    // The new line goes behind the last terminator. Appending "B\n" to "A\n" makes the length 6
    // and the count 2.
    std::memcpy(t + length, line, n);
    text = t;
    length = static_cast<uint16_t>(length + n);
    count++;
    return true;
}

// ---- chains ----

MenuMacroEvent *mm_chain_copy(const MenuMacroEvent *chain)
{
    MenuMacroEvent *first = nullptr, *last = nullptr;
    for (const MenuMacroEvent *e = chain; e; e = e->next) {
        auto *c = new MenuMacroEvent{last, nullptr, e->vqe_reference, e->vqe_channel, e->count, e->length, nullptr};
        if (e->text && e->length) {
            c->text = static_cast<char *>(std::malloc(e->length));
            // When memory runs out the copy stays in the chain as an event of no lines, so loops
            // over count do not reach its null text.
            if (c->text)
                std::memcpy(c->text, e->text, e->length);
            else
                c->count = c->length = 0;
        }
        if (last)
            last->next = c;
        else
            first = c;
        last = c;
    }
    return first;
}

int mm_chain_events(const MenuMacroEvent *chain)
{
    int n = 0;
    for (; chain; chain = chain->next)
        n++;
    return n;
}

// Adds up stored lines, the unit the memory limit is measured in, while mm_chain_events counts
// nodes: events of 1, 3 and 2 lines give 6 here and 3 there.
int mm_chain_lines(const MenuMacroEvent *chain)
{
    int n = 0;
    for (; chain; chain = chain->next)
        n += chain->count;
    return n;
}

// Frees from the given event to the end of the chain and accepts null. The pointer is passed by
// value, so a caller that keeps one must set it to null or replace it.
int mm_current_register_all_dele(MenuMacroEvent *chain)
{
    while (chain) {
        MenuMacroEvent *next = chain->next;
        free_event(chain);
        chain = next;
    }
    return 0;
}

// Register numbers run from 1 to MM_REGISTERS; another number has no name.
void mm_default_name(int n, char *out, int size)
{
    if (size < 1)
        return;
    if (n < 1 || n > MM_REGISTERS) {
        out[0] = 0;
        return;
    }
    std::snprintf(out, size, "MMCR%0d", n);
}

void mm_register_clear(int index)
{
    // index is not checked here and must already lie between 0 and MM_REGISTERS - 1.
    MenuMacroRegister &r = reg_data[index];
    mm_current_register_all_dele(r.events);
    r.events = nullptr;
    r.count = 0;
    r.lock = 0;
    mm_default_name(index + 1, r.name, sizeof r.name);
}

// ---- totals ----

int mm_current_protcol_sum(int n)
{
    // 0 stands for the chain in current_register_data, other numbers for a register. Both are
    // counted from the events, not from the stored count.
    if (n == 0)
        return mm_chain_lines(current_register_data);
    if (n < 1 || n > MM_REGISTERS)
        return 0;
    return mm_chain_lines(reg_data[n - 1].events);
}

int mm_real_time_store_event_cnt(int n)
{
    int total = 0;
    // Register n is counted by the lines now in current_register_data instead of its stored count.
    // With stored counts of 10 and 20, n = 2 and 5 current lines, the total is 15. An n that is no
    // register number leaves the stored counts alone.
    for (int i = 0; i < MM_REGISTERS; i++)
        total += i == n - 1 ? mm_chain_lines(current_register_data) : reg_data[i].count;
    return total;
}

int mm_real_time_event_cnt() { return mm_real_time_store_event_cnt(GL_MenuMacro_Current_No); }

double mm_remaining_memory(int total)
{
    // The clamp keeps the result between 0 and 100 percent. A quarter of the limit in use gives
    // 75.
    if (total > MM_MEMORY_MAX)
        total = MM_MEMORY_MAX;
    return 100.0 - total * 100.0 / MM_MEMORY_MAX;
}

// ---- reading command lines ----

int mm_event_get(int mode, int n, const char *text, char *out, int offset, int size)
{
    if ((mode != 0 && mode != 1) || !text || n < 1)
        return 0;
    // Steps over n - 1 terminators. The block's end is not known here, so n must not exceed the
    // event's count.
    const char *p = text;
    for (int i = 1; i < n; i++)
        p += std::strlen(p) + 1;
    // The 8 spare bytes are for "#default", which can be added to a line of full length.
    char line[MM_LINE_MAX + 1 + 8];
    size_t len = strnlen(p, MM_LINE_MAX);
    std::memcpy(line, p, len);
    line[len] = 0;
    const char *shown = line;
    if (mode == 1) {
        if (std::strncmp(line, "put ", 4) == 0) {
            shown = line + 4;
        } else if (std::strncmp(line, "default ", 8) == 0) {
            // The suffix takes the place of the line end: "default A@B\n" is shown as
            // "A@B#default". A put line only loses its first four characters and keeps its line
            // end.
            char *end = line + std::strcspn(line, "\r\n");
            std::strcpy(end, "#default");
            shown = line + 8;
        }
    }
    // The length returned is that of the whole shown line, whatever offset and size let through,
    // so a caller can tell how far there is to scroll.
    int shown_len = static_cast<int>(std::strlen(shown));
    if (out && size > 0) {
        int from = offset < 0 ? 0 : offset > shown_len ? shown_len : offset;
        ktr_strncpy(out, shown + from, size);
    }
    return shown_len;
}

int mm_current_event_get(int n, char *out, int size)
{
    if (n < 1 || n > current_event_data.count || !current_event_data.text)
        return -1;
    mm_event_get(1, n, current_event_data.text, out, 0, size);
    return 0;
}

// ---- work files ----

int mm_register2hdd_bk_file(FILE *file, int index)
{
    if (!file || !valid_index(index))
        return -1;
    MenuMacroRegister &r = reg_data[index];
    // An empty register counts as success and leaves the file without a single line.
    if (!r.events)
        return 0;
    if (r.name[0] == 0)
        mm_default_name(index + 1, r.name, sizeof r.name);
    std::fprintf(file, "#FName: mm_reg%02d.tmp.##################\n", index + 1);
    std::fprintf(file, "Header:%s,%d,%d\n", r.name, r.lock, r.count);
    std::fprintf(file, "Interval:%d\n", RegDataWaitList[index]);
    char line[MM_LINE_MAX + 1];
    for (const MenuMacroEvent *e = r.events; e; e = e->next) {
        // This line has to come first for each event, because the loader makes a new event when it
        // meets one and hangs the lines after it on that event.
        std::fprintf(file, "VQE CH:%08X,%08X\n", static_cast<unsigned>(e->vqe_reference),
                     static_cast<unsigned>(e->vqe_channel));
        for (int i = 1; i <= e->count; i++) {
            if (mm_event_get(0, i, e->text, line, 0, sizeof line) == 0)
                break;
            // Lines after the first use this exact spelling, which the loader looks for. The
            // stored line brings its own line end, so the format adds none.
            if (i > 1)
                std::fprintf(file, "Contnue:%s", line);
            else if (std::strstr(line, "Event@Pause Set"))
                std::fprintf(file, "Pause:%s", std::strlen(line) > 16 ? line + 16 : "");
            else
                std::fprintf(file, "Event:%s", line);
        }
    }
    return 0;
}

int mm_hdd_bk2register_file(FILE *file, int index, const char *name)
{
    if (!file || !valid_index(index))
        return -1;
    MenuMacroRegister &r = reg_data[index];
    mm_current_register_all_dele(r.events);
    r.events = nullptr;
    // Stands when the file has no interval line of its own.
    RegDataWaitList[index] = MM_DEFAULT_INTERVAL;
    MenuMacroEvent *last = nullptr;
    char line[MM_LINE_MAX + 1];
    bool piece = false; // the line read continues a longer one
    while (std::fgets(line, sizeof line, file)) {
        size_t len = std::strlen(line);
        bool continued = piece;
        piece = len > 0 && line[len - 1] != '\n';
        // A line longer than the buffer arrives in pieces. Later pieces are skipped so that text
        // from the middle of a line cannot pass for a keyword, and lines with '#' in front, such
        // as the #FName line, carry no data for the register.
        if (continued || line[0] == '#')
            continue;
        if (std::strncmp(line, "Header:", 7) == 0) {
            char rest[sizeof line];
            ktr_strncpy(rest, line + 7, sizeof rest);
            rest[std::strcspn(rest, "\r\n")] = 0;
            char *f[3];
            SplitVars(rest, f, 3);
            // A name given by the caller wins over the one in the header. Whichever is used is cut
            // to eight characters.
            const char *nm = name && name[0] ? name : (f[0] ? f[0] : "");
            std::snprintf(r.name, sizeof r.name, "%.8s", nm);
            r.lock = static_cast<uint8_t>(field_decimal(f[1]) & 0xFF);
            r.count = static_cast<int32_t>(field_decimal(f[2]));
        } else if (std::strncmp(line, "VQE CH:", 7) == 0) {
            char rest[sizeof line];
            ktr_strncpy(rest, line + 7, sizeof rest);
            char *f[2];
            SplitVars(rest, f, 2);
            // The event starts with no lines. Its text comes from the Pause, Event or Contnue
            // lines that follow, and those found before the first event are ignored.
            auto *e = new MenuMacroEvent{last, nullptr, field_hex(f[0]), field_hex(f[1]), 0, 0, nullptr};
            if (last)
                last->next = e;
            else
                r.events = e;
            last = e;
        } else if (std::strncmp(line, "Pause:", 6) == 0) {
            if (!last)
                continue;
            char text[32];
            // The 16 characters of the head, up to 15 from the file and the terminator fill the 32
            // bytes exactly.
            std::snprintf(text, sizeof text, "%s%.15s", kPauseHead, line + 6);
            mm_text_set(last->text, last->count, last->length, text);
        } else if (std::strncmp(line, "Event:", 6) == 0) {
            if (last)
                mm_text_set(last->text, last->count, last->length, line + 6);
        } else if (std::strncmp(line, "Contnue:", 8) == 0) {
            if (last && !mm_text_append(last->text, last->count, last->length, line + 8))
                Log_Output(3, LOGMOD_MENU_MACRO, "menu macro %d: event too long, line dropped", index + 1);
        } else if (std::strncmp(line, "Wait Time:", 10) == 0) {
            // The writer uses only the Interval keyword, but this one sets the same value. If a
            // file has both, the later line counts.
            RegDataWaitList[index] = static_cast<int32_t>(std::strtol(line + 10, nullptr, 10));
        } else if (std::strncmp(line, "Interval:", 9) == 0) {
            RegDataWaitList[index] = static_cast<int32_t>(std::strtol(line + 9, nullptr, 10));
        }
    }
    return 0;
}

int mm_macro_file_load(int index)
{
    if (!valid_index(index))
        return -1;
    FILE *f = std::fopen(panel_path(kept_copy(index)).c_str(), "r");
    // A register with no kept copy is normal, so this is no error and the register stays as it is.
    if (!f)
        return 0;
    mm_hdd_bk2register_file(f, index, "");
    std::fclose(f);
    return 0;
}

int mm_macro_file_save(int index)
{
    if (!valid_index(index))
        return -1;
    // Nothing is written for an empty register, and a kept copy already on disk stays there.
    // Removing it is left to mm_macro_file_del.
    if (!reg_data[index].events)
        return 0;
    FILE *f = open_for_writing(kept_copy(index), kKeptFolder);
    if (!f)
        return 0;
    mm_register2hdd_bk_file(f, index);
    std::fclose(f);
    return 0;
}

int mm_macro_file_del(int index)
{
    if (!valid_index(index))
        return -1;
    if (GL_IsRamDisk == 1)
        return -1;
    ktr_system_args({"/bin/rm", "-f", panel_path(kept_copy(index))});
    return 0;
}

int mm_macro_tmpfile_save(XferNode *node)
{
    if (!node)
        return 0;
    int nn = register_of(node->source);
    // The result is 0 on every path, so it does not tell whether a copy was written. A wrong
    // number or path leaves its trace in the log.
    if (nn < 1 || nn > MM_REGISTERS) {
        Log_Output(3, LOGMOD_MENU_MACRO, "mm_macro_tmpfile_save: no register number in [%.64s]", node->source);
        return 0;
    }
    if (!reg_data[nn - 1].events)
        return 0;
    // Only the register's own transfer copy is ever written.
    if (std::strncmp(node->source, "MYHOST:", 7) != 0 || xfer_copy(nn - 1) != node->source + 7) {
        Log_Output(3, LOGMOD_MENU_MACRO, "mm_macro_tmpfile_save: [%.64s] is not the transfer copy of register %d",
                   node->source, nn);
        return 0;
    }
    FILE *f = open_for_writing(xfer_copy(nn - 1), kXferFolder);
    if (!f)
        return 0;
    mm_register2hdd_bk_file(f, nn - 1);
    std::fclose(f);
    return 0;
}

int mm_hdd_bk2register_file_load_cheak(FILE *file, int n)
{
    char line[MM_LINE_MAX + 1];
    long count = 0;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "Header:", 7) != 0)
            continue;
        line[std::strcspn(line, "\r\n")] = 0;
        char *f[3];
        SplitVars(line + 7, f, 3);
        count = field_decimal(f[2]);
        // The first header settles the count, and the file is left standing just after it, so a
        // caller that wants to load must rewind.
        break;
    }
    // Filling the memory exactly to MM_MEMORY_MAX is allowed; one line more is refused.
    return count + mm_real_time_store_event_cnt(n) > MM_MEMORY_MAX ? 1 : 0;
}

int mm_macro_tmpfile_load(XferNode *node, const char *destination)
{
    char name[9] = "";
    if (node) {
        const char *p = std::strstr(node->source, "MENUMACRO/CTRLCPU/");
        if (p) {
            p += std::strlen("MENUMACRO/CTRLCPU/");
            // The name runs up to the first dot and holds at most eight characters:
            // "MENUMACRO/CTRLCPU/INTRO.X" gives INTRO. For other sources it stays empty and the
            // loader takes the name from the header.
            size_t n = std::strcspn(p, ".");
            std::snprintf(name, sizeof name, "%.*s", static_cast<int>(n > 8 ? 8 : n), p);
        }
    }
    int nn = register_of(destination);
    if (nn < 1 || nn > MM_REGISTERS) {
        Log_Output(3, LOGMOD_MENU_MACRO, "mm_macro_tmpfile_load: no register number in [%.64s]",
                   destination ? destination : "");
        return 0;
    }
    std::string path = panel_path(xfer_copy(nn - 1));
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return 0;
    // Checked before the load, because loading frees the register's old events first. A refusal
    // leaves the register untouched, and it is the one case that returns 1.
    if (mm_hdd_bk2register_file_load_cheak(f, nn) != 0) {
        std::fclose(f);
        Log_Output(3, LOGMOD_MENU_MACRO, "mm_macro_tmpfile_load: register %d refused for memory", nn);
        return 1;
    }
    // The check has read past the header. Without this the load would miss the name, the lock and
    // the count.
    std::rewind(f);
    mm_hdd_bk2register_file(f, nn - 1, name);
    std::fclose(f);
    // Written at once so that the kept copy follows what was just loaded.
    mm_macro_file_save(nn - 1);
    return 0;
}

int mm_macro_tmpfile_del(int index)
{
    if (index < -1 || index >= MM_REGISTERS)
        return -1;
    // -1 selects the transfer copies of all registers, any other accepted index just one.
    int first = index == -1 ? 0 : index, last = index == -1 ? MM_REGISTERS - 1 : index;
    for (int i = first; i <= last; i++)
        ktr_system_args({"/bin/rm", "-f", panel_path(xfer_copy(i))});
    return 0;
}

// ---- register table ----

int mm_register_data_default_check()
{
    // A register that lacks either its name or its events is reset as a whole, which also clears a
    // count or lock left without events and gives it its default name.
    for (int i = 0; i < MM_REGISTERS; i++)
        if (reg_data[i].name[0] == 0 || !reg_data[i].events)
            mm_register_clear(i);
    return 0;
}

int mm_register_data_disp_tbl_set()
{
    // The table is a copy, so it has to be filled again after registers change. empty follows from
    // the events, not from the count.
    for (int i = 0; i < MM_REGISTERS; i++) {
        MenuMacroDispRow &d = mm_regster_tbl[i];
        d.count = reg_data[i].count;
        std::memcpy(d.name, reg_data[i].name, sizeof d.name);
        d.lock = reg_data[i].lock;
        d.empty = reg_data[i].events ? 0 : 1;
    }
    return 0;
}

int MM_Register_Data_All_Clear()
{
    for (int i = 0; i < MM_REGISTERS; i++)
        if (reg_data[i].events)
            mm_register_clear(i);
    // Unlike MM_Register_Data_All_Delete, this also drops the current chain and its event maximum,
    // and removes the kept folder as a whole. open_for_writing makes the folder again at the next
    // save.
    mm_current_register_all_dele(current_register_data);
    current_register_data = nullptr;
    register_event_max = 0;
    ktr_system_args({"/bin/rm", "-rf", panel_path(kKeptFolder)});
    return 0;
}

int MM_Register_Data_All_Delete()
{
    for (int i = 0; i < MM_REGISTERS; i++)
        if (reg_data[i].events) {
            mm_register_clear(i);
            // Goes through the single-file delete, which refuses when GL_IsRamDisk is 1. The
            // register is then cleared in memory only.
            mm_macro_file_del(i);
        }
    return 0;
}

int MM_macro_data_enpty(int n)
{
    // A number out of range also gives 0, so 0 alone does not prove that there is a macro to run.
    if (n < 1 || n > MM_REGISTERS)
        return 0;
    return reg_data[n - 1].events ? 0 : 1;
}

int MM_macro_data_name(int n, char *buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    if (n < 1 || n > MM_REGISTERS) {
        buffer[0] = 0;
        return -1;
    }
    char def[16];
    const char *nm = reg_data[n - 1].name;
    // The default name is built in a local buffer, so asking for a name does not change the
    // register.
    if (nm[0] == 0) {
        mm_default_name(n, def, sizeof def);
        nm = def;
    }
    ktr_strncpy(buffer, nm, size);
    return 0;
}

// Takes an index from 0, unlike the neighbouring functions that take a number from 1. An index out
// of range reads as not locked.
int MM_Register_Lock_Macro(int index) { return valid_index(index) ? reg_data[index].lock : 0; }

int MM_Register_Eidt_line2now_line(int n) { return n >= 1 && n <= MM_REGISTERS && n == GL_MenuMacro_Current_No ? 1 : 0; }
