// Aux/Mon menu tables: the aux bus list and the video process of the aux
// buses (region 0x30, the bus number in num_arg1).
#include "varnix/menutree/switcher/roots/roots.h"

#include <cstdio>

#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/switcher/me/key_proc.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/tree_rows.h"

namespace {
// The aux buses the list shows: the sources with bus codes 1-48.
constexpr int AUXLIST_FIRST = 1;
// Both bounds are inclusive, so codes 1 and 48 are listed while 0 and 49 are skipped.
constexpr int AUXLIST_LAST = 48;
} // namespace

// Formats one bus as a comma-separated line with n in it twice, plain and padded to two digits: n
// 3 with name "CAM" gives "3,AUX03,CAM,--,--,--,--,--". The result is snprintf's, the length the
// full line needs, so a result of size or more means the line was cut.
int auxmon_list_line(int n, const char *name, char *line, int size)
{
    // size must leave room for at least the terminator; on refusal the buffer is not touched.
    if (line == nullptr || size < 1 || name == nullptr)
        return -1;
    return snprintf(line, static_cast<size_t>(size), "%d,AUX%02d,%s,--,--,--,--,--", n, n, name);
}

// Unlike a decoder that returns one value, this one queues a line per bus straight to the client
// in entry->cid, and value ends up with only the last line. It returns 1 after a pass over the
// sources and -1 when no send is pending or there is no entry.
int ktr_dec_auxmon_videoproc_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_auxmon_videoproc_list";
    Log_Output(0, LOGMOD_AUXLIST, "%s: ENTER", name);
    // Emptied before the early returns, so a caller that gets -1 never sees text from a previous
    // call.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // AuxBus.needsend counts the passes still owed; each complete pass below uses up one. The null
    // entry test comes after this one and leaves the count as it is.
    if (AuxBus.needsend <= 0) {
        Log_Output(0, LOGMOD_AUXLIST, "%s: no need to update value.", name);
        return -1;
    }
    if (entry == nullptr)
        return -1;
    // The path goes in front of every line; an entry without one sends the bare line.
    const char *path = entry->strp != nullptr ? entry->strp : "";
    // Static, so every call shares this one buffer and each bus overwrites the text of the bus
    // before it. Two calls must not run at the same time.
    static char text[CMD_ARG_SIZE + 256];
    char line[128];
    int n = 0;
    // The source table ends at the entry whose name is null, so auxmon_list_line never gets a null
    // name from here.
    for (const AuxBusSource *s = val_auxbussource; s->name != nullptr; s++) {
        // The cast turns a negative code into a large one, for example -1 into 65535, which the
        // upper bound then drops.
        int code = static_cast<uint16_t>(s->code);
        if (code < AUXLIST_FIRST || code > AUXLIST_LAST)
            continue;
        n++;
        // A long name is cut to fit the 128 bytes of line; the length returned is not needed here.
        auxmon_list_line(n, s->name, line, sizeof line);
        snprintf(text, sizeof text, "%s%s", path, line);
        // The result is a bit mask with bit c standing for client c; it is used only for the log
        // lines below.
        uint32_t sent = queue_client_line(entry->cid, text, "\r\n");
        // The client loop does nothing but write level 0 messages, so it is skipped when the log
        // level is above 0.
        if (log_get_loglevel() <= 0)
            for (int c = 0; c < CDMB_CLIENTS; c++)
                if (sent & (1u << c))
                    Log_Output(0, LOGMOD_AUXLIST, "%s: added data [%s] for client[%d] to ClientSendQueue.", name,
                               text, c);
        // A non-empty value tells the notification pass that lines went
        // out, so that one-shot readers are served.
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", line);
    }
    // The pass counts as done even if no source was in range. With needsend at 2 it drops to 1 and
    // the flag stays set for another pass; from 1 it drops to 0 and the flag is cleared, so that
    // count and flag agree.
    AuxBus.needsend--;
    if (AuxBus.needsend <= 0) {
        AuxBus.needsend = 0;
        // The complement is computed as an int; the cast brings it back to the 8 bits of flags,
        // and the other flag bits are kept.
        AuxBus.flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
    }
    Log_Output(0, LOGMOD_AUXLIST, "%s: EXIT", name);
    return 1;
}

// The rows hold only what differs per item, cmd1 and the scale number; region and bus come from
// the branches above, which lets all buses share this table. "Unity" has no decoder, as it is an
// action without a value to read back.
const CmdString_t AuxMonV01H01C01_tbl[] = {
    ktr_row_leaf("Video Process", 0, 0x00, 0x00, ktr_enc_videoprocess, ktr_dec_byte_std),
    ktr_row_leaf("Unity", 0, 0x00, 0x00, ktr_enc_videoprocess_default, nullptr),
    ktr_row_leaf("Video Gain", 0, 0x20, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("Y Gain", 0, 0x21, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("C Gain", 0, 0x22, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("Hue Delay", 0, 0x24, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 20),
    ktr_row_leaf("Black Level", 0, 0x23, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 25),
    KTR_ROW_END,
};

// The label counts from 1 and num_arg1 from 0, so branch "1" carries 0 and branch "49" carries 48.
// A new branch must keep this offset, or its leaves address another bus.
const CmdString_t AuxMonV01_tbl[] = {
    ktr_row_leaf("List", 0, 0, 0, sys_enc_auxbus, ktr_dec_auxmon_videoproc_list),
    ktr_row_branch("1", commondata(CD_NUMARG1, 0), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("2", commondata(CD_NUMARG1, 1), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("3", commondata(CD_NUMARG1, 2), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("4", commondata(CD_NUMARG1, 3), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("5", commondata(CD_NUMARG1, 4), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("6", commondata(CD_NUMARG1, 5), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("7", commondata(CD_NUMARG1, 6), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("8", commondata(CD_NUMARG1, 7), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("9", commondata(CD_NUMARG1, 8), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("10", commondata(CD_NUMARG1, 9), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("11", commondata(CD_NUMARG1, 10), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("12", commondata(CD_NUMARG1, 11), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("13", commondata(CD_NUMARG1, 12), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("14", commondata(CD_NUMARG1, 13), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("15", commondata(CD_NUMARG1, 14), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("16", commondata(CD_NUMARG1, 15), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("17", commondata(CD_NUMARG1, 16), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("18", commondata(CD_NUMARG1, 17), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("19", commondata(CD_NUMARG1, 18), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("20", commondata(CD_NUMARG1, 19), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("21", commondata(CD_NUMARG1, 20), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("22", commondata(CD_NUMARG1, 21), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("23", commondata(CD_NUMARG1, 22), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("24", commondata(CD_NUMARG1, 23), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("25", commondata(CD_NUMARG1, 24), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("26", commondata(CD_NUMARG1, 25), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("27", commondata(CD_NUMARG1, 26), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("28", commondata(CD_NUMARG1, 27), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("29", commondata(CD_NUMARG1, 28), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("30", commondata(CD_NUMARG1, 29), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("31", commondata(CD_NUMARG1, 30), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("32", commondata(CD_NUMARG1, 31), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("33", commondata(CD_NUMARG1, 32), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("34", commondata(CD_NUMARG1, 33), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("35", commondata(CD_NUMARG1, 34), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("36", commondata(CD_NUMARG1, 35), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("37", commondata(CD_NUMARG1, 36), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("38", commondata(CD_NUMARG1, 37), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("39", commondata(CD_NUMARG1, 38), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("40", commondata(CD_NUMARG1, 39), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("41", commondata(CD_NUMARG1, 40), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("42", commondata(CD_NUMARG1, 41), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("43", commondata(CD_NUMARG1, 42), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("44", commondata(CD_NUMARG1, 43), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("45", commondata(CD_NUMARG1, 44), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("46", commondata(CD_NUMARG1, 45), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("47", commondata(CD_NUMARG1, 46), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("48", commondata(CD_NUMARG1, 47), 0, 0, AuxMonV01H01C01_tbl),
    ktr_row_branch("49", commondata(CD_NUMARG1, 48), 0, 0, AuxMonV01H01C01_tbl),
    KTR_ROW_END,
};

// Sets the ea for everything below it; the tables underneath rely on this and do not repeat the
// region.
const CmdString_t AuxMon_tbl[] = {
    ktr_row_branch("Aux Bus", commondata(CD_EA, 0x30), 0, 0, AuxMonV01_tbl),
    KTR_ROW_END,
};
