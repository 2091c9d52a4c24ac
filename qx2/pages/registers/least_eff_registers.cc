// The user effects-processor wipe registers of the register cache: their
// presence and names by bank group, and the report of changes to the page.
#include "qx2/objects/dw.h"

#include "qx2/runtime/dispatch.h"

#include <cstring>

namespace {

// Keeps a table of named registers, addressed by bank, group and number, and answers whether one
// exists and what it is called. Register_SetEff fills or empties an entry, and the readers go
// through one bounds check, so a bad index reads as an absent register. While reporting is on,
// each successful set also sends LMSG_REGISTER.
constexpr int kGroups = 2, kRegs = 99;

struct EffRegister {
    int32_t exist;
    char name[16];
};

EffRegister Eff[3][kGroups][kRegs];
int ReportOn = 0;

// Bank index of a hundred (100, 200, 300), -1 for any other.
int bank(int hundred) { return hundred == 100 ? 0 : hundred == 200 ? 1 : hundred == 300 ? 2 : -1; }

const EffRegister *find(int b, int group, int n)
{
    if (b < 0 || group < 0 || group >= kGroups || n < 0 || n >= kRegs)
        return nullptr;
    return &Eff[b][group][n];
}

int exist(int b, int group, int n)
{
    const EffRegister *r = find(b, group, n);
    return r && r->exist ? 1 : 0;
}

// Gives "" rather than null for an absent register. Otherwise the pointer leads into the table, so
// a later set of the same register changes the text behind it.
const char *name(int b, int group, int n)
{
    const EffRegister *r = find(b, group, n);
    return r && r->exist ? r->name : "";
}

} // namespace

int Register_StatusReport(int on)
{
    ReportOn = on ? 1 : 0;
    return 0;
}

int Register_Exist_Eff100(int group, int n) { return exist(0, group, n); }
int Register_Exist_Eff200(int group, int n) { return exist(1, group, n); }
int Register_Exist_Eff300(int group, int n) { return exist(2, group, n); }
const char *Register_Name_Eff100(int group, int n) { return name(0, group, n); }
const char *Register_Name_Eff200(int group, int n) { return name(1, group, n); }
const char *Register_Name_Eff300(int group, int n) { return name(2, group, n); }

// Null text empties the entry, while an empty string still makes it exist.
int Register_SetEff(int hundred, int group, int n, const char *text)
{
    int b = bank(hundred);
    if (!find(b, group, n))
        return -1;
    EffRegister &r = Eff[b][group][n];
    r = {};
    if (text) {
        r.exist = 1;
        // Names are cut to 15 characters to leave room for the final zero.
        size_t len = strnlen(text, sizeof r.name - 1);
        std::memcpy(r.name, text, len);
        r.name[len] = 0;
    }
    if (ReportOn)
        SendMessage(LMSG_REGISTER, hundred, group, n, 0);
    return 0;
}

// Sends no message for the emptied entries.
void Register_ClearEff()
{
    std::memset(Eff, 0, sizeof Eff);
    ReportOn = 0;
}
