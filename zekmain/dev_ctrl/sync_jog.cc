// Sync jog: the base device the panel is told about (AID 0x2008, 0x80 0x09)
// and the panel's sync-jog selection (its target and other devices).
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/dev_ctrl/dev_ctrl_local.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Logical ids as signed numbers (ids travel as int32_t here).
constexpr int32_t ID_R = LOGID_R, ID_P12 = LOGID_P12, ID_R1 = LOGID_R1, ID_R2 = LOGID_R2, ID_R4 = LOGID_R4,
                  ID_PGM_MAX = LOGID_PGM_MAX;

int32_t Zek_Sync_Jog_Bs = ID_PGM_MAX;
uint32_t Zek_Sync_Jog_Tg[3] = {0, 0, 0};
uint32_t Zek_Sync_Jog_Other[3] = {0, 0, 0};
uint32_t Zek_Sync_Jog_Stat = 0;
uint8_t Zek_Sync_Jog_MltR_MonSel = 0;

// Bits of ids 0-76 in the three words of a map.
constexpr uint32_t ID_MASK[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0x1FFFu};

bool bit(const uint32_t *map, int32_t id) { return id >= 0 && id < 96 && ((map[id / 32] >> (id % 32)) & 1u); }
void bit_on(uint32_t *map, int32_t id) { map[id / 32] |= 1u << (id % 32); }

bool player_or_recorder(int32_t id) { return (id >= ID_R && id <= ID_P12) || (id >= ID_R1 && id <= ID_R4); }
bool recorder(int32_t id) { return id == ID_R || id == ID_R1; }

// Devices of the type class 0xD000 never become the base.
bool class_d000(int32_t id)
{
    const uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), id);
    return (sys_data_get_dev_type(port) & 0xF0F0) == 0xD000;
}

// Another selected player or recorder than id (R and R1 are one device).
bool others_selected(int32_t id, const uint32_t *srcsel)
{
    for (int32_t o = ID_R; o <= ID_R4; ++o) {
        if (!player_or_recorder(o) || o == id || (recorder(id) && recorder(o)))
            continue;
        if (bit(srcsel, o))
            return true;
    }
    return false;
}

void read_map(uint32_t *out, const uint8_t *p)
{
    for (int w = 0; w < 3; ++w)
        out[w] = ax_get_be32(p + 4 * w) & ID_MASK[w];
}

} // namespace

void sync_jog_reset()
{
    Zek_Sync_Jog_Bs = ID_PGM_MAX;
    std::memset(Zek_Sync_Jog_Tg, 0, sizeof Zek_Sync_Jog_Tg);
    std::memset(Zek_Sync_Jog_Other, 0, sizeof Zek_Sync_Jog_Other);
    Zek_Sync_Jog_Stat = 0;
    Zek_Sync_Jog_MltR_MonSel = 0;
}

int sync_jog_get_stat() { return Zek_Sync_Jog_Stat == 1 ? 1 : 0; }

int32_t sync_jog_get_bs_id() { return Zek_Sync_Jog_Bs; }

// R and R1 stand for the multi-recorder R1 when R2 has a port.
void sync_jog_set_bs_id(int32_t id)
{
    if (id == ID_R || id == ID_R1)
        id = zek_init_get_port_number(zek_init_get_cur_init_data(), ID_R2) != 255 ? ID_R1 : ID_R;
    Zek_Sync_Jog_Bs = id;
}

void sync_jog_get_tg_id(uint32_t *target)
{
    if (target != nullptr)
        std::memcpy(target, Zek_Sync_Jog_Tg, sizeof Zek_Sync_Jog_Tg);
}

void sync_jog_get_other_id(uint32_t *other)
{
    if (other != nullptr)
        std::memcpy(other, Zek_Sync_Jog_Other, sizeof Zek_Sync_Jog_Other);
}

void sync_jog_set_tg_id(const uint32_t *target, const uint32_t *other)
{
    for (int w = 0; w < 3; ++w) {
        Zek_Sync_Jog_Tg[w] = target != nullptr ? target[w] & ID_MASK[w] : 0;
        Zek_Sync_Jog_Other[w] = other != nullptr ? other[w] & ID_MASK[w] : 0;
    }
}

void sync_jog_send_bs(int32_t id)
{
    if (Zek_Sync_Jog_Stat == 1)
        return;
    pclPipSendSyncJogBs(static_cast<uint8_t>(id == ID_R ? ID_R1 : id));
}

// After a change of the source selection by a player or recorder: alone, it
// becomes the base (none for the 0xD000 class); with others, it becomes the
// base only when there is none.
int sync_jog_snd_bs(int32_t id, const uint32_t *srcsel)
{
    const int32_t old = Zek_Sync_Jog_Bs;
    if (id == ID_PGM_MAX) {
        sync_jog_set_bs_id(ID_PGM_MAX);
        sync_jog_send_bs(ID_PGM_MAX);
        return old != Zek_Sync_Jog_Bs ? 1 : 0;
    }
    if (srcsel == nullptr || !player_or_recorder(id) || !bit(srcsel, id))
        return 0;
    if (!others_selected(id, srcsel))
        sync_jog_set_bs_id(class_d000(id) ? ID_PGM_MAX : id);
    else if (Zek_Sync_Jog_Bs == ID_PGM_MAX && !class_d000(id))
        sync_jog_set_bs_id(id);
    if (Zek_Sync_Jog_Bs == old)
        return 0;
    sync_jog_send_bs(Zek_Sync_Jog_Bs);
    return 1;
}

// The panel's base answer: 78 ends a running jog and the stored base is sent
// again. Other ids of 0-76 change nothing.
void sync_jog_rcv_bs(int source)
{
    if (source < 0 || (source > ID_R4 && source != ID_PGM_MAX)) {
        std::fprintf(stderr, "[sync_jog_rcv_bs] base %d refused\n", source);
        return;
    }
    if (source != ID_PGM_MAX || Zek_Sync_Jog_Stat != 1)
        return;
    Zek_Sync_Jog_Stat = 0;
    Zek_Sync_Jog_MltR_MonSel = 0;
    std::memset(Zek_Sync_Jog_Tg, 0, sizeof Zek_Sync_Jog_Tg);
    std::memset(Zek_Sync_Jog_Other, 0, sizeof Zek_Sync_Jog_Other);
    sync_jog_send_bs(Zek_Sync_Jog_Bs);
}

// The panel's target answer: a jog starts; the source selection becomes the
// devices of both maps (ids above 76 ignored).
void sync_jog_rcv_tg(const uint8_t *map1, const uint8_t *map2)
{
    if (map1 == nullptr || map2 == nullptr)
        return;
    read_map(Zek_Sync_Jog_Tg, map1);
    read_map(Zek_Sync_Jog_Other, map2);
    Zek_Sync_Jog_Stat = 1;
    Zek_Sync_Jog_MltR_MonSel = 0;
    for (int w = 0; w < 3; ++w)
        SourceSelect[w] = Zek_Sync_Jog_Tg[w] | Zek_Sync_Jog_Other[w];
    bool any_r = false;
    for (int32_t id = ID_R1; id <= ID_R4; ++id)
        any_r = any_r || bit(SourceSelect, id);
    if (any_r)
        bit_on(SourceSelect, ID_R);
    if (bit(SourceSelect, ID_R1) && bit(SourceSelect, ID_R2))
        multi_rec_set_lgid(ID_R1);
    disp_dm_all_src_sel();
    src_sel_send();
}

// The first recorder key of a running jog selects the current multi-recorder.
int32_t sync_jog_cnv_src_sel(int32_t id)
{
    if (Zek_Sync_Jog_Stat != 1 || id < ID_R1 || id > ID_R4 || Zek_Sync_Jog_MltR_MonSel != 0)
        return id;
    Zek_Sync_Jog_MltR_MonSel = 1;
    return multi_rec_get_lgid();
}
