// The frame memories of the switchers (regions 0x14 and 0x15) and their
// set-up items (region 0x20, cmd1 0x08) as the simulator plays them: every
// item is kept under its address without the write bit, a write is stored
// and reported back as the switcher's status message, a read is answered
// with the stored value (zeros of the item's width before the first
// write; an output's state before its first write is black). Played
// beyond that:
// - a still recalled as a pair shows on both outputs of the pair;
// - a relative step of a 16-bit or 32-bit value (the item's key without
//   its absolute mark) moves the stored value, which the switcher reports
//   under the absolute key; writes shorter than their item (clip recall,
//   start and stop timecodes without frames) are filled with zeros;
// - the file operations of stills and clips and the FTP notices are taken
//   without an answer; renaming or deleting a folder reports the folder's
//   name; a still moved into a folder and a clip's ancillary playback are
//   answered with the switcher's notice, a clip table row with its record;
// - a store reports the processor's store answer (a count of stores), an
//   animation record the recording state with the animation's name, the
//   key-frame clip data the answer for the panel's unit byte;
// - a disk event (restore, backup, format and their variants) is answered
//   as the switcher does when the operation ends, auto extract and the
//   recorder events with their event items, and a bank of field-invert
//   registers with the report that the bank is done;
// - with a disk attached to a switcher (fmem_attach_disk) its state, model
//   name and partitions answer the reads, and an operation runs as on the
//   switcher: accepted, busy, its progress half way and to the end, then
//   the disk as the operation left it (a format lays out empty partitions,
//   a backup fills the partition's directory with the stored stills); an
//   operation taught to fail answers its code at once and runs no further.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_fmem.h"

#include <map>
#include <mutex>
#include <string>

namespace procsim {

namespace {

constexpr uint8_t EA_PROC1 = 0x14;
constexpr uint8_t EA_PROC2 = 0x15;
constexpr uint8_t EA_SETUP = 0x20;
constexpr uint8_t FMEM_SETUP = 0x08;
constexpr uint8_t WRITE = 0x80;
constexpr uint8_t ABSOLUTE = 0x08;
constexpr uint8_t OUTPUT_BLACK = 0x01; // state byte of an output's state (cmd1 0x20)

// How an item is played beyond store and answer.
enum : unsigned {
    PAD = 1,       // a shorter write is filled with zeros to the width
    TWIN_CMD2 = 2, // cmd2 without 0x08 is a relative step of the value
    TWIN_D0 = 4,   // d0 without 0x08 is a relative step of the value
};

// An item: cmd1 (without the write bit), cmd2 or -1 where the output index
// follows cmd1, the index bytes that belong to the item's address (with
// the output byte for -1 items) and the width of its value.
struct FmemItem {
    uint8_t cmd1;
    int cmd2;
    int index;
    int width;
    unsigned how = 0;
};

const FmemItem kItems[] = {
    {0x00, 0x00, 0, 1},           // control table
    {0x00, 0x01, 0, 1},           // control table 2
    {0x00, 0x08, 1, 9},           // clip table row: the row number, the row
    {0x00, 0x12, 0, 1},           // V/K mode
    {0x00, 0x14, 0, 1},           // pair mode of the outputs
    {0x00, 0x18, 1, 1},           // clip loop: the output, flag and count
    {0x00, 0x20, 0, 1},           // clip pairs
    {0x00, 0x22, 0, 1},           //
    {0x00, 0x24, 0, 1},           //
    {0x00, 0x26, 0, 1},           //
    {0x00, 0x80, 1, 16},          // register bitmap: the block number, 16 bytes
    {0x00, 0x81, 2, 10},          // file name: the register number, a number and the name
    {0x00, 0x90, 1, 128},         // folder contents: the block number, 128 bytes
    {0x00, 0x91, 1, 8},           // folder name: the folder, 8 bytes
    {0x00, 0xA0, 0, 1},           // extended capacity
    {0x01, 0x00, 0, 1},           // freeze
    {0x01, 0x01, 0, 2},           // store answer
    {0x01, 0x10, 0, 12},          // animation record: number, byte, name
    {0x01, 0x13, 0, 10},          // animation name
    {0x01, 0x18, 0, 4},           // clip record
    {0x01, 0x19, 0, 3},           // clip record length
    {0x01, 0x1B, 0, 6},           // clip record name
    {0x01, 0x20, 0, 1},           // freeze undo
    {0x01, 0x22, 0, 1},           // frame-to-field undo
    {0x01, 0x83, 0, 2},           // stored registers
    {0x01, 0x84, 0, 2},           // register count
    {0x01, 0x85, 0, 2},           // stored registers of the extended bank
    {0x02, 0x00, 0, 1},           // foreground colour
    {0x02, 0x01, 0, 1},           // background black
    {0x02, 0x10, 0, 1},           // box mask
    {0x02, 0x20, 0, 1},           // composite type
    {0x02, 0x40, 0, 1},           // frame-to-field conversion (the field)
    {0x02, 0x42, 0, 1},           // frame-to-field state
    {0x02, 0x60, 0, 1},           // mask link
    {0x03, 0x24, 0, 1},           // folder of frozen pictures
    {0x04, 0x00, 0, 1},           // freeze, external clip or edit enable
    {0x04, 0x02, 0, 1},           // output pair select
    {0x08, 0x00, 1, 2, TWIN_D0},  // foreground matte: d0, the value
    {0x08, 0x01, 1, 2, TWIN_D0},  //
    {0x08, 0x10, 0, 2, TWIN_CMD2}, // key clip
    {0x08, 0x11, 0, 2, TWIN_CMD2}, // key gain
    {0x08, 0x20, 0, 2, TWIN_CMD2}, // mix rate
    {0x08, 0x40, 0, 2, TWIN_CMD2}, // box-mask edges
    {0x08, 0x41, 0, 2, TWIN_CMD2}, //
    {0x08, 0x42, 0, 2, TWIN_CMD2}, //
    {0x08, 0x43, 0, 2, TWIN_CMD2}, //
    {0x20, -1, 2, 10},            // output state: output and d0; state byte and name
    {0x21, -1, 2, 1},             // output lock: output and d0
    {0x23, -1, 2, 1},             // reposition mode (d0 0) and centring (d0 2)
    {0x28, -1, 2, 4, TWIN_D0},    // position: output and d0; H and V
    {0x40, -1, 1, 8, PAD},        // clip recalled: name and number
    {0x41, -1, 1, 1},             // clip play
    {0x42, -1, 1, 3},             // clip out time
    {0x43, -1, 1, 3, PAD},        // clip start timecode
    {0x44, -1, 1, 3, PAD},        // clip stop timecode
};

// The pattern generators (cmd1 0x10 and 0x18) share their items.
const FmemItem kPatternItems[] = {
    {0, 0x00, 0, 2},           // pattern number
    {0, 0x03, 0, 1},           // rotation
    {0, 0x04, 0, 1},           // key invert
    {0, 0x06, 0, 1},           // invert type
    {0, 0x15, 0, 1},           // position
    {0, 0x17, 0, 1},           // aspect
    {0, 0x22, 0, 1},           // multi
    {0, 0x23, 0, 1},           //
    {0, 0x86, 0, 4, TWIN_CMD2}, // position H and V
    {0, 0xA0, 0, 2, TWIN_CMD2}, // aspect
    {0, 0xA7, 0, 2, TWIN_CMD2}, // softness
    {0, 0xB3, 0, 2, TWIN_CMD2}, // angle
    {0, 0xB4, 0, 2, TWIN_CMD2}, // H multi
    {0, 0xB5, 0, 2, TWIN_CMD2}, // V multi
    {0, 0xF0, 0, 2, TWIN_CMD2}, // size
};

// The set-up items of the frame memory (region 0x20, cmd1 0x08).
const FmemItem kSetupItems[] = {
    {FMEM_SETUP, 0x00, 0, 1},  // auto store
    {FMEM_SETUP, 0x10, 0, 1},  // disk state
    {FMEM_SETUP, 0x12, 0, 1},  // busy
    {FMEM_SETUP, 0x14, 0, 1},  // partition info
    {FMEM_SETUP, 0x15, 1, 8},  // partition name: the partition
    {FMEM_SETUP, 0x16, 1, 1},  // directory info: the partition
    {FMEM_SETUP, 0x17, 2, 8},  // directory name: partition and directory
    {FMEM_SETUP, 0x18, 2, 2},  // file count: partition and kind
    {FMEM_SETUP, 0x44, 0, 8},  // recorder file name
};

const FmemItem *find(const FmemItem *items, size_t n, uint8_t cmd1, uint8_t cmd2, bool any_cmd1)
{
    for (size_t i = 0; i < n; i++) {
        const FmemItem &it = items[i];
        if (!any_cmd1 && it.cmd1 != cmd1)
            continue;
        if (it.cmd2 < 0 || it.cmd2 == cmd2 || ((it.how & TWIN_CMD2) && it.cmd2 == (cmd2 & ~ABSOLUTE)))
            return &it;
    }
    return nullptr;
}

const FmemItem *item_of(uint8_t cmd1, uint8_t cmd2)
{
    if (cmd1 == 0x10 || cmd1 == 0x18)
        return find(kPatternItems, sizeof kPatternItems / sizeof kPatternItems[0], cmd1, cmd2, true);
    return find(kItems, sizeof kItems / sizeof kItems[0], cmd1, cmd2, false);
}

std::vector<int> units_of(uint8_t host) { return Sim::units_of_host(host); }

// a followed by b, built by index.
Bytes join(const Bytes &a, const Bytes &b)
{
    Bytes out(a.size() + b.size());
    for (size_t i = 0; i < a.size(); i++)
        out[i] = a[i];
    for (size_t i = 0; i < b.size(); i++)
        out[a.size() + i] = b[i];
    return out;
}

Bytes slice(const Bytes &b, size_t from, size_t n)
{
    Bytes out(n, 0);
    for (size_t i = 0; i < n && from + i < b.size(); i++)
        out[i] = b[from + i];
    return out;
}

// Sends a status message of an item without storing it.
void answer(Sim &sim, int unit, const Bytes &address, const Bytes &value)
{
    sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), join(address, value)));
}

uint16_t be16(const Bytes &b, size_t at) { return static_cast<uint16_t>((b[at] << 8) | b[at + 1]); }

// The stored value of an item, or zeros of its width.
Bytes value_or_zeros(Sim &sim, int unit, const Bytes &key, size_t width)
{
    Bytes v = sim.swr_value(unit, key);
    if (v.empty())
        return swr_start_value(key, width);
    if (v.size() < width)
        v = slice(v, 0, width);
    return v;
}

// A recall in pair mode: the pair's first output (processor 1) shows the
// first still, the next output (processor 2) the second one.
void recall_pair(Sim &sim, int unit, uint8_t n, const Bytes &data)
{
    Bytes first = slice(data, 0, 10);
    first[0] = 0x05;
    first[1] = 'M';
    Bytes second = first;
    second[1] = 'S';
    sim.swr_report(unit, Bytes{EA_PROC1, 0x20, n, 0x00}, first);
    sim.swr_report(unit, Bytes{EA_PROC2, 0x20, static_cast<uint8_t>(n + 1), 0x00}, second);
}

// A relative step moves the stored value: 16-bit, or the two 16-bit
// halves of a 32-bit pair.
Bytes stepped(Sim &sim, int unit, const Bytes &key, const Bytes &step, size_t width)
{
    Bytes now = value_or_zeros(sim, unit, key, width);
    Bytes out(width, 0);
    for (size_t at = 0; at + 1 < width; at += 2) {
        uint16_t v = static_cast<uint16_t>(be16(now, at) + be16(step, at));
        out[at] = static_cast<uint8_t>(v >> 8);
        out[at + 1] = static_cast<uint8_t>(v);
    }
    return out;
}

// The disk at one switcher.
struct DiskState {
    bool attached = false;
    int fail = 0; // the code the next operation ends with, 0 none
};

// Per-simulator state: the ancillary playback flag of each clip, the disks
// of switchers 1 and 2 (under mu: the tests set them from their thread).
struct FmemState : PlayState {
    std::map<std::pair<int, std::string>, uint8_t> ancillary;
    std::mutex mu;
    DiskState disk[2];
};

std::mutex slot_mu; // the making of the state, from either thread

FmemState &state_of(Sim &sim)
{
    std::lock_guard<std::mutex> g(slot_mu);
    auto &slot = sim.play_state[PLAY_FMEM];
    if (!slot)
        slot = std::make_unique<FmemState>();
    return static_cast<FmemState &>(*slot);
}

// Files (cmd1 0x03) other than the folder of frozen pictures: true when
// played here.
bool files(Sim &sim, const Bytes &m)
{
    uint8_t region = m[3];
    uint8_t c2 = m[5];
    bool write = (m[4] & WRITE) != 0;
    Bytes data(m.begin() + 6, m.end());
    for (int unit : units_of(m[0])) {
        switch (c2) {
        case 0x14: { // ancillary playback: a write sets the clip's flag,
                     // a query (no write bit) asks it
            if (data.size() < 6)
                return true;
            std::string clip(data.begin() + 1, data.begin() + 6);
            uint8_t &flag = state_of(sim).ancillary[{unit, clip}];
            if (write && data.size() >= 7)
                flag = data[6];
            Bytes notice = slice(data, 0, 7);
            notice[6] = flag;
            answer(sim, unit, Bytes{region, 0x03, 0x14}, notice);
            break;
        }
        case 0x20: // folder rename: the folder's new name
            if (write && data.size() >= 9 && data[0] < 12)
                sim.swr_report(unit, Bytes{EA_PROC1, 0x00, 0x91, data[0]}, slice(data, 1, 8));
            break;
        case 0x21: // folder delete: the folder loses its name
            if (write && !data.empty() && data[0] < 12)
                sim.swr_report(unit, Bytes{EA_PROC1, 0x00, 0x91, data[0]}, Bytes(8, 0));
            break;
        case 0x22: // a still moved into a folder
            if (write && data.size() >= 11)
                answer(sim, unit, Bytes{region, 0x03, 0x22}, slice(data, 0, 11));
            break;
        default: // renaming, deleting, coupling and moving stills and clips
            break;
        }
    }
    return true;
}

// The processors' answers of their own: a store reports the store answer
// (one more store), an animation record the recording state with the
// animation's name.
void processor_write(Sim &sim, int unit, uint8_t region, uint8_t c2, const Bytes &data)
{
    if (c2 == 0x01 || c2 == 0x81) {
        Bytes key{region, 0x01, 0x01};
        Bytes now = value_or_zeros(sim, unit, key, 2);
        uint16_t n = static_cast<uint16_t>(be16(now, 0) + 1);
        sim.swr_report(unit, key, Bytes{static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
        return;
    }
    if (c2 == 0x10 && data.size() >= 6) {
        Bytes name = value_or_zeros(sim, unit, Bytes{region, 0x01, 0x13}, 10);
        Bytes rec = {data[1], data[2], data[0]};
        sim.swr_report(unit, Bytes{region, 0x01, 0x10}, join(rec, slice(name, 1, 9)));
    }
}

// The key-frame clip data of output n: a request [05][append][unit][k]
// [name] is answered [05][unit][k]; a read [05][unit] with the answer for
// that unit.
void clip_data(Sim &sim, const Bytes &m)
{
    if (m.size() < 8 || m[6] != 0x05)
        return;
    bool write = (m[4] & WRITE) != 0;
    for (int unit : units_of(m[0])) {
        if (write) {
            if (m.size() < 10)
                return;
            sim.swr_report(unit, Bytes{m[3], 0x22, m[5], 0x05, m[8]}, Bytes{m[9]});
        } else {
            Bytes key{m[3], 0x22, m[5], 0x05, m[7]};
            answer(sim, unit, key, value_or_zeros(sim, unit, key, 1));
        }
    }
}

bool frame_memory(Sim &sim, const Bytes &m)
{
    if (m.size() < 6)
        return false;
    uint8_t region = m[3];
    uint8_t c1 = static_cast<uint8_t>(m[4] & 0x7F);
    uint8_t c2 = m[5];
    bool write = (m[4] & WRITE) != 0;
    if (c1 == 0x03 && c2 != 0x24)
        return files(sim, m);
    // The FTP notices of still files.
    if (c1 == 0x04 && (c2 == 0x83 || c2 == 0x84))
        return true;
    if (c1 == 0x22) {
        clip_data(sim, m);
        return true;
    }
    if (c1 == 0x01 && write && (c2 == 0x01 || c2 == 0x81 || c2 == 0x10)) {
        for (int unit : units_of(m[0]))
            processor_write(sim, unit, region, c2, Bytes(m.begin() + 6, m.end()));
        return true;
    }
    const FmemItem *it = item_of(c1, c2);
    if (it == nullptr)
        return false;
    size_t alen = it->cmd2 < 0 ? 2 + static_cast<size_t>(it->index) : 3 + static_cast<size_t>(it->index);
    if (m.size() < 3 + alen)
        return true;
    Bytes key(m.begin() + 3, m.begin() + 3 + static_cast<long>(alen));
    key[1] = c1;
    bool relative = false;
    if (it->how & TWIN_CMD2) {
        relative = (key[2] & ABSOLUTE) == 0;
        key[2] |= ABSOLUTE;
    }
    if (it->how & TWIN_D0) {
        size_t d0 = alen - 1;
        relative = (key[d0] & ABSOLUTE) == 0;
        key[d0] |= ABSOLUTE;
    }
    Bytes data(m.begin() + 3 + static_cast<long>(alen), m.end());
    size_t width = static_cast<size_t>(it->width);
    // A clip table row: the switcher answers the asked row.
    if (c1 == 0x00 && c2 == 0x08) {
        for (int unit : units_of(m[0]))
            answer(sim, unit, key, value_or_zeros(sim, unit, key, width));
        return true;
    }
    for (int unit : units_of(m[0])) {
        if (write) {
            if (data.size() < width && !(it->how & PAD))
                return true;
            if (c1 == 0x20 && (data[0] & 0x80) != 0 && region == EA_PROC1) {
                recall_pair(sim, unit, static_cast<uint8_t>(key[2] & ~1), data);
                continue;
            }
            Bytes value = relative && (it->how & (TWIN_CMD2 | TWIN_D0)) ? stepped(sim, unit, key, data, width)
                                                                        : slice(data, 0, width);
            sim.swr_report(unit, key, value);
        } else {
            Bytes value = value_or_zeros(sim, unit, key, width);
            // An output that has shown nothing yet shows black.
            if (c1 == 0x20 && sim.swr_value(unit, key).empty())
                value[0] = OUTPUT_BLACK;
            answer(sim, unit, key, value);
        }
    }
    return true;
}

// Field invert of one bank: three 0 bytes, the bank number and 16 bitmap
// bytes. The report names the bank in its fourth byte and "done" (0x02)
// in its third.
void field_invert(Sim &sim, const Bytes &m)
{
    if (m.size() < 3 + 3 + 4 || (m[4] & WRITE) == 0)
        return;
    uint8_t bank = m[9];
    for (int unit : units_of(m[0]))
        answer(sim, unit, Bytes{EA_SETUP, FMEM_SETUP, 0x20}, Bytes{0x00, 0x00, 0x02, bank});
}

constexpr uint8_t DISK_STATUS = 0x10, DISK_MODEL = 0x11, DISK_BUSY = 0x12, DISK_PARTITIONS = 0x14,
                  DISK_PARTITION_NAME = 0x15, DISK_DIRECTORY_INFO = 0x16, DISK_DIRECTORY_NAME = 0x17,
                  DISK_FILE_NUM = 0x18;

Bytes name8(const std::string &name)
{
    Bytes b(8, ' ');
    for (size_t i = 0; i < name.size() && i < b.size(); i++)
        b[i] = static_cast<uint8_t>(name[i]);
    return b;
}

Bytes be16_bytes(unsigned v) { return Bytes{static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }

// Partition p (1-15) of the disk at unit as it reports it.
void store_partition(Sim &sim, int unit, uint8_t p, const DiskPartition &part)
{
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_PARTITION_NAME, p}, name8(part.name));
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_DIRECTORY_INFO, p},
                   Bytes{static_cast<uint8_t>(part.directory.empty() ? 0 : 1)});
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_DIRECTORY_NAME, p, 1},
                   part.directory.empty() ? Bytes(8, 0) : name8(part.directory));
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_FILE_NUM, p, 0}, be16_bytes(part.files_main));
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_FILE_NUM, p, 1}, be16_bytes(part.files_extended));
}

// The stills stored in unit's frame memory: the set bits of its register
// bitmap blocks.
unsigned stored_stills(Sim &sim, int unit)
{
    unsigned n = 0;
    for (int block = 0; block < 64; block++)
        for (uint8_t b : sim.swr_value(unit, Bytes{EA_PROC1, 0x00, 0x80, static_cast<uint8_t>(block)}))
            for (; b; b &= static_cast<uint8_t>(b - 1))
                n++;
    return n;
}

// The progress item of a disk operation (restore 0x48, backup 0x49,
// format 0x4A), 0 for the cancels.
uint8_t disk_progress_item(uint8_t c2)
{
    switch (c2) {
    case 0x1A:
    case 0x2A: return 0x48;
    case 0x1C:
    case 0x2C: return 0x49;
    case 0x1E:
    case 0x2E: return 0x4A;
    default: return 0;
    }
}

// A disk operation on the attached disk of unit: false when no disk is
// attached there (the plain answer follows). A failure taught to it ends
// the operation with its code; otherwise it is accepted, the disk is busy,
// the progress goes half way and to the end, and the disk is left as the
// operation leaves it.
bool disk_operation(Sim &sim, int unit, uint8_t c2, uint8_t partition)
{
    FmemState &st = state_of(sim);
    int fail;
    {
        std::lock_guard<std::mutex> g(st.mu);
        DiskState &d = st.disk[unit - 1];
        if (!d.attached)
            return false;
        fail = d.fail;
        d.fail = 0;
    }
    bool format = c2 == 0x1E || c2 == 0x2E;
    uint8_t code = static_cast<uint8_t>(static_cast<int8_t>(fail));
    if (fail != 0) {
        // The format items carry their code first, the others after the
        // partition.
        fmem_send_setup_event(sim, unit, c2, format ? Bytes{code, 0x00} : Bytes{partition, code});
        return true;
    }
    fmem_send_setup_event(sim, unit, c2, Bytes{format ? uint8_t{0} : partition, 0x00});
    uint8_t progress = disk_progress_item(c2);
    if (progress == 0)
        return true;
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_BUSY}, Bytes{1});
    fmem_send_progress(sim, unit, progress, partition, 0x8000);
    if (format) {
        uint8_t count = c2 == 0x2E ? 15 : 5;
        for (uint8_t p = 1; p <= count; p++)
            store_partition(sim, unit, p, DiskPartition{"FMHDD" + std::to_string(p), "", 0, 0});
        sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_PARTITIONS}, Bytes{count});
    } else if (progress == 0x49 && partition >= 1 && partition <= 15) {
        Bytes key{EA_SETUP, FMEM_SETUP, DISK_FILE_NUM, partition, 0};
        unsigned files = stored_stills(sim, unit);
        if (c2 == 0x2C)
            files += be16(value_or_zeros(sim, unit, key, 2), 0);
        Bytes dir = sim.swr_value(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_DIRECTORY_NAME, partition, 1});
        if (dir.empty() || dir[0] == 0)
            sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_DIRECTORY_NAME, partition, 1}, name8("FMEM"));
        sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_DIRECTORY_INFO, partition}, Bytes{1});
        sim.swr_report(unit, key, be16_bytes(files > 0xFFFF ? 0xFFFF : files));
    }
    fmem_send_progress(sim, unit, progress, partition, 0);
    sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_BUSY}, Bytes{0});
    return true;
}

// The events of the set-up items: a disk operation ends with its event
// item (the partition, or 0 for the format rows, and result 0), auto
// extract starts with its clip name, a recorder transfer ends with its
// three numbers.
void setup_event(Sim &sim, const Bytes &m)
{
    uint8_t c2 = m[5];
    Bytes data(m.begin() + 6, m.end());
    Bytes report;
    if (c2 == 0x1E || c2 == 0x2E || ((c2 >= 0x1A && c2 <= 0x1D) || c2 == 0x2A || c2 == 0x2C)) {
        bool format = c2 == 0x1E || c2 == 0x2E;
        if (!format && data.empty())
            return;
        std::vector<int> plain;
        for (int unit : units_of(m[0]))
            if (!disk_operation(sim, unit, c2, format ? 0 : data[0]))
                plain.push_back(unit);
        for (int unit : plain)
            fmem_send_setup_event(sim, unit, c2, Bytes{format ? uint8_t{0} : data[0], 0x00});
        return;
    }
    switch (c2) {
    case 0x30:
        if (data.size() < 5)
            return;
        report = join(slice(data, 0, 5), Bytes{0x00});
        break;
    case 0x40:
    case 0x42:
        if (data.size() < 3)
            return;
        report = join(slice(data, 0, 3), Bytes{0x00});
        break;
    case 0x41:
    case 0x43:
        report = {0x00};
        break;
    default:
        return;
    }
    for (int unit : units_of(m[0]))
        fmem_send_setup_event(sim, unit, c2, report);
}

void setup_items(Sim &sim, const Bytes &m)
{
    if (m.size() < 6)
        return;
    uint8_t c2 = m[5];
    bool write = (m[4] & WRITE) != 0;
    if (c2 == 0x20)
        return field_invert(sim, m);
    if (c2 == 0x11) { // the disk's model name: one 0 byte before any is known
        if (write)
            return;
        for (int unit : units_of(m[0])) {
            Bytes name = sim.swr_value(unit, Bytes{EA_SETUP, FMEM_SETUP, 0x11});
            answer(sim, unit, Bytes{EA_SETUP, FMEM_SETUP, 0x11}, name.empty() ? Bytes{0x00} : name);
        }
        return;
    }
    if (write && ((c2 >= 0x1A && c2 <= 0x1E) || c2 == 0x2A || c2 == 0x2C || c2 == 0x2E || c2 == 0x30 ||
                  (c2 >= 0x40 && c2 <= 0x43)))
        return setup_event(sim, m);
    const FmemItem *it = find(kSetupItems, sizeof kSetupItems / sizeof kSetupItems[0], FMEM_SETUP, c2, false);
    if (it == nullptr)
        return;
    size_t alen = 3 + static_cast<size_t>(it->index);
    if (m.size() < 3 + alen)
        return;
    Bytes key(m.begin() + 3, m.begin() + 3 + static_cast<long>(alen));
    key[1] = FMEM_SETUP;
    Bytes data(m.begin() + 3 + static_cast<long>(alen), m.end());
    size_t width = static_cast<size_t>(it->width);
    for (int unit : units_of(m[0])) {
        if (write && data.size() >= width)
            sim.swr_report(unit, key, slice(data, 0, width));
        else if (!write)
            answer(sim, unit, key, value_or_zeros(sim, unit, key, width));
    }
}

} // namespace

// The frame-memory items are played below rather than kept as plain items:
// their names fold the write bit, which the plain store keeps for these
// regions.
void add_fmem_items(std::vector<SwrItem> *) {}

bool fmem_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 5)
        return false;
    if (m[3] == EA_PROC1 || m[3] == EA_PROC2)
        return frame_memory(sim, m);
    if (m[3] == EA_SETUP && (m[4] & 0x7F) == FMEM_SETUP) {
        setup_items(sim, m);
        return true;
    }
    return false;
}

bool fmem_attach_disk(Sim &sim, int unit, const std::string &model, const std::vector<DiskPartition> &partitions)
{
    if ((unit != 1 && unit != 2) || partitions.size() > 15)
        return false;
    FmemState &st = state_of(sim);
    {
        std::lock_guard<std::mutex> g(st.mu);
        st.disk[unit - 1] = DiskState{true, 0};
    }
    Bytes name;
    for (char c : model)
        name.push_back(static_cast<uint8_t>(c));
    bool ok = sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_STATUS}, Bytes{0x00});
    ok = sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_MODEL}, name) && ok;
    for (size_t i = 0; i < partitions.size(); i++)
        store_partition(sim, unit, static_cast<uint8_t>(i + 1), partitions[i]);
    ok = sim.swr_report(unit, Bytes{EA_SETUP, FMEM_SETUP, DISK_PARTITIONS}, Bytes{static_cast<uint8_t>(partitions.size())}) &&
         ok;
    return ok;
}

bool fmem_fail_next_disk_operation(Sim &sim, int unit, int code)
{
    if ((unit != 1 && unit != 2) || code >= 0 || code < -128)
        return false;
    FmemState &st = state_of(sim);
    std::lock_guard<std::mutex> g(st.mu);
    if (!st.disk[unit - 1].attached)
        return false;
    st.disk[unit - 1].fail = code;
    return true;
}

bool fmem_send_setup_event(Sim &sim, int unit, uint8_t cmd2, const Bytes &data)
{
    if (unit != 1 && unit != 2)
        return false;
    return sim.send_frame(PROC_LINK,
                          swr_message(static_cast<uint8_t>(unit), join(Bytes{EA_SETUP, FMEM_SETUP, cmd2}, data)));
}

bool fmem_send_progress(Sim &sim, int unit, uint8_t cmd2, uint16_t number, uint16_t progress)
{
    if (unit != 1 && unit != 2)
        return false;
    const Bytes msg = {EA_SETUP,
                       0x10,
                       cmd2,
                       static_cast<uint8_t>(number >> 8),
                       static_cast<uint8_t>(number),
                       static_cast<uint8_t>(progress >> 8),
                       static_cast<uint8_t>(progress)};
    return sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), msg));
}

bool fmem_report_folder_name(Sim &sim, int unit, uint8_t folder, const std::string &name)
{
    Bytes field(8, 0);
    for (size_t i = 0; i < name.size() && i < field.size(); i++)
        field[i] = static_cast<uint8_t>(name[i]);
    return sim.swr_report(unit, Bytes{EA_PROC1, 0x00, 0x91, folder}, field);
}

bool fmem_report_folder_status(Sim &sim, int unit, uint8_t block, const Bytes &bitmap)
{
    return sim.swr_report(unit, Bytes{EA_PROC1, 0x00, 0x90, block}, slice(bitmap, 0, 128));
}

bool fmem_send_notice(Sim &sim, int unit, uint8_t cmd1, uint8_t cmd2, const Bytes &data)
{
    if (unit != 1 && unit != 2)
        return false;
    return sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), join(Bytes{EA_PROC1, cmd1, cmd2}, data)));
}

} // namespace procsim
