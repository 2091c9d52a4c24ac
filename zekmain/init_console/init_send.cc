// Initial data sent to the panel from an initial-settings record.
#include "zekmain/init_console/init_send.h"

#include <cstring>

#include "common/framing.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/system/zek_sys.h"

// Turns an initial-settings record into messages to the panel, either complete or reduced to what
// differs from another record. The functions for reaction time and device assignment compare with
// the current record, so they must run before the new one takes its place. A complete send also
// collects logical IDs in this map, and init_send_tc_status_request then asks for their status and
// time and clears it.
uint32_t InitSendLgIdBitMap[3] = {0, 0, 0};

namespace {

constexpr int SLOT_MAX = ZEK_INIT_SLOT_MAX;
constexpr int ENTRY = 8;

// One bit per ID in three 32-bit words, so IDs 0 to 95 fit and others are dropped. ID 40 sets bit
// 8 of word 1.
void map_set(uint32_t *map, int32_t id)
{
    if (id >= 0 && id < 96)
        map[id / 32] |= 1u << (id % 32);
}

// One keyboard block: keyboard ID, layer, count, then key number and code.
void send_layer(const _ZEK_INIT_DATA *record, const _ZEK_INIT_DATA *other, uint8_t kbd, uint8_t layer)
{
    // Three header bytes and three bytes per key, enough for the case where other is null and no
    // key is skipped.
    uint8_t block[3 + 3 * ZEK_KEY_NUM_MAX];
    uint8_t m = 0;
    for (uint8_t key = 1; key <= ZEK_KEY_NUM_MAX; ++key) {
        uint16_t code = zek_init_get_key_data(record, kbd, layer, key);
        if (other && zek_init_get_key_data(other, kbd, layer, key) == code)
            continue;
        // m counts the items written so far, not the keys looked at, so the items stay packed when
        // equal keys are skipped.
        uint8_t *e = block + 3 + 3 * m;
        e[0] = key;
        put_be16(e + 1, code);
        ++m;
    }
    // The header is filled in last because the count is known only now. Two keys make 9 bytes;
    // with no key to send, the three header bytes go out with count 0.
    block[0] = kbd;
    block[1] = layer;
    block[2] = m;
    pclPipSendInitKeyboardAssignData(3 * m + 3, block);
}

} // namespace

uint8_t init_send_make_data_device_assign(uint8_t *entries, uint8_t count, uint8_t slot, uint8_t id,
                                          uint8_t in_delay, uint8_t out_delay, uint16_t swer_xpt,
                                          uint16_t mixer_xpt)
{
    // count is the number of entries already in the buffer, which must have room for one more.
    // With count 2 the entry fills bytes 16 to 23 and 3 is returned.
    uint8_t *e = entries + static_cast<size_t>(count) * ENTRY;
    e[0] = slot;
    e[1] = id;
    e[2] = in_delay;
    e[3] = out_delay;
    put_be16(e + 4, swer_xpt);
    put_be16(e + 6, mixer_xpt);
    return static_cast<uint8_t>(count + 1);
}

void init_send_all_data(const _ZEK_INIT_DATA *record)
{
    pclPipSendInitReactionTime(zek_init_get_reaction_time(record));
    uint8_t entries[SLOT_MAX * ENTRY];
    uint8_t count = 0;
    for (int slot = 0; slot < SLOT_MAX; ++slot) {
        int32_t id = zek_init_get_logical_id(record, slot);
        count = init_send_make_data_device_assign(
            entries, count, static_cast<uint8_t>(slot), static_cast<uint8_t>(id), zek_init_get_input_dly(record, slot),
            zek_init_get_output_dly(record, slot), zek_init_get_index_swtchr_xpt(record, slot),
            zek_init_get_index_mixer_xpt(record, slot));
        // A slot with LID_PGM_MAX is still sent, but adds no ID to the map.
        if (id != LID_PGM_MAX)
            map_set(InitSendLgIdBitMap, id);
    }
    // These IDs are added whatever the slots hold.
    for (int32_t id = LID_PP; id <= LID_FM8; ++id)
        map_set(InitSendLgIdBitMap, id);
    pclPipSendInitDeviceAssignData(count, entries);
    init_send_all_keyboard_assign(record);
}

void init_send_tc_status_request()
{
    pclPipSendStatusRead(InitSendLgIdBitMap);
    pclPipSendCurTimeRead(InitSendLgIdBitMap);
    // Cleared only after both requests have used the map; otherwise old IDs would be asked for
    // again after the next complete send.
    std::memset(InitSendLgIdBitMap, 0, sizeof(InitSendLgIdBitMap));
}

void init_send_reaction_time(const _ZEK_INIT_DATA *record)
{
    uint8_t t = zek_init_get_reaction_time(record);
    if (t != zek_init_get_reaction_time(zek_init_get_cur_init_data()))
        pclPipSendInitReactionTime(t);
}

void init_send_device_assign(const _ZEK_INIT_DATA *record)
{
    const _ZEK_INIT_DATA *old = zek_init_get_cur_init_data();
    int32_t rec = dm_get_rec(dm_get_cur_dmdata());
    // The slots are compared with LID_R1 when the recorder is given as LID_R. Further down the
    // translation goes the other way, when the information of LID_R1 is cleared under LID_R.
    if (rec == LID_R)
        rec = LID_R1;
    bool rec_lost = false;
    uint8_t entries[SLOT_MAX * ENTRY];
    uint8_t count = 0;
    uint32_t map[3] = {0, 0, 0};
    for (int slot = 0; slot < SLOT_MAX; ++slot) {
        int32_t old_id = zek_init_get_logical_id(old, slot);
        int32_t new_id = zek_init_get_logical_id(record, slot);
        if (old_id == rec && new_id != old_id)
            rec_lost = true;
        uint16_t sw = zek_init_get_index_swtchr_xpt(record, slot);
        uint16_t mx = zek_init_get_index_mixer_xpt(record, slot);
        uint8_t in = zek_init_get_input_dly(record, slot);
        uint8_t out = zek_init_get_output_dly(record, slot);
        // A slot is skipped only if all five items are equal, so a changed delay alone sends the
        // whole entry again.
        if (old_id == new_id && sw == zek_init_get_index_swtchr_xpt(old, slot) &&
            mx == zek_init_get_index_mixer_xpt(old, slot) && in == zek_init_get_input_dly(old, slot) &&
            out == zek_init_get_output_dly(old, slot))
            continue;
        count = init_send_make_data_device_assign(entries, count, static_cast<uint8_t>(slot),
                                                  static_cast<uint8_t>(new_id), in, out, sw, mx);
        if (slot <= 86) {
            if (old_id == LID_R1)
                clear_dev_info_one(LID_R);
            else if (old_id != LID_PGM_MAX)
                clear_dev_info_one(old_id);
            // The ID goes into a local map, so time and status are asked for again after the
            // assignment has been sent.
            if (new_id != LID_PGM_MAX)
                map_set(map, new_id);
        }
    }
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    // Runs before the new assignment goes out. One of the two monitor modes being 0 is enough.
    if (rec_lost && (zek_setup_get_swer_monitormode(setup) == 0 || zek_setup_get_mixer_monitormode(setup) == 0))
        keycode_stupmod_send_full_ee_off(rec);
    if (count == 0)
        return;
    pclPipSendInitDeviceAssignData(count, entries);
    pclPipSendCurTimeRead(map);
    pclPipSendStatusRead(map);
}

void init_send_cmp_keyboard_assign(const _ZEK_INIT_DATA *record, const _ZEK_INIT_DATA *other)
{
    // The range is tested before the cast to uint8_t, which would turn a negative ID into a large
    // positive one.
    if (!record || g_zek_kbd_id < 0 || g_zek_kbd_id >= ZEK_KBD_TYPE_MAX)
        return;
    for (uint8_t layer = 0; layer < ZEK_KEY_LAYER_MAX; ++layer)
        send_layer(record, other, static_cast<uint8_t>(g_zek_kbd_id), layer);
}

void init_send_all_keyboard_assign(const _ZEK_INIT_DATA *record) { init_send_cmp_keyboard_assign(record, nullptr); }

void init_send_keyboard_assign(const _ZEK_INIT_DATA *record, uint8_t kbd, uint8_t layer, uint8_t key)
{
    if (!record || kbd >= ZEK_KBD_TYPE_MAX)
        return;
    // Same layout as in send_layer with a count of 1: three header bytes and one three-byte item.
    // The key is sent without any comparison.
    uint8_t block[6];
    block[0] = kbd;
    block[1] = layer;
    block[2] = 1;
    block[3] = key;
    put_be16(block + 4, zek_init_get_key_data(record, kbd, layer, key));
    pclPipSendInitKeyboardAssignData(6, block);
}
