// User pages: the five groups of 28 slots, their files on the data disk and
// the edit actions of the page jump window's user-page mode.
#include "qx2/pages/topmenu/usrpage_local.h"

#include "common/panel_env.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The first index is the group number less one, then come 7 rows of 4 slots. The slots of a group
// lie one after another, so row r and column c, both from 0, are also flat index r * 4 + c.
UserPageSlot key_set_data[5][7][4];
int GL_TOP_MENU_EXP = 0;
int Shortcut_Select[2] = {0, 0};
int Shortcut_sel_mode = 0;
int Shortcut_last_editmode = 1;
int Shortcut_last_button = 0;
// Two colours in one byte: the high four bits are for the button, the low four for the caption.
// 0xFF puts 15 in both, which is above 7 and so means no square and a white caption.
uint8_t user_button_color = 0xFF;
int Shortcut_sel_color = 0;
int Default_Set_mode = 0;

namespace {

constexpr const char *kFolder = "/mnt/data/TopMenu";
constexpr size_t kSlotBytes = 24;
static_assert(kSlotBytes * usrpage::kSlots == kUserPageFileSize);

std::string file_name(int group)
{
    char board[64];
    std::snprintf(board, sizeof board, "%s/user_date%d.usa", kFolder, group);
    return panel_path(board);
}

// Writes the page byte by byte, so the file is little-endian whatever the host's byte order: page
// 0x12340002 becomes 02 00 34 12. The output must have room for all 28 slots, 672 bytes.
void encode(const UserPageSlot *slots, uint8_t *out)
{
    for (int i = 0; i < usrpage::kSlots; i++) {
        const UserPageSlot &s = slots[i];
        uint8_t *p = out + static_cast<size_t>(i) * kSlotBytes;
        p[0] = static_cast<uint8_t>(s.page);
        p[1] = static_cast<uint8_t>(s.page >> 8);
        p[2] = static_cast<uint8_t>(s.page >> 16);
        p[3] = static_cast<uint8_t>(s.page >> 24);
        p[4] = s.button_colour;
        p[5] = s.char_colour;
        // The name up to its end; the rest of the field is zero.
        bool ended = false;
        // Once a zero is met, ended stays set, so leftovers behind a short name never reach the
        // file. The last byte, k == 17, is written as zero even if the name fills the field.
        for (int k = 0; k < 18; k++) {
            if (k == 17 || !s.name[k])
                ended = true;
            p[6 + k] = ended ? 0 : static_cast<uint8_t>(s.name[k]);
        }
    }
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. An interrupted call is repeated; another error ends it with errno still set for the
// caller's log line.
bool write_all(int fd, const uint8_t *data, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

} // namespace

int top_menu_file_parse(const uint8_t *data, size_t size, UserPageSlot *slots)
{
    // Everything is checked before the first slot is touched, so a refused file leaves the
    // caller's slots as they were.
    if (!data || !slots || size != kUserPageFileSize)
        return -1;
    for (int i = 0; i < usrpage::kSlots; i++) {
        const uint8_t *p = data + static_cast<size_t>(i) * kSlotBytes;
        UserPageSlot &s = slots[i];
        s.page = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                 static_cast<uint32_t>(p[3]) << 24;
        s.button_colour = p[4];
        s.char_colour = p[5];
        for (int k = 0; k < 18; k++)
            s.name[k] = static_cast<char>(p[6 + k]);
        // The file may hold 18 non-zero name bytes; ending the name here keeps later string calls
        // inside the field.
        s.name[17] = 0;
    }
    return 0;
}

int top_menu_file_load(int group, UserPageSlot *slots)
{
    // Only these cases give -1. A file that is absent or of the wrong size is logged, gives 0 and
    // leaves the slots unchanged, so 0 doesn't prove that something was loaded.
    if (GL_IsRamDisk || group < 1 || group > usrpage::kGroups || !slots)
        return -1;
    std::string path = file_name(group);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log_Output(1, LOGMOD_DRAW, "top_menu_file_load: %s not opened", path.c_str());
        return 0;
    }
    // One byte more than a valid file, so that a longer one is noticed: it gives 673 bytes and the
    // parser refuses it. With an exact buffer its first 672 bytes would pass as a whole file.
    uint8_t buf[kUserPageFileSize + 1];
    size_t got = 0;
    for (;;) {
        ssize_t r = ::read(fd, buf + got, sizeof buf - got);
        if (r < 0 && errno == EINTR)
            continue;
        // End of file and a read error both stop here; if that leaves fewer than 672 bytes, the
        // parser's size check turns them down.
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
        if (got == sizeof buf)
            break;
    }
    ::close(fd);
    if (top_menu_file_parse(buf, got, slots) != 0) {
        Log_Output(3, LOGMOD_DRAW, "top_menu_file_load: %s is not %zu bytes, group %d unchanged", path.c_str(),
                   kUserPageFileSize, group);
        return 0;
    }
    return 0;
}

int top_menu_file_save(int group, const UserPageSlot *slots)
{
    if (GL_IsRamDisk || group < 1 || group > usrpage::kGroups || !slots)
        return -1;
    std::string folder = panel_path(kFolder);
    struct stat st{};
    // EEXIST is accepted because the folder may appear between stat and mkdir. mkdir makes just
    // the last level, so the parent must already be there.
    if (::stat(folder.c_str(), &st) != 0 && ::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        Log_Output(3, LOGMOD_DRAW, "top_menu_file_save: folder %s not made (%s)", folder.c_str(), std::strerror(errno));
        return 0;
    }
    uint8_t buf[kUserPageFileSize];
    encode(slots, buf);
    std::string path = file_name(group);
    // The new contents go into a second file in the same folder, which then takes the group file's
    // name by rename. Until that moment the old group file stays whole, even if writing stops
    // halfway.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log_Output(3, LOGMOD_DRAW, "top_menu_file_save: %s not written (%s)", tmp.c_str(), std::strerror(errno));
        return 0;
    }
    // fsync comes before the rename, so the name doesn't pass to data that is not yet stored.
    bool ok = write_all(fd, buf, sizeof buf) && ::fsync(fd) == 0;
    // close stands on the left of && so that it runs even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        Log_Output(3, LOGMOD_DRAW, "top_menu_file_save: %s not written (%s)", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return 0;
    }
    return 0;
}

namespace usrpage {

UserPageSlot *group_slots(int group)
{
    if (group < 1 || group > kGroups)
        return nullptr;
    return &key_set_data[group - 1][0][0];
}

// The common range check of the edit actions: a bad group or index gives null, which they turn
// into -1 before changing anything.
UserPageSlot *slot_at(int group, int index)
{
    UserPageSlot *g = group_slots(group);
    if (!g || index < 0 || index >= kSlots)
        return nullptr;
    return g + index;
}

// The upper 16 bits are the main number and the low byte is the suffix: 0x12340000 gives "1234"
// and 0x12340002 gives "1234.2". With a suffix, a short main number is padded with spaces, not
// zeros.
void set_name(uint32_t page, char out[18])
{
    unsigned main_number = page >> 16;
    if ((page & 0xF) == 0)
        std::snprintf(out, 18, "%04X", main_number);
    else
        std::snprintf(out, 18, "%4X.%X", main_number, page & 0xFF);
}

void load_all()
{
    for (int g = 1; g <= kGroups; g++)
        top_menu_file_load(g, group_slots(g));
}

namespace {

// Splits the packed byte into the two slot fields: 0x25 gives button colour 2 and character colour
// 5.
void take_colours(UserPageSlot &s)
{
    s.button_colour = static_cast<uint8_t>(user_button_color >> 4);
    s.char_colour = static_cast<uint8_t>(user_button_color & 0xF);
}

} // namespace

// Puts the current page into the slot with a name made from its number, replacing a caption typed
// earlier. Like the other edits it rewrites the whole group file, and the result of the save
// doesn't change the return value.
int slot_set(int group, int index)
{
    UserPageSlot *s = slot_at(group, index);
    if (!s)
        return -1;
    s->page = GL_NowPage;
    std::memset(s->name, 0, sizeof s->name);
    set_name(GL_NowPage, s->name);
    take_colours(*s);
    top_menu_file_save(group, group_slots(group));
    return 0;
}

int slot_delete(int group, int index)
{
    UserPageSlot *s = slot_at(group, index);
    if (!s)
        return -1;
    s->page = 0;
    std::memset(s->name, 0, sizeof s->name);
    s->button_colour = s->char_colour = 0xFF;
    top_menu_file_save(group, group_slots(group));
    return 0;
}

int slot_colour(int group, int index)
{
    UserPageSlot *s = slot_at(group, index);
    if (!s)
        return -1;
    take_colours(*s);
    top_menu_file_save(group, group_slots(group));
    return 0;
}

namespace {

void rename_done(const char *name) { SC_rename_set_exec(name); }

} // namespace

// Only opens the name window; the slot changes later, in SC_rename_set_exec. That callback
// receives just the text and finds its slot through Shortcut_last_button, set here, and
// Shortcut_last_editmode, so group must equal the latter.
int slot_rename(int group, int index)
{
    UserPageSlot *s = slot_at(group, index);
    if (!s)
        return -1;
    Shortcut_last_button = index;
    char name[18];
    ktr_strncpy(name, s->name, sizeof name);
    CreateWindow(3, "Name", static_cast<const void *>(name), WinTextFn{rename_done}, 18, 0);
    return 0;
}

} // namespace usrpage

int SC_rename_set_exec(const char *name)
{
    UserPageSlot *s = usrpage::slot_at(Shortcut_last_editmode, Shortcut_last_button);
    if (!s || !name) {
        Log_Output(3, LOGMOD_DRAW,
                   "SC_rename_set_exec: no slot %d of group %d", Shortcut_last_button, Shortcut_last_editmode);
        return -1;
    }
    // Clearing the whole field first supplies the ending zero, since the loop copies characters
    // only.
    std::memset(s->name, 0, sizeof s->name);
    for (int k = 0; k < usrpage::kNameMax && name[k]; k++)
        s->name[k] = name[k];
    top_menu_file_save(Shortcut_last_editmode, usrpage::group_slots(Shortcut_last_editmode));
    CreateWindow(1, "Page", 0, 0, 0, 0);
    return 0;
}

// Repeats the initial values at the top of the file, so the two must be changed together. The
// group files are not touched.
void UserPage_Reset()
{
    std::memset(key_set_data, 0, sizeof key_set_data);
    GL_TOP_MENU_EXP = 0;
    Shortcut_Select[0] = Shortcut_Select[1] = 0;
    Shortcut_sel_mode = 0;
    Shortcut_last_editmode = 1;
    Shortcut_last_button = 0;
    user_button_color = 0xFF;
    Shortcut_sel_color = 0;
    Default_Set_mode = 0;
}
