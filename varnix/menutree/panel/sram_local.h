// What the files of the panel's SRAM setup data share among themselves:
// the record layout, the default texts, item marking, the SRAM setup
// message, the hosts work file and the write-back of one field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "varnix/menutree/panel/sram.h"

namespace sramlocal {

// System record: SRAM offsets.
enum : int {
    SYS_HOSTS = 0,
    SYS_HOSTS_END = 639,
    SYS_AUTOCONVERT = 640,
    SYS_PORT1 = 641,
    SYS_PORT2 = 642,
    SYS_NFS_ENABLE = 643,
    SYS_NFS_SERVER = 644,
    SYS_NFS_SERVER_SIZE = 17,
    SYS_LOCK = 661,
    SYS_LOCK_SIZE = 4,
    SYS_LAST = 664,
    SYS_USED = 665,
};

// Operation record: offsets from the start of the record.
enum : int {
    OPE_SCRNSVR = 0,
    OPE_IMPORTPATH = 4,
    OPE_IMPORTPATH_SIZE = 256,
    OPE_TOUCHBUZZ = 260,
    OPE_TLDISPPRIORITY = 261,
    OPE_ERRSTATUS = 262,
    OPE_RESERVED = 263,
    OPE_VERSION = 384,
    OPE_VERSION_SIZE = 16,
    OPE_TLPRIORITY = 400,
    OPE_TLREGDISP = 464,
    OPE_AUTOLOAD = 528,
    OPE_VKPAIR = 529,
    OPE_COLOR = 530,
    OPE_COLOR_SIZE = 26,
    OPE_DIRECTRECALL = 894,
    OPE_GROUPNAME = 895,
    OPE_GROUPNAME_SIZE = 25,
    OPE_SHORTCUT = 1145,
    OPE_SHORTCUT_SIZE = 40,
    OPE_SHORTCUT_GROUP = 600,
    OPE_KEYCODE = 7145,
    OPE_KEYCODE_SIZE = 21,
    OPE_MENUSET = 7166,
    OPE_MENUSET_SIZE = 8,
    OPE_USBSCAN = 7174,
    OPE_WHEEL = 7175,
    OPE_SLIDER = 7176,
    OPE_REGNAME = 7177,
    OPE_THUMB = 7178,
    OPE_LAST = 7178,
    OPE_USED = 7179,
};

inline constexpr int32_t SCRNSVR_DEFAULT = 1200;
inline constexpr const char *IMPORTPATH_DEFAULT = "/mnt/usb/usb1/";
inline constexpr const char *COLOR_DEFAULT = "D,0.0,0.0,0.0";
inline constexpr const char *GROUPNAME_DEFAULT = "\r\n";
inline constexpr const char *SHORTCUT_DEFAULT = "0,0,0,\r\n";
inline constexpr const char *KEYCODE_EXTENSION = "Memory Extension ID1";
inline constexpr const char *KEYCODE_NONE = "USAUSAUSAUSAUSAUSAID";
inline constexpr int KEYCODE_MARK = 20; // characters compared and written before the NUL
inline constexpr const char *MENUSET_DEFAULT = "00110000";
inline constexpr int HOSTS_LINE_SIZE = 16368;

// Marks an item for its subscribers: need-send count := reference count,
// need-send flag set.
void mark(MirrorItemHeader &h);
// The report rule of the decoders: marked, or TallyMode on.
bool reportable(const MirrorItemHeader &h);
// The rule of the decoders that keep their own counts: marked with a count
// left (or TallyMode on); lower() then takes one off, clearing the flag
// when it would drop below zero.
bool due(const MirrorItemHeader &h);
void lower(MirrorItemHeader &h);

// Entry i of the host item: the four octets; clear_hosts() empties it.
void set_host(int i, const uint8_t octets[4]);
void clear_hosts();

// A text field of width bytes: zeroed, then the text (at most width bytes).
void set_text(char *field, int width, const char *text);
// Whether the version item holds the current record layout.
bool version_current();

// Verb groups of the SRAM encoders: reads (add, remove, read, initread)
// and writes (put, set).
bool read_verb(int cmdid);
bool write_verb(int cmdid);

// Appends an SRAM setup message to *list: the header of the record (its
// aid and the row's command id), offset and size, and for a write (bytes
// not null) the write flag and the bytes. False when the record has no
// row or the message does not fit.
bool append_read(const ClientCmdData_t *record, CmdData **list, int offset, int size);
bool append_write(const ClientCmdData_t *record, CmdData **list, int offset, int size, const uint8_t *bytes);

// The hosts work file as this daemon opens it (the ini's HostFileWorkPath
// below PANEL_ROOT); buf of n bytes.
const char *hosts_path(char *buf, size_t n);
// Runs the put of one field's encoder with value and num_arg1 through the
// command path (verb put, pid 4, aid 18), then the put of the network
// configuration define; 0, or -1 when the field's put failed.
int put_field_and_define(EncFunc enc, const char *value, int num_arg1);

} // namespace sramlocal
