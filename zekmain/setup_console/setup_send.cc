// Sending the setup record to the panel, full-EE off, and the item setters
// that mark their item of the setup page for redraw.
#include <initializer_list>

#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/setup_console/setup_console_int.h"

namespace {

// One send per item; every one is tried, the result says whether all went.
int all_ok(std::initializer_list<int> results)
{
    // The sends have already run when this is entered, as the calls stand in the caller's braced
    // list. One failure therefore does not hold back the others; it just turns the result into -1.
    int r = 0;
    for (int x : results)
        if (x != 0)
            r = -1;
    return r;
}

} // namespace

// ---- single senders ---------------------------------------------------------

int setup_send_jog_dial_response(const _ZEK_SETUP_DATA *rec)
{
    // The single senders read one item from the record given, work or current, and pass the send
    // result through, where 0 means success for all_ok().
    return pclPipSendSetupJogDialResponse(zek_setup_get_jog_dial_response(rec));
}
int setup_send_dial_direct_control(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupDialDirectControl(zek_setup_get_dial_direct_cont(rec));
}
int setup_send_swer_control(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupSwerControl(zek_setup_get_swer_control(rec));
}
int setup_send_swer_monitoring(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupSwerMonitoring(zek_setup_get_swer_monitormode(rec));
}
int setup_send_used_region(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupUsedRegion(zek_setup_get_used_region(rec));
}
int setup_send_used_pvwbus(const _ZEK_SETUP_DATA *rec)
{
    // Also used by itself after the switcher part or the whole record has been initialised, so the
    // panel follows without a full send.
    return pclPipSendSetupUsedPvwbus(zek_setup_get_used_pvwbus(rec));
}
int setup_send_mixer_control(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupMixerControl(zek_setup_get_mixer_control(rec));
}
int setup_send_mixer_monitoring(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupMixerMonitoring(zek_setup_get_mixer_monitormode(rec));
}
int setup_send_vqe_control(const _ZEK_SETUP_DATA *rec)
{
    return pclPipSendSetupVQEControl(zek_setup_get_vqe_control(rec));
}

int setup_send_super_impose(const _ZEK_SETUP_DATA *rec, int mode)
{
    // The values travel in one message, so a change to any of them sends them all. The mode tells
    // an edit on the page from confirmed values and from the start. The start-up switch is not
    // part of the message.
    return pclPipSendSetupSuperImpose(static_cast<uint8_t>(mode), zek_setup_get_character_type(rec),
                                      zek_setup_get_vertical_position(rec), zek_setup_get_horizontal_position(rec),
                                      zek_setup_get_cut_in_display(rec), zek_setup_get_timecode_display(rec),
                                      zek_setup_get_recorder_ee_delay(rec));
}

// ---- the whole record ---------------------------------------------------------

int keycode_stupmod_send_parameter(const _ZEK_SETUP_DATA *rec)
{
    // A braced list is evaluated from left to right, so the items go out in the order written.
    // Superimpose is sent as confirmed.
    return all_ok({setup_send_jog_dial_response(rec), setup_send_dial_direct_control(rec),
                   setup_send_swer_control(rec), setup_send_swer_monitoring(rec), setup_send_used_region(rec),
                   setup_send_used_pvwbus(rec), setup_send_mixer_control(rec), setup_send_mixer_monitoring(rec),
                   setup_send_super_impose(rec, SETUP_SUPER_MODE_CONFIRM), setup_send_vqe_control(rec)});
}

int setup_send_all_data(const _ZEK_SETUP_DATA *rec)
{
    // Sends the same ten items as keycode_stupmod_send_parameter(), with two differences:
    // superimpose goes out in start mode, and it comes last, after the effects-processor control.
    // An item added to one list belongs in the other as well.
    return all_ok({setup_send_jog_dial_response(rec), setup_send_dial_direct_control(rec),
                   setup_send_swer_control(rec), setup_send_swer_monitoring(rec), setup_send_used_region(rec),
                   setup_send_used_pvwbus(rec), setup_send_mixer_control(rec), setup_send_mixer_monitoring(rec),
                   setup_send_vqe_control(rec), setup_send_super_impose(rec, SETUP_SUPER_MODE_START)});
}

// ---- full EE off ----------------------------------------------------------------

void keycode_stupmod_send_full_ee_off(int32_t id)
{
    // The general recorder id is replaced by that of R1 before the range test, so the test and the
    // bit map see a concrete device.
    if (id == static_cast<int32_t>(LOGID_R))
        id = static_cast<int32_t>(LOGID_R1);
    // The map has 3 words of 32 bits, so ids 0-95 fit. For anything else nothing is sent, and the
    // caller is not told.
    if (id < 0 || id >= 96)
        return;
    uint32_t map[3] = {0, 0, 0};
    // The quotient picks the word and the remainder the bit: id 70 gives word 2, bit 6. The shift
    // is on an unsigned value, so bit 31 is fine too.
    map[id / 32] = 1u << (id % 32);
    pclPipSendDevCtrlFullEEOff(map);
}

void keycode_stupmod_send_full_ee_off_judge(const _ZEK_SETUP_DATA *rec)
{
    // A monitoring value of 0 stands for the recorder. Full EE goes off only when neither the
    // switcher nor the mixer monitors it; if either is 0, nothing is sent.
    if (zek_setup_get_swer_monitormode(rec) != 0 && zek_setup_get_mixer_monitormode(rec) != 0)
        keycode_stupmod_send_full_ee_off(static_cast<int32_t>(dm_get_rec(dm_get_cur_dmdata())));
}

// ---- item setters with redraw ---------------------------------------------------

#define SETUP_DTB_SETTER(name, store, trigger, item)                                                      \
    void setup_dtb_set_##name(_ZEK_SETUP_DATA *rec, int value)                                               \
    {                                                                                                        \
        store(rec, value);                                                                                   \
        trigger(item);                                                                                       \
    }

// Each setter stores first and then triggers the redraw of its item, numbered cursor row + 2 on
// its page. The common signature lets the setters stand in the SETUP_ROW tables. They change the
// record and the screen but send nothing to the panel. The active_region setter differs from the
// rest: its value is the index of a region to toggle, so calling it twice restores the old state.
SETUP_DTB_SETTER(mark_beep, zek_setup_set_mark_beep, dsp_if_kbd_trg, 2)
SETUP_DTB_SETTER(comp_beep, zek_setup_set_comp_beep, dsp_if_kbd_trg, 3)
SETUP_DTB_SETTER(error_beep, zek_setup_set_error_beep, dsp_if_kbd_trg, 4)
SETUP_DTB_SETTER(jog_dial_response, zek_setup_set_jog_dial_response, dsp_if_kbd_trg, 5)
SETUP_DTB_SETTER(dial_direct_cont, zek_setup_set_dial_direct_cont, dsp_if_kbd_trg, 6)
SETUP_DTB_SETTER(select_r1_after, zek_setup_set_select_r1_after, dsp_if_kbd_trg, 7)
SETUP_DTB_SETTER(select_cut_src, zek_setup_set_select_cut_src, dsp_if_kbd_trg, 8)

SETUP_DTB_SETTER(swer_control, zek_setup_set_swer_control, dsp_if_swer_trg, 2)
SETUP_DTB_SETTER(swer_monitoring, zek_setup_set_swer_monitoring, dsp_if_swer_trg, 3)
SETUP_DTB_SETTER(swer_pb_cueup_xpt, zek_setup_set_swer_pb_cueup_xpt, dsp_if_swer_trg, 4)
SETUP_DTB_SETTER(used_region, zek_setup_set_used_region, dsp_if_swer_trg, 5)
SETUP_DTB_SETTER(used_pvwbus, zek_setup_set_used_pvwbus, dsp_if_swer_trg, 6)
SETUP_DTB_SETTER(active_region, zek_setup_toggle_active_region, dsp_if_swer_trg, 7)
SETUP_DTB_SETTER(ss_transfer, zek_setup_set_ss_transfer, dsp_if_swer_trg, 8)
SETUP_DTB_SETTER(auto_effect_data, zek_setup_set_auto_effect_data, dsp_if_swer_trg, 9)
SETUP_DTB_SETTER(avideo_process_data, zek_setup_set_avideo_process_data, dsp_if_swer_trg, 10)

SETUP_DTB_SETTER(mixer_control, zek_setup_set_mixer_control, dsp_if_mixer_trg, 2)
SETUP_DTB_SETTER(mixer_monitoring, zek_setup_set_mixer_monitoring, dsp_if_mixer_trg, 3)
SETUP_DTB_SETTER(mixer_pb_cueup_xpt, zek_setup_set_mixer_pb_cueup_xpt, dsp_if_mixer_trg, 4)

SETUP_DTB_SETTER(start_up, zek_setup_set_start_up, dsp_if_super_trg, 2)
SETUP_DTB_SETTER(character_type, zek_setup_set_character_type, dsp_if_super_trg, 3)
SETUP_DTB_SETTER(vertical_position, zek_setup_set_vertical_position, dsp_if_super_trg, 4)
SETUP_DTB_SETTER(horizontal_position, zek_setup_set_horizontal_position, dsp_if_super_trg, 5)
SETUP_DTB_SETTER(cut_in_display, zek_setup_set_cut_in_display, dsp_if_super_trg, 6)
SETUP_DTB_SETTER(timecode_display, zek_setup_set_timecode_display, dsp_if_super_trg, 7)
SETUP_DTB_SETTER(recorder_ee_delay, zek_setup_set_recorder_ee_delay, dsp_if_super_trg, 8)

SETUP_DTB_SETTER(vqe_control, zek_setup_set_vqe_control, dsp_if_vqe_trg, 2)

#undef SETUP_DTB_SETTER

void setup_dtb_set_aud_insert_key(_ZEK_SETUP_DATA *rec, uint32_t bits, uint8_t page, uint8_t key)
{
    // The bits are toggled, not assigned: a channel already in the entry is taken out. The limit
    // on channels per entry is checked by the caller, aud_insert_fkey().
    zek_setup_toggle_aud_insert_key(rec, bits, page, key);
    // The item comes from the cursor and not from page and key, so the cursor has to be on the
    // entry being changed, as it is when aud_insert_fkey() derives both from setup_position.
    dsp_if_audio_trg(static_cast<UINT>(setup_position + 2));
}
