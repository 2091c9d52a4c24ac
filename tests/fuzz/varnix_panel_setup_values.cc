// The value checks of the panel preferences, device interface, operation
// settings, switcher transition and key/wipe leaves and the effects-
// processor setup leaves: a fuzzed value goes through the leaf's path and
// encoder as a client's put or set; then the panel decoders read items the
// panel reported with fuzzed bytes. The first byte picks the leaf, the
// second the verb and the way in; the rest is the value (or the report).
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/codec_needs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The first input byte modulo the table's size selects the leaf, so 30 with these 26 rows gives
// row 4, the Key2 Bus Button Assign Set leaf. Adding or moving rows changes which leaf a stored
// input reaches.
const char *const Paths[] = {
    "Engineering Setup@Panel@Prefs/Utility@Set@3",
    "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign@Set@191",
    "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign@Label@7",
    "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Label@159",
    "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Set@0",
    "Engineering Setup@Panel@Prefs/Utility@Short Cut",
    "Engineering Setup@Panel@Prefs/Utility@Panel Select",
    "Engineering Setup@Panel@Device Interface@GPI Input@1",
    "Engineering Setup@Panel@Device Interface@GPI Output@8",
    "Engineering Setup@Panel@Device Interface@GPI Output@Test Fire",
    "Engineering Setup@Panel@Device Interface@FC Format Assign@FC2@4",
    "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@59@Device Assign",
    "Engineering Setup@Panel@Operation@Button Tally",
    "Engineering Setup@Panel@Operation@Custom Button@Next Trans All@Key2",
    "Engineering Setup@Panel@Operation@Effect Mode@Effect Auto Save@VQE",
    "Engineering Setup@Panel@Operation@Effect Mode@Effect Auto Save@KTR",
    "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@VQE",
    "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@DEV3",
    "Engineering Setup@Panel@Maintenance@Alarm",
    "Engineering Setup@Switcher@Transition@Bus Toggle@M/E-2 Sub",
    "Engineering Setup@Switcher@Key/Wipe@Show Key@Hold Time@Hold Time",
    "Engineering Setup@Switcher@Key/Wipe/FM@Key Priority@M/E-1",
    "Engineering Setup@VQE@Input@VQE1 Initial Crop@16:9@All@Left",
    "Engineering Setup@VQE@Input@VQE4 Initial Crop@4:3@All@Unity",
    "Engineering Setup@VQE@Input@TBC Center@External Video@Ch6",
    "Engineering Setup@VQE@Device Interface@VQE3 GPI Input@Trigger Type@5",
};
constexpr int NPATHS = static_cast<int>(sizeof Paths / sizeof Paths[0]);

// Panel items the decoders read back, by command id.
const uint16_t Reported[] = {0x1035, 0x1036, 0x1037, 0x1060, 0x1061, 0x100D, 0x100E, 0x105D};
// Paired with Reported by index: 5 reports item 0x100D and then reads GPI Input. The index is
// bounded by the size of Reported alone, so a new command id needs its path at the same place
// here.
const char *const ReadPaths[] = {
    "Engineering Setup@Panel@Prefs/Utility@Set@3",
    "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign@Set@3",
    "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign@Label@3",
    "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Set@3",
    "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Label@3",
    "Engineering Setup@Panel@Device Interface@GPI Input@3",
    "Engineering Setup@Panel@Device Interface@GPI Output@3",
    "Engineering Setup@Panel@Device Interface@FC Format Assign@FC1@3",
};

// Returns -1 when the parser rejects the line, otherwise whatever create_command returns. A
// rejected line leaves list untouched, so callers set it to nullptr first, and they free it
// afterwards whatever the result.
int encode(int cmdid, const char *path, const char *value, ClientCmdData_t *rec, CmdData **list)
{
    static char text[CMD_WORK_SIZE];
    // A null value gives the bare path, as a read needs; an empty value still gives the path with
    // a trailing "#".
    snprintf(text, sizeof text, "%s%s%s", path, value != nullptr ? "#" : "", value != nullptr ? value : "");
    memset(rec, 0, sizeof *rec);
    if (analyze_client_arg(cmdid, rec, text) != 0)
        return -1;
    // Set after the parse because create_command gets the verb from the record alone, while the
    // parser takes it as an argument.
    rec->cmdid = cmdid;
    return create_command(rec, list);
}

// Writes the report into the mirror, then encodes a read of the paired leaf to obtain its read
// message and its decoder, and calls that decoder directly on a hand-built subscription block. The
// decoded text is not checked.
void decode_reported(const uint8_t *d, size_t n, int which)
{
    // The panel's report: header, the item's address byte 3, fuzzed bytes.
    static unsigned char msg[CMDDATA_SIZE + 64];
    // The buffer is static, so without this the bytes behind a short report would be left from an
    // earlier input.
    memset(msg, 0, sizeof msg);
    size_t take = n > 40 ? 40 : n;
    uint16_t cmd = static_cast<uint16_t>(Reported[which] | 0x8000);
    // The count leaves out the four header bytes: ten fuzzed bytes give 15, in a message of 19
    // bytes. The cap of 40 keeps the whole message within 49.
    unsigned count = static_cast<unsigned>(4 + 1 + take);
    unsigned char head[] = {0, 4, static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count), 0, 0x0A,
                            static_cast<unsigned char>(cmd >> 8), static_cast<unsigned char>(cmd), 3};
    memcpy(msg, head, sizeof head);
    memcpy(msg + sizeof head, d, take);
    panel_bridgefunc_bufaccess(WR_DATA, msg);
    // A subscription as a read of the item makes it.
    ClientCmdData_t rec;
    CmdData *list = nullptr;
    if (encode(CMDID_READ, ReadPaths[which], nullptr, &rec, &list) >= 0 && list != nullptr && rec.cmdargp != nullptr &&
        rec.cmdargp->decfunc != nullptr) {
        static Clientdmb block;
        static ClientReqDataQueue_t entry;
        memset(&block, 0, sizeof block);
        memset(&entry, 0, sizeof entry);
        // A stored read is a big-endian length followed by the message, and the block's length
        // includes those two bytes: a 12-byte message is stored as 0, 12 and the data, with length
        // 14. Only the first message of the list is stored.
        block.cmd_array[0] = static_cast<uint8_t>(list->length >> 8);
        block.cmd_array[1] = static_cast<uint8_t>(list->length);
        memcpy(block.cmd_array + 2, list->data, list->length);
        block.length = static_cast<uint16_t>(list->length + 2);
        entry.num_arg1 = rec.num_arg1;
        char value[512];
        rec.cmdargp->decfunc(&block, &entry, value, sizeof value);
    }
    cmddata_free(&list);
}

} // namespace

// Bit 7 of the second byte selects the report path; otherwise its low seven bits pick the verb.
// Two bytes are enough input: the value is then empty, or the report carries no data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        codec_side_tables_clear();
        init = true;
    }
    if (size < 2)
        return 0;
    const uint8_t *d = data + 2;
    size_t n = size - 2;
    if (data[1] & 0x80) {
        decode_reported(d, n, data[0] % static_cast<int>(sizeof Reported / sizeof Reported[0]));
        return 0;
    }
    static const int verbs[] = {CMDID_PUT, CMDID_SET, CMDID_READ, CMDID_GET, CMDID_ADD, CMDID_INITREAD};
    char value[CMD_VALUE_SIZE];
    // One byte is kept for the terminator. A zero byte inside the input ends the value early,
    // since encode formats it as a string.
    size_t take = n < sizeof value - 1 ? n : sizeof value - 1;
    memcpy(value, d, take);
    value[take] = '\0';
    // The command line ends at a line break and holds no "#" of its own.
    for (size_t i = 0; i < take; i++)
        if (value[i] == '\r' || value[i] == '\n' || value[i] == '#')
            value[i] = ' ';
    ClientCmdData_t rec;
    CmdData *list = nullptr;
    // The verb byte 8 gives 8 % 6 = 2, a read. The divisor is written out, so it has to follow the
    // length of verbs.
    encode(verbs[(data[1] & 0x7F) % 6], Paths[data[0] % NPATHS], value, &rec, &list);
    cmddata_free(&list);
    // Empties the panel queue so that messages queued by one input do not pile up over the run.
    remove_all_panel_sendqueue();
    return 0;
}
