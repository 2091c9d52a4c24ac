// The switcher's address map: 256-row tables indexed by the address bytes
// of a switcher message. Each table is built at compile time from a list of
// rows (key range, decoder, child table); the offsets are handed out in
// list order, each item getting its own bytes inside its parent's block.
// A new item is one more row in its table's list. The set-up region's rows
// and the frame memories' rows are kept in swr_addr_setup.inc,
// swr_addr_fmemsetup.inc and swr_addr_fmem.inc, included below.
#include "varnix/codecs/swr_dec.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/selfdiag.h"
#include "varnix/codecs/swr_mirror.h"

#include <array>
#include <cstddef>

namespace {

// A leaf decoder with the bytes its item takes (per element for an array).
struct ShapeDef {
    LeafDecoder dec;
    uint32_t size;
    bool array;
};
constexpr ShapeDef NONE{nullptr, 0, false};
[[maybe_unused]] constexpr ShapeDef SH_byte{ktr_dec_byte, 4, false};
[[maybe_unused]] constexpr ShapeDef SH_short{ktr_dec_short, 5, false};
[[maybe_unused]] constexpr ShapeDef SH_long{ktr_dec_long, 7, false};
[[maybe_unused]] constexpr ShapeDef SH_data3{ktr_dec_data3, 6, false};
[[maybe_unused]] constexpr ShapeDef SH_data4{ktr_dec_data4, 7, false};
[[maybe_unused]] constexpr ShapeDef SH_data6{ktr_dec_data6, 9, false};
[[maybe_unused]] constexpr ShapeDef SH_data8{ktr_dec_data8, 11, false};
[[maybe_unused]] constexpr ShapeDef SH_data9{ktr_dec_data9, 12, false};
[[maybe_unused]] constexpr ShapeDef SH_data10{ktr_dec_data10, 13, false};
[[maybe_unused]] constexpr ShapeDef SH_data12{ktr_dec_data12, 15, false};
[[maybe_unused]] constexpr ShapeDef SH_data32{ktr_dec_data32, 35, false};
[[maybe_unused]] constexpr ShapeDef SH_byte_with_numarg1{ktr_dec_byte_with_numarg1, 4, true};
[[maybe_unused]] constexpr ShapeDef SH_short_with_numarg1{ktr_dec_short_with_numarg1, 5, true};
[[maybe_unused]] constexpr ShapeDef SH_data3_with_numarg1{ktr_dec_data3_with_numarg1, 6, true};
[[maybe_unused]] constexpr ShapeDef SH_data4_with_numarg1{ktr_dec_data4_with_numarg1, 7, true};
[[maybe_unused]] constexpr ShapeDef SH_data7_with_numarg1{ktr_dec_data7_with_numarg1, 10, true};
[[maybe_unused]] constexpr ShapeDef SH_data8_with_numarg1{ktr_dec_data8_with_numarg1, 11, true};
[[maybe_unused]] constexpr ShapeDef SH_byte_vproc{ktr_dec_byte_vproc, 4, false};
[[maybe_unused]] constexpr ShapeDef SH_short_vproc{ktr_dec_short_vproc, 5, false};
// Feature decoders: the bytes of all their places (0 for those that keep
// nothing in the mirror).
constexpr ShapeDef SH_videoformat{ktr_dec_videoformat, 7, false};
constexpr ShapeDef SH_meconfig{ktr_dec_meconfig, 8 * 4, false};
constexpr ShapeDef SH_screenformat{ktr_dec_screenformat, 8 * 4, false};
constexpr ShapeDef SH_remoteassign{ktr_dec_remoteassign, 5 * 4, false};
constexpr ShapeDef SH_auxcontrol{ktr_dec_auxcontrol, 5 * 196, false};
constexpr ShapeDef SH_wipesoftedge{ktr_dec_wipesoftedgedefault, 8 * 5, false};
constexpr ShapeDef SH_xptassign{ktr_dec_xptassign, 128 * 9, false};
// The switcher's bus-link tables 0-7 (128 entries each): asked for in the
// form 0x31 and reported and written in the form 0xB2, both forms of one
// table in one place (setup_table below).
constexpr ShapeDef SH_buslinkslave{ktr_dec_buslinktableslaveinfo, KTR_BUSLINK_TABLES * 1152, false};
constexpr ShapeDef SH_buslinkinfo{ktr_dec_buslinktableinfo, 0, false};
constexpr ShapeDef SH_xptsourcename{ktr_dec_xptsource_name, 128 * 22, false};
constexpr ShapeDef SH_vqechassign{ktr_dec_vqechassign, 4 * 32, false};
constexpr ShapeDef SH_gpi_linkmasterevent{ktr_dec_gpi_linkmasterevent, 8 * 19, false};
constexpr ShapeDef SH_gpi_linkmasterdelay{ktr_dec_gpi_linkmasterdelay, 8 * 5, false};
constexpr ShapeDef SH_gpi_linkbusselect{ktr_dec_gpi_linkbusselect, 8 * 21, false};
constexpr ShapeDef SH_outreentry{ktr_dec_outassign_reentry, 0, false};
constexpr ShapeDef SH_outaux{ktr_dec_outassign_aux, 0, false};
constexpr ShapeDef SH_xptcolor{ktr_dec_xptsource_color, 0, false};
constexpr ShapeDef SH_errorstatus{ktr_dec_errorstatus, 0, false};
constexpr ShapeDef SH_autoload_exist{ktr_dec_autoload_exist, 0, false};
constexpr ShapeDef SH_autoload_start{ktr_dec_autoload_start, 0, false};
constexpr ShapeDef SH_functionlist{ktr_dec_functionlist, 35, false};
constexpr ShapeDef SH_hddprogress{ktr_dec_fmem_hddprogress, 0, false};
constexpr ShapeDef SH_aeprogress{ktr_dec_fmem_autoextractprogress, 0, false};
constexpr ShapeDef SH_hddevent{ktr_dec_fmem_hddevent, 0, false};
constexpr ShapeDef SH_aeevent{ktr_dec_fmem_autoextractevent, 0, false};
constexpr ShapeDef SH_vtrevent{ktr_dec_fmem_vtrevent, 0, false};
constexpr ShapeDef SH_selfdiag{ktr_dec_selfdiagnosis, 0, false};
constexpr ShapeDef SH_outselect{ktr_dec_fmem_outselect, 8 * 20, false};
constexpr ShapeDef SH_regstatus{ktr_dec_fmemregisterstatus, 2 * KTR_FMEM_BLOCKS * 19, false};
constexpr ShapeDef SH_filenamesense{ktr_dec_fmemfilenamesense, 0, false};
constexpr ShapeDef SH_fieldinvert{ktr_dec_fmem_fieldinvert, 0, false};
constexpr ShapeDef SH_ssstorerecall{ktr_dec_ssstorerecall, 16 * 4, false};
constexpr ShapeDef SH_currentreg{ktr_dec_ss_current_reg, 19, false};
constexpr ShapeDef SH_ptnno{ktr_dec_ss_pattern_no, 0, false};
constexpr ShapeDef SH_challoc{ktr_encdec_vqelchallocinfo, 11, false};
constexpr ShapeDef SH_extprockey{ktr_dec_vqelextprockey, 4, false};
constexpr ShapeDef SH_fmfeed{ktr_dec_vqelfmfeed, 5, false};
constexpr ShapeDef SH_ptnmodifier{ktr_dec_ptnmodifier, KTR_PTNMOD_ELEMENTS * 20, false};
constexpr ShapeDef SH_ss_empty{ktr_dec_ss_empty_sense, 0, false};
constexpr ShapeDef SH_ss_lock{ktr_dec_ss_lock_attrib, 0, false};
constexpr ShapeDef SH_ss_dissolve{ktr_dec_ss_dissolve_attrib, 0, false};
constexpr ShapeDef SH_ss_gpi{ktr_dec_ss_gpi_attrib, 0, false};
constexpr ShapeDef SH_ss_at{ktr_dec_ss_at_attrib, 0, false};
constexpr ShapeDef SH_ss_xpt{ktr_dec_ss_xpt_attrib, 0, false};
constexpr ShapeDef SH_ss_duration{ktr_dec_ss_duration_attrib, 0, false};
constexpr ShapeDef SH_ss_label{ktr_dec_ss_reg_label, 0, false};
constexpr ShapeDef SH_ss_clipevent{ktr_dec_ss_clip_event_attrib, 0, false};
constexpr ShapeDef SH_ss_autoplay{ktr_dec_ss_autoplay_attrib, 0, false};
constexpr ShapeDef SH_ss_loop{ktr_dec_ss_loop_attrib, 0, false};
constexpr ShapeDef SH_ss_name{ktr_dec_ss_name_attrib, 0, false};
constexpr ShapeDef SH_ss_starttc{ktr_dec_ss_start_tc_attrib, 0, false};
constexpr ShapeDef SH_ss_stoptc{ktr_dec_ss_stop_tc_attrib, 0, false};
constexpr ShapeDef SH_ss_regstatus{ktr_dec_ss_register_status, 0, false};
constexpr ShapeDef SH_ss_sublock{ktr_dec_ss_sub_lock_attrib, 0, false};
constexpr ShapeDef SH_ss_lockstatus{ktr_dec_ss_lock_status, 0, false};

struct RowSpec {
    uint8_t first;
    uint8_t last;
    ShapeDef sh;
    const KtrAddrRow *child;
    uint32_t child_extent;
    uint16_t elements = 0; // element count of an array item
    int64_t at = -1;       // a whole offset for the row, -1 to take the next free one
    uint32_t repeat = 0;   // distance between the keys of a range with a whole offset
    bool has_child = false;
};

constexpr RowSpec leaf(uint8_t k, ShapeDef d, uint16_t n = 0) { return {k, k, d, nullptr, 0, n, -1, 0, false}; }
constexpr RowSpec leaves(uint8_t a, uint8_t b, ShapeDef d) { return {a, b, d, nullptr, 0, 0, -1, 0, false}; }
constexpr RowSpec branch(uint8_t a, uint8_t b, const KtrAddrRow *c, uint32_t ext, ShapeDef d = NONE)
{
    return {a, b, d, c, ext, 0, -1, 0, c != nullptr};
}
constexpr RowSpec placed(uint8_t a, uint8_t b, const KtrAddrRow *c, uint32_t ext, ShapeDef d, int64_t at,
                         uint32_t repeat = 0)
{
    return {a, b, d, c, ext, 0, at, repeat, c != nullptr};
}

// Bytes an item of this shape takes in the unit.
constexpr uint32_t item_size(const ShapeDef &d, uint16_t elements) { return d.array ? d.size * elements : d.size; }

// The bytes of a row's own item as its table row keeps them.
constexpr uint16_t own_size(const RowSpec &r)
{
    uint32_t n = item_size(r.sh, r.elements);
    if (n > 0xFFFF)
        throw "an item larger than its row can tell";
    return static_cast<uint16_t>(n);
}

// A row's block: its own item, or its child's block (which begins with
// room for the parent's own item, see `start` of build).
constexpr uint32_t block_of(const RowSpec &r)
{
    uint32_t own = item_size(r.sh, r.elements);
    return r.has_child ? (r.child_extent > own ? r.child_extent : own) : own;
}

// start: the first free offset; a table below a row that has its own item
// starts behind that item, so the parent's item keeps its bytes.
template <size_t N> constexpr uint32_t extent_of(const std::array<RowSpec, N> &rows, uint32_t start = 0)
{
    uint32_t cur = start, end = 0;
    for (const RowSpec &r : rows) {
        uint32_t block = block_of(r);
        for (unsigned k = r.first; k <= r.last; k++) {
            if (r.at >= 0) {
                uint32_t o = static_cast<uint32_t>(r.at) + (k - r.first) * r.repeat + block;
                if (o > end)
                    end = o;
            } else {
                cur += block;
            }
        }
    }
    return cur > end ? cur : end;
}

template <size_t N>
constexpr KtrAddrTable build(const std::array<RowSpec, N> &rows, bool fold, uint32_t start = 0)
{
    KtrAddrTable t{};
    uint32_t cur = start;
    for (const RowSpec &r : rows) {
        uint32_t block = block_of(r);
        for (unsigned k = r.first; k <= r.last; k++) {
            uint32_t at = cur;
            if (r.at >= 0)
                at = static_cast<uint32_t>(r.at) + (k - r.first) * r.repeat;
            else
                cur += block;
            t[k] = KtrAddrRow{r.child, r.sh.dec, at, r.elements, own_size(r)};
        }
    }
    if (fold)
        for (unsigned k = 0; k < 128; k++)
            t[k + 128] = t[k];
    return t;
}

// Room for the largest own item of a parent that also has a child table.
constexpr uint32_t PARENT_ITEM = 5;

// The absolute mark of a 16-bit item's cmd2.
constexpr unsigned ABS_MARK = 0x08;
// Whether every key of rows is free of the absolute mark and its marked
// twin is no key of rows: the marked twins can name the same places.
template <size_t N> constexpr bool abs_forms_free(const std::array<RowSpec, N> &rows)
{
    for (const RowSpec &r : rows)
        for (unsigned k = r.first; k <= r.last; k++) {
            if (k & ABS_MARK)
                return false;
            for (const RowSpec &o : rows)
                if ((k | ABS_MARK) >= o.first && (k | ABS_MARK) <= o.last)
                    return false;
        }
    return true;
}
// A table whose keys are 16-bit items written with a relative value
// (cmd2) or an absolute one (cmd2 | 0x08): both forms name one place.
template <size_t N> constexpr KtrAddrTable build_abs(const std::array<RowSpec, N> &rows)
{
    KtrAddrTable t = build(rows, false);
    for (const RowSpec &r : rows)
        for (unsigned k = r.first; k <= r.last; k++)
            t[k | ABS_MARK] = t[k];
    return t;
}
// A row of like array items (elements each), keys a-b.
constexpr RowSpec array_leaves(uint8_t a, uint8_t b, ShapeDef d, uint16_t n) { return {a, b, d, nullptr, 0, n, -1, 0, false}; }

// ---- Deeper tables below the mix/effect banks ------------------------
// Their rows are the items that the menu-tree encoders address.
// Wipe switches and selections (cmd1 0x1B): the main wipe below 0x80, the
// sub wipe the same items with bit 7 set; the pattern numbers are 16-bit.
constexpr auto WipeRows = std::to_array<RowSpec>({
    leaf(0x00, SH_short),        // main pattern number
    leaves(0x03, 0x06, SH_byte), // rotation, direction, pattern mix, invert type
    leaves(0x10, 0x11, SH_byte), // modulation H, V
    leaves(0x15, 0x17, SH_byte), // position, auto centre, aspect
    leaves(0x19, 0x1C, SH_byte), // edge border, soft, split, fringe
    leaves(0x1F, 0x20, SH_byte), // spring, spiral
    leaves(0x22, 0x23, SH_byte), // multi
    leaf(0x26, SH_byte),         // pairing
    leaves(0x28, 0x2A, SH_byte), // modulation shapes
    leaves(0x31, 0x34, SH_byte), // multi adjust
    leaves(0x37, 0x38, SH_byte), // dust mix
    leaf(0x3B, SH_byte),         // pairing slit
    leaf(0x45, SH_byte),         // main/sub link
    leaf(0x49, SH_byte),         // edge fill
    leaf(0x80, SH_short),        // sub pattern number
    leaf(0x83, SH_byte),
    leaf(0x86, SH_byte),
    leaves(0x90, 0x91, SH_byte),
    leaves(0x95, 0x97, SH_byte),
    leaf(0x9C, SH_byte),
    leaves(0x9F, 0xA0, SH_byte),
    leaves(0xA2, 0xA3, SH_byte),
    leaf(0xA6, SH_byte),
    leaves(0xA8, 0xAA, SH_byte),
    leaves(0xB1, 0xB4, SH_byte),
    leaf(0xBB, SH_byte),
});
// Wipe adjustments (cmd1 0x23, absolute 0x2B): 16-bit values; the position
// pairs (H in the high half) are 32-bit. Dust and mix ratio have no sub twin.
constexpr auto WipeAnRows = std::to_array<RowSpec>({
    leaves(0x00, 0x07, SH_short),
    leaves(0x09, 0x10, SH_short),
    leaves(0x12, 0x14, SH_short),
    leaves(0x16, 0x1E, SH_short),
    leaf(0x21, SH_long), // position
    leaves(0x24, 0x26, SH_short),
    leaves(0x29, 0x2C, SH_short),
    leaf(0x2D, SH_long), // multi position
    leaves(0x36, 0x3D, SH_short),
    leaves(0x40, 0x41, SH_short),
    leaves(0x80, 0x84, SH_short),
    leaves(0x89, 0x90, SH_short),
    leaves(0x92, 0x94, SH_short),
    leaves(0x96, 0x98, SH_short),
    leaf(0x9E, SH_short),
    leaf(0xA1, SH_long),
    leaves(0xA9, 0xAC, SH_short),
    leaf(0xAD, SH_long),
    leaves(0xB6, 0xBD, SH_short),
});
// Effects-processor wipe (cmd1 0x1C): per block of the bank (0x00) and of
// keys 1-4 (0x10-0x40): the pattern number (16-bit), direction, direction
// mode, border, soft and the two position switches.
constexpr auto VqeWipeRows = std::to_array<RowSpec>({
    leaf(0x00, SH_short), leaves(0x01, 0x06, SH_byte),
    leaf(0x10, SH_short), leaves(0x11, 0x16, SH_byte),
    leaf(0x20, SH_short), leaves(0x21, 0x26, SH_byte),
    leaf(0x30, SH_short), leaves(0x31, 0x36, SH_byte),
    leaf(0x40, SH_short), leaves(0x41, 0x46, SH_byte),
});
// Edge colour and width, position centre (cmd1 0x26, absolute 0x2E).
constexpr auto VqeWipeAnRows = std::to_array<RowSpec>({
    leaves(0x00, 0x07, SH_short),
    leaves(0x10, 0x17, SH_short),
    leaves(0x20, 0x27, SH_short),
    leaves(0x30, 0x37, SH_short),
    leaves(0x40, 0x47, SH_short),
});
// The switches of one channel (cmd1 0x1D), by the fourth byte: borders,
// position, size, crop, crop after and during the transition.
constexpr auto VqeWipeChRows = std::to_array<RowSpec>({
    leaves(0x00, 0x04, SH_byte),
    leaf(0x0F, SH_byte),
    leaf(0x80, SH_byte),
});
// The values of one channel (cmd1 0x24, absolute 0x2C): border width and
// colour, soft, position, size, crop edges.
constexpr auto VqeWipeChAnRows = std::to_array<RowSpec>({
    leaves(0x00, 0x03, SH_short),
    leaves(0x05, 0x0C, SH_short),
});
// Key process items (cmd1 0x62 + 4 x key). A 16-bit item has two places:
// cmd2 as written with a relative value, and cmd2 | 0x08, the absolute
// value that the switcher reports and that reads address.
constexpr auto KeyType1Rows = std::to_array<RowSpec>({
    leaves(0x00, 0x03, SH_byte), // key fill, key source, mask source, sub mask source
    leaf(0x05, SH_byte),         // key type
    leaf(0x06, SH_byte),         // edge modify
    leaves(0x0A, 0x0B, SH_byte), // luminance and linear filters
    leaf(0x0E, SH_byte),         // 8H mode
    leaves(0x11, 0x14, SH_byte), // invert, main and sub mask, soft edge
    leaves(0x16, 0x1B, SH_byte), // mask invert, forced foreground, key positions
    leaves(0x28, 0x29, SH_byte), // colour vector filters
    leaves(0x2B, 0x2C, SH_byte), // colour vector key positions
    leaf(0x30, SH_byte),         // fine key
    leaf(0x36, SH_byte),         // separate edge
    leaves(0x3B, 0x3C, SH_byte), // blink, blink rate
    leaf(0x3E, SH_byte),         // edge fill
    leaves(0x80, 0x87, SH_short), leaves(0x88, 0x8F, SH_short), // clips, gains, densities, wipe size/soft
    leaves(0x90, 0x94, SH_short), leaves(0x98, 0x9C, SH_short), // gain, soft, edge width and position
    leaves(0xA0, 0xA7, SH_short), leaves(0xA8, 0xAF, SH_short), // box mask, sub mask
    leaves(0xB0, 0xB4, SH_short), leaves(0xB8, 0xBC, SH_short), // sub mask gain, key positions
    leaf(0xB7, SH_short), leaf(0xBF, SH_short),                 // blink duty
    leaves(0xC0, 0xC4, SH_short), leaves(0xC8, 0xCC, SH_short), // fine key
    leaves(0xE0, 0xE7, SH_short), leaves(0xE8, 0xEF, SH_short), // border sides, mask pattern, Y clip/gain
    leaves(0xF0, 0xF4, SH_short), leaves(0xF8, 0xFC, SH_short), // C clip/gain, density, key positions
});
// Zabton, delay, drop and the clean modes (cmd1 0x60 + 4 x key).
constexpr auto KeyType2Rows = std::to_array<RowSpec>({
    leaves(0x02, 0x07, SH_byte),
    leaves(0x80, 0x81, SH_short), leaf(0x87, SH_short),
    leaves(0x88, 0x89, SH_short), leaf(0x8F, SH_short),
});
// Chroma key (cmd1 0x50 + key): switches, the sample cursor (H, V and size
// in six bytes) and the 16-bit adjustments.
constexpr auto ChromaKeyRows = std::to_array<RowSpec>({
    leaves(0x00, 0x0F, SH_byte),
    leaf(0x80, SH_data6), leaf(0x88, SH_data6),
    leaves(0x81, 0x87, SH_short), leaves(0x89, 0x8F, SH_short),
    leaves(0x90, 0x94, SH_short), leaves(0x96, 0x97, SH_short),
    leaves(0x98, 0x9C, SH_short), leaves(0x9E, 0x9F, SH_short),
    leaves(0xA0, 0xA7, SH_short), leaves(0xA8, 0xAF, SH_short),
    leaves(0xB0, 0xB7, SH_short), leaves(0xB8, 0xBF, SH_short),
});
// Washes (cmd1 0x30-0x4D): the pattern families of the keys' masks, edge
// mattes, fill mattes, zabtons and transitions and of the banks' wipes.
constexpr auto WashRows = std::to_array<RowSpec>({
    leaf(0x00, SH_short),        // pattern number (four BCD digits)
    leaves(0x03, 0x04, SH_byte), // rotation, colour invert or direction
    leaf(0x06, SH_byte),         // invert type
    leaves(0x08, 0x0A, SH_byte), // colour mix
    leaves(0x0C, 0x0D, SH_byte), // pattern sources
    leaves(0x10, 0x11, SH_byte),
    leaves(0x15, 0x17, SH_byte), // position, auto centre, aspect
    leaf(0x1A, SH_byte),         // soft
    leaves(0x22, 0x23, SH_byte), // multi
    leaf(0x26, SH_byte),
    leaves(0x80, 0x85, SH_short), leaves(0x88, 0x8D, SH_short), // colours 1 and 2
    leaf(0x86, SH_long), leaf(0x8E, SH_long),                   // position, H in the high half
    leaf(0x91, SH_short), leaf(0x99, SH_short),                 // size
    leaf(0xA0, SH_short), leaf(0xA8, SH_short),                 // aspect
    leaf(0xA7, SH_short), leaf(0xAF, SH_short),                 // soft
    leaves(0xB1, 0xB5, SH_short), leaves(0xB9, 0xBD, SH_short), // speed, magnitude, angle, multi
    // The colour backgrounds' items: emboss density, modulation amplitude
    // and frequency (H, V), modulation speed (H, V), pairing width. Their
    // absolute forms (cmd2 | 0x08) name the same places (wash_table).
    leaf(0x92, SH_short),
    leaves(0xA1, 0xA4, SH_short),
    leaves(0xC2, 0xC3, SH_short),
    leaf(0xD6, SH_short),
});
// The side of a transition (index byte): 0 ON or common, 1 OFF, 2 the
// independent rate of the pattern limit. The decoder is the parent's (the
// type byte of cmd1 0x11, the rate of cmd1 0x18); each place has room for either.
constexpr ShapeDef SH_inherited{nullptr, 5, false};
constexpr auto Cmd2TransRows = std::to_array<RowSpec>({leaves(0x00, 0x02, SH_inherited)});
// Pattern limit of the wipe (0x04) and of the effects-processor wipe (0x20).
constexpr auto TransPatternLimitRows = std::to_array<RowSpec>({
    leaf(0x04, SH_inherited),
    leaf(0x20, SH_inherited),
});
// Super mix A/B gain, preset colour luminance, saturation, hue.
constexpr auto TransAnalogRows = std::to_array<RowSpec>({leaves(0x01, 0x05, SH_short)});
// Key transition items by key (1-4), and key priority and next key priority.
constexpr auto KeyTransDirectionRows = std::to_array<RowSpec>({leaves(0x01, 0x04, SH_byte)});
constexpr auto KeyTransKeyOnOffRows = std::to_array<RowSpec>({leaves(0x01, 0x04, SH_byte)});
constexpr auto Cmd3TransRows = std::to_array<RowSpec>({leaves(0x00, 0x01, SH_byte)});
constexpr KtrAddrTable KTRCMD2_KeyTransDirection_tbl = build(KeyTransDirectionRows, false);
constexpr KtrAddrTable KTRCMD2_KeyTransKeyOnOff_tbl = build(KeyTransKeyOnOffRows, false);
constexpr KtrAddrTable KTRCMD3_Trans_tbl = build(Cmd3TransRows, false);
constexpr auto KeyTransRows = std::to_array<RowSpec>({
    branch(0x00, 0x00, KTRCMD2_KeyTransDirection_tbl.data(), extent_of(KeyTransDirectionRows)),
    leaf(0x02, SH_byte), // pattern limit release
    branch(0x03, 0x03, KTRCMD3_Trans_tbl.data(), extent_of(Cmd3TransRows)),
    branch(0x04, 0x04, KTRCMD2_KeyTransKeyOnOff_tbl.data(), extent_of(KeyTransKeyOnOffRows)),
    leaf(0x09, SH_byte_with_numarg1, 4), // side flags of Bkgd A, Bkgd B, Util 2, Util 3
    leaf(0x0B, SH_byte), // preset colour mix fill
});
// Resizer of a key (cmd1 0x58 + key): by cmd2, then by the index byte.
constexpr auto ResizerPushbuttonRows = std::to_array<RowSpec>({
    leaf(0x00, SH_byte), leaves(0x04, 0x07, SH_byte), // resizer, combine (4 + key)
    leaves(0x15, 0x16, SH_byte), leaf(0x18, SH_byte),  // edge soft, crop, drop shadow
    leaf(0x57, SH_byte), leaf(0x5B, SH_byte),          // defocus, clean defocus
    leaves(0x68, 0x6A, SH_byte),                       // mosaic, relief, edge enhance
    leaves(0xC0, 0xC1, SH_byte),                       // border, border soft
    leaves(0xCC, 0xCD, SH_byte),                       // wide key border, outline
    leaf(0xD0, SH_byte), leaves(0xD2, 0xD3, SH_byte),  // mask, invert, rotation
});
constexpr auto ResizerStatusRows = std::to_array<RowSpec>({
    leaves(0x18, 0x1C, SH_byte), // field/frame modes, adaptive, interpolation, filter
    leaf(0x58, SH_byte),         // defocus mode
    leaf(0xC0, SH_byte),         // border mode
    leaf(0xE4, SH_byte),         // mask source
    leaf(0xFF, SH_byte),         // rotation
});
constexpr auto ResizerJoystickRows = std::to_array<RowSpec>({
    leaf(0x28, SH_long),                       // size
    leaf(0x50, SH_long), leaf(0x54, SH_long),  // location
    leaf(0x70, SH_long), leaf(0x74, SH_long),  // rotation
    leaf(0x88, SH_long), leaf(0x98, SH_long),  // aspect ratio, perspective
    leaf(0xC0, SH_long), leaf(0xC4, SH_long),  // aspect
});
constexpr auto ResizerAnalogRows = std::to_array<RowSpec>({
    leaf(0x05, SH_short),                        // edge soft
    leaves(0x08, 0x0B, SH_short),                // wide key border
    leaves(0x1A, 0x1D, SH_short),                // crop
    leaves(0x20, 0x24, SH_short),                // drop shadow
    leaves(0x34, 0x35, SH_short),
    leaf(0x6E, SH_short), leaf(0x70, SH_short),  // defocus
    leaves(0x9A, 0x9F, SH_short),                // mosaic, edge enhance
    leaf(0xA0, SH_short), leaf(0xA2, SH_short),  // border width
    leaves(0xA4, 0xAA, SH_short),                // border softs, density, beveled light edge
});
constexpr auto ResizerMatteRows = std::to_array<RowSpec>({
    leaves(0x00, 0x02, SH_short), // border flat colour
    leaves(0x40, 0x42, SH_short), leaves(0x44, 0x46, SH_short), // side colours
    leaves(0x48, 0x4A, SH_short), leaves(0x4C, 0x4E, SH_short),
    leaves(0x60, 0x62, SH_short), // wide key border colour
});
constexpr KtrAddrTable KTRCMD2_ResizerPushbutton_tbl = build(ResizerPushbuttonRows, false);
constexpr KtrAddrTable KTRCMD2_ResizerStatus_tbl = build(ResizerStatusRows, false);
constexpr KtrAddrTable KTRCMD2_ResizerJoystick_tbl = build(ResizerJoystickRows, false);
constexpr KtrAddrTable KTRCMD2_ResizerAnalog_tbl = build(ResizerAnalogRows, false);
constexpr KtrAddrTable KTRCMD2_ResizerMatte_tbl = build(ResizerMatteRows, false);
constexpr auto ResizerRows = std::to_array<RowSpec>({
    branch(0x18, 0x18, KTRCMD2_ResizerPushbutton_tbl.data(), extent_of(ResizerPushbuttonRows)),
    branch(0x28, 0x28, KTRCMD2_ResizerStatus_tbl.data(), extent_of(ResizerStatusRows)),
    branch(0x48, 0x48, KTRCMD2_ResizerJoystick_tbl.data(), extent_of(ResizerJoystickRows)),
    branch(0x68, 0x68, KTRCMD2_ResizerAnalog_tbl.data(), extent_of(ResizerAnalogRows)),
    branch(0x78, 0x78, KTRCMD2_ResizerMatte_tbl.data(), extent_of(ResizerMatteRows)),
});
// Clip transition type and direction; current, BKGD start and stop, start
// and stop timecodes.
constexpr auto ClipTransRows = std::to_array<RowSpec>({
    leaves(0x00, 0x01, SH_byte),
    leaves(0x90, 0x94, SH_short),
});

constexpr KtrAddrTable KTRCMD1_Wipe_tbl = build(WipeRows, false);
constexpr KtrAddrTable KTRCMD1_WipeAn_tbl = build(WipeAnRows, false);
constexpr KtrAddrTable KTRCMD1_VqeWipe_tbl = build(VqeWipeRows, false);
constexpr KtrAddrTable KTRCMD1_VqeWipeAn_tbl = build(VqeWipeAnRows, false);
constexpr KtrAddrTable KTRCMD1_VqeWipeCh_tbl = build(VqeWipeChRows, false);
constexpr KtrAddrTable KTRCMD1_VqeWipeChAn_tbl = build(VqeWipeChAnRows, false);
constexpr KtrAddrTable KTRCMD1_KeyType1_tbl = build(KeyType1Rows, false);
constexpr KtrAddrTable KTRCMD1_KeyType2_tbl = build(KeyType2Rows, false);
constexpr KtrAddrTable KTRCMD1_ChromaKey_tbl = build(ChromaKeyRows, false);
// The colour backgrounds' items that the switcher reports at their absolute
// address name the places of their relative forms.
constexpr KtrAddrTable wash_table()
{
    KtrAddrTable t = build(WashRows, false);
    for (unsigned k : {0x92u, 0xA1u, 0xA2u, 0xA3u, 0xA4u, 0xC2u, 0xC3u, 0xD6u})
        t[k | ABS_MARK] = t[k];
    return t;
}
constexpr KtrAddrTable KTRCMD1_Wash_tbl = wash_table();
// The sides start behind a spare place: an index that names no side ends
// the walk on an empty row (offset 0) with the parent's decoder, and must
// not land on the ON side's value.
constexpr KtrAddrTable KTRCMD2_Trans_tbl = build(Cmd2TransRows, false, PARENT_ITEM);
// The common transition (0x00), keys 1-4 (0x01-0x04), 0x05, fade to black (0x06).
constexpr auto TransRateRows = std::to_array<RowSpec>({
    branch(0x00, 0x06, KTRCMD2_Trans_tbl.data(), extent_of(Cmd2TransRows, PARENT_ITEM)),
});
constexpr KtrAddrTable KTRCMD1_TransRate_tbl = build(TransRateRows, false, PARENT_ITEM);
constexpr KtrAddrTable KTRCMD1_TransPatternLimit_tbl = build(TransPatternLimitRows, false, PARENT_ITEM);
constexpr KtrAddrTable KTRCMD1_TransAnalog_tbl = build(TransAnalogRows, false, PARENT_ITEM);
constexpr KtrAddrTable KTRCMD1_KeyTrans_tbl = build(KeyTransRows, false);
constexpr KtrAddrTable KTRCMD1_Resizer_tbl = build(ResizerRows, false);
constexpr KtrAddrTable KTRCMD1_ClipTrans_tbl = build(ClipTransRows, false);

// Third-byte tables: the channel or pattern-modifier number picks a block.
constexpr auto VqeWipeChByte3Rows = std::to_array<RowSpec>({
    branch(0x00, 0x03, KTRCMD1_VqeWipeCh_tbl.data(), extent_of(VqeWipeChRows)),
    branch(0x10, 0x13, KTRCMD1_VqeWipeCh_tbl.data(), extent_of(VqeWipeChRows)),
    branch(0x20, 0x23, KTRCMD1_VqeWipeCh_tbl.data(), extent_of(VqeWipeChRows)),
    branch(0x30, 0x33, KTRCMD1_VqeWipeCh_tbl.data(), extent_of(VqeWipeChRows)),
    branch(0x40, 0x43, KTRCMD1_VqeWipeCh_tbl.data(), extent_of(VqeWipeChRows)),
});
constexpr auto VqeWipeChAnByte3Rows = std::to_array<RowSpec>({
    branch(0x00, 0x03, KTRCMD1_VqeWipeChAn_tbl.data(), extent_of(VqeWipeChAnRows)),
    branch(0x10, 0x13, KTRCMD1_VqeWipeChAn_tbl.data(), extent_of(VqeWipeChAnRows)),
    branch(0x20, 0x23, KTRCMD1_VqeWipeChAn_tbl.data(), extent_of(VqeWipeChAnRows)),
    branch(0x30, 0x33, KTRCMD1_VqeWipeChAn_tbl.data(), extent_of(VqeWipeChAnRows)),
    branch(0x40, 0x43, KTRCMD1_VqeWipeChAn_tbl.data(), extent_of(VqeWipeChAnRows)),
});
constexpr KtrAddrTable KTRCMD1_VqeWipeCh_byte3_tbl = build(VqeWipeChByte3Rows, false);
constexpr KtrAddrTable KTRCMD1_VqeWipeChAn_byte3_tbl = build(VqeWipeChAnByte3Rows, false);
constexpr auto PtnModifierByte3Rows = std::to_array<RowSpec>({
    leaves(0x00, 0x03, SH_ptnmodifier),
    leaves(0x10, 0x13, SH_ptnmodifier),
    leaves(0x20, 0x23, SH_ptnmodifier),
    leaves(0x30, 0x33, SH_ptnmodifier),
    leaves(0x40, 0x43, SH_ptnmodifier),
});
constexpr KtrAddrTable KTRCMD1_PtnModifier_byte3_tbl = build(PtnModifierByte3Rows, false);

// ---- KtrME_tbl -------------------------------------------------------
#define KTR_CHILD(t, rows) t.data(), extent_of(rows)
#define KTR_CHILD_BEHIND(t, rows) t.data(), extent_of(rows, PARENT_ITEM)
constexpr auto MeRows = std::to_array<RowSpec>({
    leaves(0x00, 0x0F, SH_short),
    leaf(0x10, SH_byte),
    branch(0x11, 0x11, KTR_CHILD_BEHIND(KTRCMD1_TransRate_tbl, TransRateRows), SH_byte),
    leaf(0x15, SH_byte),
    branch(0x18, 0x18, KTR_CHILD_BEHIND(KTRCMD1_TransRate_tbl, TransRateRows), SH_short),
    branch(0x1A, 0x1A, KTR_CHILD(KTRCMD1_ClipTrans_tbl, ClipTransRows)),
    branch(0x1B, 0x1B, KTR_CHILD(KTRCMD1_Wipe_tbl, WipeRows)),
    branch(0x1C, 0x1C, KTR_CHILD(KTRCMD1_VqeWipe_tbl, VqeWipeRows)),
    branch(0x1D, 0x1D, KTR_CHILD(KTRCMD1_VqeWipeCh_byte3_tbl, VqeWipeChByte3Rows)),
    branch(0x1E, 0x1E, KTR_CHILD(KTRCMD1_KeyTrans_tbl, KeyTransRows)),
    branch(0x23, 0x23, KTR_CHILD(KTRCMD1_WipeAn_tbl, WipeAnRows)),
    branch(0x2B, 0x2B, KTR_CHILD(KTRCMD1_WipeAn_tbl, WipeAnRows)),
    branch(0x25, 0x25, KTR_CHILD_BEHIND(KTRCMD1_TransPatternLimit_tbl, TransPatternLimitRows), SH_short),
    branch(0x2D, 0x2D, KTR_CHILD_BEHIND(KTRCMD1_TransPatternLimit_tbl, TransPatternLimitRows), SH_short),
    branch(0x27, 0x27, KTR_CHILD_BEHIND(KTRCMD1_TransAnalog_tbl, TransAnalogRows), SH_short),
    branch(0x2F, 0x2F, KTR_CHILD_BEHIND(KTRCMD1_TransAnalog_tbl, TransAnalogRows), SH_short),
    branch(0x2C, 0x2C, KTR_CHILD(KTRCMD1_VqeWipeChAn_byte3_tbl, VqeWipeChAnByte3Rows)),
    branch(0x2E, 0x2E, KTR_CHILD(KTRCMD1_VqeWipeAn_tbl, VqeWipeAnRows)),
    branch(0x30, 0x35, KTR_CHILD(KTRCMD1_Wash_tbl, WashRows)),
    branch(0x37, 0x3D, KTR_CHILD(KTRCMD1_Wash_tbl, WashRows)),
    branch(0x3F, 0x45, KTR_CHILD(KTRCMD1_Wash_tbl, WashRows)),
    branch(0x48, 0x4D, KTR_CHILD(KTRCMD1_Wash_tbl, WashRows)),
    branch(0x50, 0x53, KTR_CHILD(KTRCMD1_ChromaKey_tbl, ChromaKeyRows)),
    branch(0x57, 0x57, KTR_CHILD(KTRCMD1_PtnModifier_byte3_tbl, PtnModifierByte3Rows)),
    branch(0x5F, 0x5F, KTR_CHILD(KTRCMD1_PtnModifier_byte3_tbl, PtnModifierByte3Rows)),
    branch(0x58, 0x5B, KTR_CHILD(KTRCMD1_Resizer_tbl, ResizerRows)),
    branch(0x60, 0x60, KTR_CHILD(KTRCMD1_KeyType2_tbl, KeyType2Rows)),
    branch(0x64, 0x64, KTR_CHILD(KTRCMD1_KeyType2_tbl, KeyType2Rows)),
    branch(0x68, 0x68, KTR_CHILD(KTRCMD1_KeyType2_tbl, KeyType2Rows)),
    branch(0x6C, 0x6C, KTR_CHILD(KTRCMD1_KeyType2_tbl, KeyType2Rows)),
    branch(0x62, 0x62, KTR_CHILD(KTRCMD1_KeyType1_tbl, KeyType1Rows)),
    branch(0x66, 0x66, KTR_CHILD(KTRCMD1_KeyType1_tbl, KeyType1Rows)),
    branch(0x6A, 0x6A, KTR_CHILD(KTRCMD1_KeyType1_tbl, KeyType1Rows)),
    branch(0x6E, 0x6E, KTR_CHILD(KTRCMD1_KeyType1_tbl, KeyType1Rows)),
});

// ---- KtrSetup_tbl ----------------------------------------------------
#include "varnix/codecs/swr_addr_setup.inc"
#include "varnix/codecs/swr_addr_fmemsetup.inc"
// The format converters (cmd1 0x1A): the FC format (six bytes), the per
// channel settings (channels 0-15 inputs, 16-19 outputs; the edge-crop and
// letterbox positions 16-bit), the signal format record (nine bytes) and the
// output assignment.
constexpr uint16_t FC_CHANNEL_ELEMENTS = 20;
constexpr auto FCSetupRows = std::to_array<RowSpec>({
    leaf(0x00, SH_data6),
    array_leaves(0x01, 0x07, SH_byte_with_numarg1, FC_CHANNEL_ELEMENTS),
    leaf(0x08, SH_short_with_numarg1, FC_CHANNEL_ELEMENTS),
    leaf(0x09, SH_byte_with_numarg1, FC_CHANNEL_ELEMENTS),
    leaf(0x0A, SH_short_with_numarg1, FC_CHANNEL_ELEMENTS),
    array_leaves(0x0B, 0x14, SH_byte_with_numarg1, FC_CHANNEL_ELEMENTS),
    leaf(0x16, SH_data9),
    leaf(0x17, SH_byte_with_numarg1, FC_CHANNEL_ELEMENTS),
    leaf(0x18, SH_byte), // default
});
constexpr KtrAddrTable KTRCMD1_SysSetup_tbl = build(SysSetupRows, false);
constexpr KtrAddrTable KTRCMD1_OpeSetup_tbl = ope_setup_table();
constexpr KtrAddrTable KTRCMD1_TransSetup_tbl = build(TransSetupRows, false);
constexpr KtrAddrTable KTRCMD1_VProcSetup_tbl = build(VProcSetupRows, false);
constexpr KtrAddrTable KTRCMD1_SafeTitle_tbl = build(SafeTitleRows, false);
constexpr KtrAddrTable KtrFMemSetup_tbl = build(FMemSetupRows, false);
constexpr KtrAddrTable KTRCMD1_GPI_InOut_tbl = build(GpiInOutRows, false);
constexpr KtrAddrTable KTRCMD1_FCSetup_tbl = build(FCSetupRows, false);
constexpr KtrAddrTable KTRCMD1_SelfDiagnosis_tbl = build(SelfDiagnosisRows, false);
constexpr KtrAddrTable KTRCMD1_VqeType_tbl = build(VqeTypeRows, false);
constexpr KtrAddrTable KTRCMD1_VqeSdiAssign_tbl = build(VqeSdiAssignRows, false);
constexpr KtrAddrTable KTRCMD1_VqeOverride_tbl = build(VqeOverrideRows, false);
constexpr KtrAddrTable KTRCMD1_XptConfigSetup_tbl = build(XptConfigSetupRows, false);
constexpr KtrAddrTable KTRCMD1_ThrDMode3DConfig_tbl = build(ThrDMode3DConfigRows, false);

// Keys 00-54 once; 80-D4 name the same items (copied below), B2-B9 and FE
// are items of their own. Rows whose decoders are feature decoders (remote
// and aux assignment, soft-edge default, crosspoint assignment and names,
// bus-link tables, channel assignment, output assignment, error status)
// come with those decoders.
// Key memory, mask/border process and crosspoint hold mode of M/E 0-3 (the
// element in cmd2), with room for eight; re-entry assignments 0-23.
constexpr uint32_t SETUP_ELEMENTS = 8;
constexpr uint32_t REENTRY_ELEMENTS = 24;
constexpr auto SetupRows = std::to_array<RowSpec>({
    leaf(0x00, SH_byte),
    branch(0x02, 0x02, KTR_CHILD(KTRCMD1_SafeTitle_tbl, SafeTitleRows)),
    branch(0x08, 0x08, KTR_CHILD(KtrFMemSetup_tbl, FMemSetupRows)),
    leaf(0x09, SH_byte),
    branch(0x10, 0x10, KTR_CHILD(KTRCMD1_SysSetup_tbl, SysSetupRows)),
    branch(0x11, 0x11, KTR_CHILD(KTRCMD1_TransSetup_tbl, TransSetupRows)),
    branch(0x12, 0x12, KTR_CHILD(KTRCMD1_OpeSetup_tbl, OpeSetupRows)),
    leaf(0x13, SH_byte_with_numarg1, SETUP_ELEMENTS),
    branch(0x17, 0x17, KTR_CHILD(KTRCMD1_GPI_InOut_tbl, GpiInOutRows)),
    leaf(0x18, SH_byte_with_numarg1, SETUP_ELEMENTS),
    branch(0x1A, 0x1A, KTR_CHILD(KTRCMD1_FCSetup_tbl, FCSetupRows)),
    branch(0x1B, 0x1B, KTR_CHILD(KTRCMD1_SelfDiagnosis_tbl, SelfDiagnosisRows)),
    branch(0x20, 0x20, KTR_CHILD(KTRCMD1_VProcSetup_tbl, VProcSetupRows)),
    leaf(0x38, SH_byte_with_numarg1, SETUP_ELEMENTS),
    branch(0x3D, 0x3D, KTR_CHILD(KTRCMD1_XptConfigSetup_tbl, XptConfigSetupRows)),
    leaf(0x3E, SH_byte_with_numarg1, REENTRY_ELEMENTS),
    branch(0x3F, 0x3F, KTR_CHILD(KTRCMD1_ThrDMode3DConfig_tbl, ThrDMode3DConfigRows)),
    branch(0x50, 0x50, KTR_CHILD(KTRCMD1_VqeType_tbl, VqeTypeRows)),
    branch(0x51, 0x51, KTR_CHILD(KTRCMD1_VqeSdiAssign_tbl, VqeSdiAssignRows)),
    branch(0x52, 0x52, KTR_CHILD(KTRCMD1_VqeOverride_tbl, VqeOverrideRows)),
    leaf(0x54, SH_byte),
    leaf(0x0A, SH_remoteassign),
    leaf(0x0B, SH_auxcontrol),
    leaf(0x24, SH_wipesoftedge),
    leaf(0x30, SH_xptassign),
    leaf(0x31, SH_buslinkslave),
    leaf(0x35, SH_xptsourcename),
    leaf(0x53, SH_vqechassign),
    leaf(0xB2, SH_buslinkinfo),
    leaf(0xB3, SH_outreentry),
    leaf(0xB4, SH_outaux),
    leaf(0xB9, SH_xptcolor),
    leaf(0xFE, SH_errorstatus),
});
// B2, B3, B4 and B9 are items of their own among the repeated keys.
constexpr KtrAddrTable setup_table()
{
    KtrAddrTable t = build(SetupRows, false);
    const KtrAddrRow own[4] = {t[0xB2], t[0xB3], t[0xB4], t[0xB9]};
    for (unsigned k = 0x00; k <= 0x54; k++)
        t[k + 0x80] = t[k];
    t[0xB2] = own[0];
    t[0xB2].offset = t[0x31].offset;
    t[0xB3] = own[1];
    t[0xB4] = own[2];
    t[0xB9] = own[3];
    return t;
}

// ---- Frame memories, colour correctors, video processor, link --------
#include "varnix/codecs/swr_addr_fmem.inc"

// The colour correctors (regions 22, 23): one leaf table per cmd1. The
// switches (cmd1 0x00-0x17) are bytes; the analog values (0x21-0x37, the
// mask values 0x51/0x52 and box edges 0x53/0x54) 16-bit items whose
// absolute forms (cmd2 | 0x08) name the same places; the mask switches
// (0x41/0x42) bytes beside the 16-bit pattern number.
constexpr auto CcrOnUnityRows = std::to_array<RowSpec>({leaves(0x00, 0x01, SH_byte)}); // on, unity
constexpr auto CcrMaskSwitchRows = std::to_array<RowSpec>({
    leaves(0x00, 0x01, SH_byte), // on, unity
    leaves(0x10, 0x12, SH_byte), // mask source, mask invert, mask
});
constexpr auto CcrLumProcRows = std::to_array<RowSpec>({
    leaves(0x00, 0x01, SH_byte),
    leaves(0x10, 0x11, SH_byte), // mask source, mask invert
    leaf(0x20, SH_byte),         // mode
});
constexpr auto CcrSpotRows = std::to_array<RowSpec>({
    leaves(0x00, 0x01, SH_byte),
    leaves(0x10, 0x12, SH_byte),
    leaves(0x31, 0x32, SH_byte), // sample mark and auto start, window
});
constexpr auto CcrAnProcRows = std::to_array<RowSpec>({leaves(0x00, 0x04, SH_short)}); // gains, hue, black
constexpr auto CcrAnPrimRows = std::to_array<RowSpec>({
    leaves(0x00, 0x03, SH_short), leaves(0x10, 0x13, SH_short), // black, white (all, R, G, B)
    leaves(0x20, 0x23, SH_short), leaves(0x30, 0x33, SH_short), // gamma, knee
});
constexpr auto CcrAn2ndRows = std::to_array<RowSpec>({
    leaves(0x00, 0x02, SH_short), leaves(0x10, 0x12, SH_short), leaves(0x20, 0x22, SH_short), // blue, cyan, green
    leaves(0x30, 0x32, SH_short), leaves(0x40, 0x42, SH_short), leaves(0x50, 0x52, SH_short), // yellow, red, magenta
});
constexpr auto CcrAnRGBClipRows = std::to_array<RowSpec>({leaves(0x00, 0x03, SH_short), leaves(0x10, 0x13, SH_short)});
constexpr auto CcrAnLumProcRows = std::to_array<RowSpec>({
    leaves(0x00, 0x01, SH_short), leaves(0x10, 0x11, SH_short), // bound levels and softs
    leaves(0x20, 0x21, SH_short), leaves(0x30, 0x31, SH_short),
    leaves(0x40, 0x42, SH_short), leaves(0x50, 0x52, SH_short), leaves(0x60, 0x62, SH_short), // tint
    leaves(0x70, 0x72, SH_short), leaves(0x80, 0x82, SH_short), leaves(0x90, 0x92, SH_short), // colour
    leaves(0xA0, 0xA3, SH_short), // Y modify
});
constexpr auto CcrAnSpotRows = std::to_array<RowSpec>({
    leaves(0x00, 0x02, SH_short), // spot colour
    leaves(0x10, 0x13, SH_short), // key adjust
    leaves(0x20, 0x22, SH_short), // window
    leaves(0x30, 0x32, SH_short), // sample position and size
});
constexpr auto CcrAnYUVClipRows = std::to_array<RowSpec>({
    leaf(0x00, SH_short), leaf(0x10, SH_short), leaf(0x20, SH_short),
    leaf(0x30, SH_short), leaf(0x40, SH_short), leaf(0x50, SH_short),
});
constexpr auto CcrAnBoxRows = std::to_array<RowSpec>({leaves(0x00, 0x04, SH_short)}); // top, bottom, left, right, soft
constexpr auto CcrPatternRows = std::to_array<RowSpec>({
    leaf(0x00, SH_short),        // pattern number (four BCD digits)
    leaf(0x03, SH_byte),         // aspect
    leaf(0x06, SH_byte),         // rotation
    leaf(0x15, SH_byte),         // position
    leaf(0x17, SH_byte),         // invert type
    leaves(0x22, 0x23, SH_byte), // multi
    leaf(0xFF, SH_byte),         // source (box or pattern)
});
constexpr auto CcrAnPatternRows = std::to_array<RowSpec>({
    leaf(0x86, SH_long), // position, H in the high half
    leaf(0xA0, SH_short), leaf(0xA7, SH_short), leaf(0xB1, SH_short), leaf(0xB3, SH_short),
    leaves(0xB4, 0xB5, SH_short), leaf(0xF0, SH_short),
});
static_assert(abs_forms_free(CcrAnProcRows) && abs_forms_free(CcrAnPrimRows) && abs_forms_free(CcrAn2ndRows) &&
              abs_forms_free(CcrAnRGBClipRows) && abs_forms_free(CcrAnLumProcRows) && abs_forms_free(CcrAnSpotRows) &&
              abs_forms_free(CcrAnYUVClipRows) && abs_forms_free(CcrAnBoxRows) && abs_forms_free(CcrAnPatternRows));
constexpr KtrAddrTable KtrCCRCcr_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCRInputProc_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCRPrimCcr_tbl = build(CcrMaskSwitchRows, false);
constexpr KtrAddrTable KtrCCR2ndCcr_tbl = build(CcrMaskSwitchRows, false);
constexpr KtrAddrTable KtrCCRRGBClip_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCRLumProc_tbl = build(CcrLumProcRows, false);
constexpr KtrAddrTable KtrCCROutProc_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCROuterOutProc_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCRSpotCcr_tbl = build(CcrSpotRows, false);
constexpr KtrAddrTable KtrCCRYUVClip_tbl = build(CcrOnUnityRows, false);
constexpr KtrAddrTable KtrCCRAnInputProc_tbl = build_abs(CcrAnProcRows);
constexpr KtrAddrTable KtrCCRAnPrimCcr_tbl = build_abs(CcrAnPrimRows);
constexpr KtrAddrTable KtrCCRAn2ndCcr_tbl = build_abs(CcrAn2ndRows);
constexpr KtrAddrTable KtrCCRAnRGBClip_tbl = build_abs(CcrAnRGBClipRows);
constexpr KtrAddrTable KtrCCRAnLumProc_tbl = build_abs(CcrAnLumProcRows);
constexpr KtrAddrTable KtrCCRAnOutProc_tbl = build_abs(CcrAnProcRows);
constexpr KtrAddrTable KtrCCRAnOuterProc_tbl = build_abs(CcrAnProcRows);
constexpr KtrAddrTable KtrCCRAnSpotCcr_tbl = build_abs(CcrAnSpotRows);
constexpr KtrAddrTable KtrCCRAnYUVClip_tbl = build_abs(CcrAnYUVClipRows);
constexpr KtrAddrTable KtrCCRAnBox1_tbl = build_abs(CcrAnBoxRows);
constexpr KtrAddrTable KtrCCRAnBox2_tbl = build_abs(CcrAnBoxRows);
constexpr KtrAddrTable KtrCCRPattern1_tbl = build(CcrPatternRows, false);
constexpr KtrAddrTable KtrCCRPattern2_tbl = build(CcrPatternRows, false);
constexpr KtrAddrTable KtrCCRAnPattern1_tbl = build_abs(CcrAnPatternRows);
constexpr KtrAddrTable KtrCCRAnPattern2_tbl = build_abs(CcrAnPatternRows);
constexpr auto CcrRows = std::to_array<RowSpec>({
    branch(0x00, 0x00, KTR_CHILD(KtrCCRCcr_tbl, CcrOnUnityRows)),
    branch(0x01, 0x01, KTR_CHILD(KtrCCRInputProc_tbl, CcrOnUnityRows)),
    branch(0x10, 0x10, KTR_CHILD(KtrCCRPrimCcr_tbl, CcrMaskSwitchRows)),
    branch(0x11, 0x11, KTR_CHILD(KtrCCR2ndCcr_tbl, CcrMaskSwitchRows)),
    branch(0x12, 0x12, KTR_CHILD(KtrCCRRGBClip_tbl, CcrOnUnityRows)),
    branch(0x13, 0x13, KTR_CHILD(KtrCCRLumProc_tbl, CcrLumProcRows)),
    branch(0x14, 0x14, KTR_CHILD(KtrCCROutProc_tbl, CcrOnUnityRows)),
    branch(0x15, 0x15, KTR_CHILD(KtrCCROuterOutProc_tbl, CcrOnUnityRows)),
    branch(0x16, 0x16, KTR_CHILD(KtrCCRSpotCcr_tbl, CcrSpotRows)),
    branch(0x17, 0x17, KTR_CHILD(KtrCCRYUVClip_tbl, CcrOnUnityRows)),
    branch(0x21, 0x21, KTR_CHILD(KtrCCRAnInputProc_tbl, CcrAnProcRows)),
    branch(0x30, 0x30, KTR_CHILD(KtrCCRAnPrimCcr_tbl, CcrAnPrimRows)),
    branch(0x31, 0x31, KTR_CHILD(KtrCCRAn2ndCcr_tbl, CcrAn2ndRows)),
    branch(0x32, 0x32, KTR_CHILD(KtrCCRAnRGBClip_tbl, CcrAnRGBClipRows)),
    branch(0x33, 0x33, KTR_CHILD(KtrCCRAnLumProc_tbl, CcrAnLumProcRows)),
    branch(0x34, 0x34, KTR_CHILD(KtrCCRAnOutProc_tbl, CcrAnProcRows)),
    branch(0x35, 0x35, KTR_CHILD(KtrCCRAnOuterProc_tbl, CcrAnProcRows)),
    branch(0x36, 0x36, KTR_CHILD(KtrCCRAnSpotCcr_tbl, CcrAnSpotRows)),
    branch(0x37, 0x37, KTR_CHILD(KtrCCRAnYUVClip_tbl, CcrAnYUVClipRows)),
    branch(0x41, 0x41, KTR_CHILD(KtrCCRPattern1_tbl, CcrPatternRows)),
    branch(0x42, 0x42, KTR_CHILD(KtrCCRPattern2_tbl, CcrPatternRows)),
    branch(0x51, 0x51, KTR_CHILD(KtrCCRAnPattern1_tbl, CcrAnPatternRows)),
    branch(0x52, 0x52, KTR_CHILD(KtrCCRAnPattern2_tbl, CcrAnPatternRows)),
    branch(0x53, 0x53, KTR_CHILD(KtrCCRAnBox1_tbl, CcrAnBoxRows)),
    branch(0x54, 0x54, KTR_CHILD(KtrCCRAnBox2_tbl, CcrAnBoxRows)),
});

// The video processor: one 38-byte record per bus (64 per bank, 11
// banks); each row names its item's place inside the record.
constexpr auto VideoProcRows = std::to_array<RowSpec>({
    placed(0x00, 0x00, nullptr, 0, SH_byte_vproc, 0),
    placed(0x20, 0x24, nullptr, 0, SH_short_vproc, 4, 5),
    placed(0x28, 0x2C, nullptr, 0, SH_short_vproc, 4, 5),
});

// The link to the effects processors (32 bytes); the channel allocation,
// external-key and feed decoders come with the feature decoders.
constexpr auto VqeLinkRows = std::to_array<RowSpec>({
    leaf(0x22, SH_data4),
    placed(0x23, 0x23, nullptr, 0, SH_short, 7),
    placed(0xA3, 0xA3, nullptr, 0, SH_short, 7),
    placed(0x20, 0x20, nullptr, 0, SH_challoc, 12),
    placed(0xA0, 0xA0, nullptr, 0, SH_challoc, 12),
    placed(0x28, 0x28, nullptr, 0, SH_extprockey, 23),
    placed(0xA8, 0xA8, nullptr, 0, SH_extprockey, 23),
    placed(0x29, 0x29, nullptr, 0, SH_fmfeed, 27),
    placed(0xA9, 0xA9, nullptr, 0, SH_fmfeed, 27),
});

// Snapshots and key frames: whole offsets. Key-frame regions 01-10 are
// 4,704 bytes apart; each holds its path types, crosspoints and analog
// values. The store/recall and attribute decoders come with the snapshot
// decoders.
constexpr uint32_t KF_REGION = 4704;
// The key-frame record of a parameter group keeps its crosspoint byte at
// +4 and its path-type byte (hue and curve) at +8.
constexpr ShapeDef SH_kfpathtype{ktr_dec_kfpathtype, 12, false};
constexpr ShapeDef SH_kfpathxpt{ktr_dec_kfpathXpt, 8, false};
// Path types (cmd1 0x41) by parameter group: every group of a region but
// the second video of the effects processor.
constexpr auto KfPathTypeSubRows = std::to_array<RowSpec>({
    leaves(18, 21, SH_kfpathtype),   // key processes
    leaf(26, SH_kfpathtype),         // transition
    leaves(28, 31, SH_kfpathtype),   // key transitions
    leaves(36, 37, SH_kfpathtype),   // wipe, effects-processor wipe
    leaves(46, 107, SH_kfpathtype),  // aux 1-48, monitors 1-8, FM processes, CCRs, colour backgrounds
    leaves(110, 117, SH_kfpathtype), // FM still stores
    leaves(130, 132, SH_kfpathtype), // Bkgd A, Bkgd B, Util 2
    leaves(136, 145, SH_kfpathtype), // Util 3, key fills and sources, Util 1
    leaves(180, 181, SH_kfpathtype), // FM sources
    leaves(201, 204, SH_kfpathtype), // keys (all)
    leaves(209, 210, SH_kfpathtype), // Bkgd/Util, wipes (all)
    leaves(212, 219, SH_kfpathtype), // user groups (all)
    leaf(255, SH_kfpathtype),        // the whole region
});
// Crosspoints (cmd1 0x43) by parameter group.
constexpr auto KfXptSubRows = std::to_array<RowSpec>({
    leaves(46, 101, SH_kfpathxpt),  // aux 1-48, monitors 1-8
    leaves(104, 105, SH_kfpathxpt), // CCRs
    leaves(130, 132, SH_kfpathxpt), // Bkgd A, Bkgd B, Util 2
    leaves(135, 145, SH_kfpathxpt), // second video, Util 3, key fills and sources, Util 1
    leaves(180, 181, SH_kfpathxpt), // FM sources
    leaves(201, 204, SH_kfpathxpt), // keys (all)
    leaf(209, SH_kfpathxpt),        // Bkgd/Util (all)
    leaves(212, 214, SH_kfpathxpt), // aux, FM, CCR (all)
    leaves(217, 218, SH_kfpathxpt), // monitors, FM sources (all)
    leaf(255, SH_kfpathxpt),        // the whole region
});
// Spline parameters (cmd1 0x61, absolute 0x69): Tens, Bias, Cont of the
// groups whose curves may be splines.
constexpr auto KfAnAidRows = std::to_array<RowSpec>({leaves(0x01, 0x03, SH_short)});
constexpr KtrAddrTable KtrKF_PathTypeSub_tbl = build(KfPathTypeSubRows, false);
constexpr KtrAddrTable KtrKF_XptSub_tbl = build(KfXptSubRows, false);
constexpr KtrAddrTable KtrKF_Sub_an_aid_tbl = build(KfAnAidRows, false);
#define KF_SPLINE(a, b) branch(a, b, KtrKF_Sub_an_aid_tbl.data(), extent_of(KfAnAidRows))
constexpr auto KfAnSubRows = std::to_array<RowSpec>({
    KF_SPLINE(18, 21),   // key processes
    KF_SPLINE(36, 37),   // wipe, effects-processor wipe
    KF_SPLINE(102, 107), // FM processes, CCRs, colour backgrounds
    KF_SPLINE(110, 117), // FM still stores
    KF_SPLINE(201, 204), // keys (all)
    KF_SPLINE(210, 210), // wipes (all)
    KF_SPLINE(213, 216), // FM, CCR, colour background, FM still store (all)
    KF_SPLINE(219, 219), // FM processes (all)
    KF_SPLINE(255, 255), // the whole region
});
#undef KF_SPLINE
constexpr KtrAddrTable KtrKF_Sub_analog_tbl = build(KfAnSubRows, false);
constexpr auto KfPathMainRows = std::to_array<RowSpec>({
    placed(0x01, 0x10, KtrKF_PathTypeSub_tbl.data(), 0, NONE, KTR_KF_BASE, KF_REGION)});
constexpr auto KfXptMainRows = std::to_array<RowSpec>({
    placed(0x01, 0x10, KtrKF_XptSub_tbl.data(), 0, NONE, KTR_KF_BASE + 1600, KF_REGION)});
constexpr auto KfAnalogRows = std::to_array<RowSpec>({
    placed(0x01, 0x10, KtrKF_Sub_analog_tbl.data(), 0, NONE, KTR_KF_BASE + 3200, KF_REGION)});
constexpr KtrAddrTable KtrKF_PathTypeMain_tbl = build(KfPathMainRows, false);
constexpr KtrAddrTable KtrKF_XptMain_tbl = build(KfXptMainRows, false);
constexpr KtrAddrTable KtrKF_analog_tbl = build(KfAnalogRows, false);
constexpr auto KeyShareRows = std::to_array<RowSpec>({leaf(0x00, SH_byte)});
constexpr KtrAddrTable KtrSnapShot_KeyShare_tbl = build(KeyShareRows, false);
// The attribute table: the current-register item has its place in the
// room behind the key-frame regions; the other attributes go to the
// snapshot stores.
constexpr uint32_t KTR_SS_CURRENT_REG = KTR_KF_END;
constexpr auto SnapShotAttribRows = std::to_array<RowSpec>({
    placed(0x00, 0x00, nullptr, 0, SH_ss_empty, 0),
    placed(0x01, 0x01, nullptr, 0, SH_ss_lock, 0),
    placed(0x02, 0x02, nullptr, 0, SH_ss_dissolve, 0),
    placed(0x03, 0x03, nullptr, 0, SH_ss_gpi, 0),
    placed(0x04, 0x04, nullptr, 0, SH_ss_at, 0),
    placed(0x06, 0x06, nullptr, 0, SH_ss_xpt, 0),
    placed(0x08, 0x08, nullptr, 0, SH_ss_duration, 0),
    placed(0x0D, 0x0D, nullptr, 0, SH_ss_label, 0),
    placed(0x0E, 0x0E, nullptr, 0, SH_currentreg, KTR_SS_CURRENT_REG),
    placed(0x10, 0x10, nullptr, 0, SH_ss_clipevent, 0),
    placed(0x11, 0x11, nullptr, 0, SH_ss_autoplay, 0),
    placed(0x12, 0x12, nullptr, 0, SH_ss_loop, 0),
    placed(0x13, 0x13, nullptr, 0, SH_ss_name, 0),
    placed(0x14, 0x14, nullptr, 0, SH_ss_starttc, 0),
    placed(0x15, 0x15, nullptr, 0, SH_ss_stoptc, 0),
    placed(0x80, 0x80, nullptr, 0, SH_ss_regstatus, 0),
    placed(0x86, 0x87, nullptr, 0, SH_ss_sublock, 0),
    placed(0x88, 0x88, nullptr, 0, SH_ss_lockstatus, 0),
});
constexpr KtrAddrTable KtrSnapShot_attrib_tbl = build(SnapShotAttribRows, false);
constexpr auto SnapShotPtnoRows = std::to_array<RowSpec>({placed(0x00, 0x00, nullptr, 0, SH_ptnno, 0)});
constexpr KtrAddrTable KtrSnapShot_ptno_tbl = build(SnapShotPtnoRows, false);
static_assert(KTR_SS_CURRENT_REG + 19 <= KTR_VQELINK_BASE);
constexpr auto SnapShotRows = std::to_array<RowSpec>({
    placed(0x00, 0x00, nullptr, 0, SH_ssstorerecall, KTR_SSSTORE_BASE),
    placed(0x10, 0x10, nullptr, 0, SH_ssstorerecall, KTR_SSSTORE_BASE + 64),
    placed(0x08, 0x08, KtrSnapShot_attrib_tbl.data(), 0, NONE, 0),
    placed(0x53, 0x53, KtrSnapShot_attrib_tbl.data(), 0, NONE, 0),
    placed(0x55, 0x56, KtrSnapShot_ptno_tbl.data(), 0, NONE, 0),
    placed(0x09, 0x09, KtrSnapShot_KeyShare_tbl.data(), 0, NONE, KTR_SSSTORE_BASE + 140),
    placed(0x41, 0x41, KtrKF_PathTypeMain_tbl.data(), 0, NONE, 0),
    placed(0x43, 0x43, KtrKF_XptMain_tbl.data(), 0, NONE, 0),
    placed(0x61, 0x61, KtrKF_analog_tbl.data(), 0, NONE, 0),
    placed(0x69, 0x69, KtrKF_analog_tbl.data(), 0, NONE, 0),
});

constexpr auto EaRows = std::to_array<RowSpec>({
    placed(0x00, 0x07, nullptr, 0, NONE, KTR_ME_BASE, KTR_ME_EXTENT), // children set below
    placed(20, 21, nullptr, 0, NONE, KTR_FMEM1_BASE, KTR_FMEM2_BASE - KTR_FMEM1_BASE),
    placed(22, 23, nullptr, 0, NONE, KTR_CCR1_BASE, KTR_CCR2_BASE - KTR_CCR1_BASE),
    placed(30, 30, nullptr, 0, NONE, KTR_VPROC_BASE),
    placed(32, 32, nullptr, 0, NONE, KTR_SETUP_BASE),
    placed(33, 33, nullptr, 0, NONE, 0),
    placed(40, 40, nullptr, 0, NONE, KTR_VQELINK_BASE),
});

// Every region's items stay inside its extent.
static_assert(extent_of(MeRows) <= KTR_ME_EXTENT);
static_assert(extent_of(SetupRows) <= KTR_VPROC_BASE - KTR_SETUP_BASE);
static_assert(extent_of(FMemRows) <= KTR_FMEM_EXTENT);
static_assert(extent_of(CcrRows) <= KTR_CCR_EXTENT);
static_assert(extent_of(VqeLinkRows) <= KTR_VQELINK_EXTENT);
static_assert(extent_of(VideoProcRows) <= 38);
static_assert(extent_of(KfAnSubRows) <= 1504 && extent_of(KfXptSubRows) <= 1600 &&
              extent_of(KfPathTypeSubRows) <= 1600);

} // namespace

constexpr KtrAddrTable KtrME_tbl = build(MeRows, true);
constexpr KtrAddrTable KtrSetup_tbl = setup_table();
constexpr KtrAddrTable KtrFMem_tbl = build(FMemRows, true);
constexpr KtrAddrTable KtrCCR_tbl = build(CcrRows, true);
constexpr KtrAddrTable KtrVideoProc_tbl = build(VideoProcRows, true);
constexpr KtrAddrTable KtrSnapShot_tbl = build(SnapShotRows, true);
constexpr KtrAddrTable KtrVqeLink_tbl = build(VqeLinkRows, false);

namespace {
constexpr KtrAddrTable root_table()
{
    KtrAddrTable t = build(EaRows, false);
    for (unsigned r = 0; r <= 7; r++)
        t[r].child = KtrME_tbl.data();
    t[20].child = t[21].child = KtrFMem_tbl.data();
    t[22].child = t[23].child = KtrCCR_tbl.data();
    t[30].child = KtrVideoProc_tbl.data();
    t[32].child = KtrSetup_tbl.data();
    t[33].child = KtrSnapShot_tbl.data();
    t[40].child = KtrVqeLink_tbl.data();
    return t;
}
} // namespace

constexpr KtrAddrTable KtrEA_tbl = root_table();
