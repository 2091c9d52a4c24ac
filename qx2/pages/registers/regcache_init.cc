// The cache's subscription sets: the lists it asks for at start-up, those
// of the multi-program Sub regions and of the new frame-memory mode, and
// the removal of every list at shut-down.
#include "qx2/pages/registers/regcache.h"

#include "qx2/runtime/net.h"

#include <cstring>

namespace {

// Subscribes to the register lists with "add" lines and drops them with "remove" lines. Most sets
// walk a region table through lines(), which sends one command for each name the row choice lets
// through. The start-up set takes the main rows and the multi-program set the rows containing
// "Sub", so the effect and snapshot tables are split between the two without overlap. The
// shut-down set walks the full tables, whichever of the add sets were sent.
enum SubRows : int { ROWS_MAIN, ROWS_SUB, ROWS_ALL };

// The match on "Sub" is case-sensitive and may fall anywhere in the name. An empty table name is
// refused by both ROWS_MAIN and ROWS_SUB, while ROWS_ALL takes names as they stand.
bool takes(const char *name, SubRows rows)
{
    bool sub = std::strstr(name, "Sub") != nullptr;
    switch (rows) {
    case ROWS_MAIN:
        return name[0] && !sub;
    case ROWS_SUB:
        return sub;
    case ROWS_ALL:
        return true;
    }
    return false;
}

// format must hold exactly one %s, which receives the table name.
void lines(const char *format, const char *const *table, int n, SubRows rows)
{
    for (int i = 0; i < n; i++)
        if (takes(table[i], rows))
            Net_SendCommandFormat(format, table[i]);
}

const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};

} // namespace

int Register_InitCommand()
{
    lines("add Effect@Effect@Attribute@List@%s", EffectCmd, REG_EFFECT_REGIONS, ROWS_MAIN);
    // The master lists have paths of their own that do not fit the per-region format, so they are
    // sent as separate lines.
    Net_SendCommand("add Effect@Master Timeline@Store/Recall@List");
    lines("add Snapshot@Snapshot@Attribute@%s@List", SnapshotCmd, REG_SNAPSHOT_REGIONS, ROWS_MAIN);
    Net_SendCommand("add Snapshot@Master Snapshot@Store/Recall@List");
    lines("add Snapshot@Wipe Snapshot@%s@List", kBanks, 4, ROWS_ALL);
    lines("add Snapshot@VQE Snapshot@%s@List", kBanks, 4, ROWS_ALL);
    lines("add Snapshot@Key Snapshot@Attribute@%s@List", KeySSCmd, REG_KEYSS_KEYS, ROWS_ALL);
    Net_SendCommand("add Shotbox@Register@Store/Recall@List");
    Net_SendCommand("add Macro@Register@List");
    return 0;
}

int Register_InitCommand_MP2()
{
    lines("add Effect@Effect@Attribute@List@%s", EffectCmd, REG_EFFECT_REGIONS, ROWS_SUB);
    lines("add Snapshot@Snapshot@Attribute@%s@List", SnapshotCmd, REG_SNAPSHOT_REGIONS, ROWS_SUB);
    lines("add Snapshot@Wipe Snapshot@%s@List", WipeSSCmd, REG_WIPESS_REGIONS, ROWS_SUB);
    lines("add Snapshot@VQE Snapshot@%s@List", VQESSCmd, REG_VQESS_REGIONS, ROWS_SUB);
    return 0;
}

int Register_InitCommand_FmemV6()
{
    lines("add Snapshot@Snapshot@Clip Event@%s@List", ClipEventCmd, REG_CLIP_USERS, ROWS_ALL);
    return 0;
}

// A list added to one of the sets above needs its counterpart here, or it stays subscribed after
// shut-down.
int Register_DeathCommand()
{
    lines("remove Effect@Effect@Attribute@List@%s", EffectCmd, REG_EFFECT_REGIONS, ROWS_ALL);
    Net_SendCommand("remove Effect@Master Timeline@Store/Recall@List");
    lines("remove Snapshot@Snapshot@Attribute@%s@List", SnapshotCmd, REG_SNAPSHOT_REGIONS, ROWS_ALL);
    Net_SendCommand("remove Snapshot@Master Snapshot@Store/Recall@List");
    lines("remove Snapshot@Wipe Snapshot@%s@List", WipeSSCmd, REG_WIPESS_REGIONS, ROWS_ALL);
    lines("remove Snapshot@VQE Snapshot@%s@List", VQESSCmd, REG_VQESS_REGIONS, ROWS_ALL);
    lines("remove Snapshot@Key Snapshot@Attribute@%s@List", KeySSCmd, REG_KEYSS_KEYS, ROWS_ALL);
    Net_SendCommand("remove Shotbox@Register@Store/Recall@List");
    Net_SendCommand("remove Macro@Register@List");
    lines("remove Snapshot@Snapshot@Clip Event@%s@List", ClipEventCmd, REG_CLIP_USERS, ROWS_ALL);
    return 0;
}
