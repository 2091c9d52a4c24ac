// Debug prints of the DM buffers on standard output.
#include <cstdio>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"

namespace {

bool id_in(const uint32_t *set, uint32_t id) { return (set[id / 32] >> (id % 32)) & 1u; }

void print_pos(uint8_t stat, int32_t field)
{
    if (stat == DM_TCSTAT_INVALID)
        std::printf("Default");
    else
        std::printf("%ld ", static_cast<long>(field));
}

} // namespace

void dm_print_lgid_name(uint32_t id)
{
    if (id > LOGID_R4)
        std::printf("Undefine (%02x)", id);
    else
        std::printf("%s", dm_lgid_name_table[id]);
}

void dm_print_audio_name(uint32_t bit)
{
    if (bit >= DM_EDITMODE_MAX)
        std::printf("Undef(%d)", static_cast<int>(bit));
    else
        std::printf("%s", dm_audio_name_table[bit]);
}

void dm_print_lgid_bit_name(const uint32_t *set)
{
    std::printf("[");
    if (set != nullptr) {
        bool first = true;
        for (uint32_t id = 0; id <= LOGID_R4; ++id) {
            if (!id_in(set, id))
                continue;
            if (!first)
                std::printf(" ");
            dm_print_lgid_name(id);
            first = false;
        }
    }
    std::printf("]");
}

void dm_data_print(const DM_DATA *dm)
{
    if (dm == nullptr)
        return;
    std::printf("editnum = %d | ", dm->editnum);
    std::printf("dmbase = ");
    if (dm->dmbase == 0)
        std::printf("Video Base");
    else if (dm->dmbase == 1)
        std::printf("Audio Base");
    else
        std::printf("Undef(%d)", dm->dmbase);
    std::printf(" | ");
    std::printf("effbase = ");
    if (dm->effbase == 0)
        std::printf("Eff Start");
    else if (dm->effbase == 1)
        std::printf("Eff Center");
    else
        std::printf("Undef(%d)", dm->effbase);
    std::printf("\n");

    std::printf("Edit Tag = %s%s", (dm->edittag & DM_EDITTAG_RECORDED) ? "Reced" : "No Rec",
                (dm->edittag & DM_EDITTAG_RECALL) ? " / Recall Page" : " / New Page");
    std::printf(" | ");
    std::printf("Audio Src = ");
    dm_print_lgid_name(dm->audiosrc);
    std::printf(" | ");
    std::printf("Recorder = ");
    dm_print_lgid_name(dm->rec);
    std::printf("\n");

    std::printf("Edit Mode = ");
    for (uint32_t bit = 0; bit < DM_EDITMODE_MAX; ++bit) {
        if ((dm->editmode[0] >> bit) & 1u) {
            dm_print_audio_name(bit);
            std::printf(" ");
        }
    }
    std::printf("\n");

    std::printf("Bkgd C-Roll = ");
    dm_print_lgid_bit_name(dm->csrc);
    dm_print_lgid_bit_name(dm->tmpcsrc);
    dm_print_lgid_bit_name(dm->mscsrc);
    std::printf("\n");

    const EFFTYPE &e = dm->efftype;
    std::printf("Effect Type = ");
    switch (e.type) {
    case DM_EFF_DEFAULT:
        std::printf("Default");
        break;
    case DM_EFF_CUT:
        std::printf("Cut Src = ");
        dm_print_lgid_name(e.fromsrc);
        break;
    case DM_EFF_MIX:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
    case DM_EFF_WIPE:
        std::printf(e.type == DM_EFF_MIX    ? "Mix From = "
                    : e.type == DM_EFF_SMIX ? "S-Mix From = "
                    : e.type == DM_EFF_NAM  ? "NAM From = "
                                            : "Wipe From = ");
        dm_print_lgid_name(e.fromsrc);
        std::printf(" To = ");
        dm_print_lgid_name(e.tosrc);
        std::printf(" Trans = %ld", static_cast<long>(e.transtime.tcfield));
        if (e.type == DM_EFF_WIPE)
            std::printf(" Pttern = %x Direct = %s", e.wipeparam.pattern, e.wipeparam.direction ? "Reverse" : "Normal");
        break;
    case DM_EFF_MAN:
        std::printf("MAN A = ");
        dm_print_lgid_name(e.fromsrc);
        std::printf(" B = ");
        dm_print_lgid_name(e.tosrc);
        break;
    default:
        std::printf("Undef");
        break;
    }
    std::printf("\n");

    std::printf("Reel Num = ");
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (dm->tcreel[id][0] == 0)
            continue;
        char reel[8] = {};
        for (int i = 0; i < 7; ++i)
            reel[i] = static_cast<char>(dm->tcreel[id][i]);
        dm_print_lgid_name(id);
        std::printf(" %s ", reel);
    }
    std::printf("\n");

    std::printf("Tc Data = ");
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        const TCDATA &t = dm->tcdata[id];
        if (t.inpoint.stat == 0 && t.outpoint.stat == 0 && t.duration.stat == 0 && t.dmcdata.validflag == 0)
            continue;
        std::printf("\n");
        dm_print_lgid_name(id);
        std::printf(" In ");
        print_pos(t.inpoint.stat, t.inpoint.pos.tcfield);
        std::printf(" Out ");
        print_pos(t.outpoint.stat, t.outpoint.pos.tcfield);
        std::printf(" Dur ");
        print_pos(t.duration.stat, t.duration.dur.tcfield);
        std::printf(" Dmc ");
        if (t.dmcdata.validflag)
            std::printf("%ld ", static_cast<long>(t.dmcdata.dmcspeed));
        else
            std::printf("Default");
    }
    std::printf("\n");

    std::printf("Split Data = ");
    for (int n = 0; n < 2; ++n) {
        const SPLITDATA &s = dm->splitdata[n];
        const uint8_t stat = dm_get_split_data_stat(dm, n);
        if (stat == 1) {
            std::printf("Set Data %ld ", static_cast<long>(s.single_dur.tcfield));
        } else if (stat == 2) {
            std::printf("Mark Data ");
            dm_print_lgid_name(s.marksrc);
            std::printf(" %ld ", static_cast<long>(s.markpos.tcfield));
        }
    }
    std::printf("\n");
}

void dm_buf_print()
{
    std::printf("Current DM Print\n");
    dm_data_print(dm_get_cur_dmdata());
}

void last_edit_buf_print()
{
    std::printf("Last Edit Buf Print\n");
    dm_data_print(dm_get_last_ed_dmdata());
}

void last_edit_tmp_buf_print()
{
    std::printf("Last Edit Tmp Buf Print\n");
    dm_data_print(dm_get_last_ed_tmp_dmdata());
}
