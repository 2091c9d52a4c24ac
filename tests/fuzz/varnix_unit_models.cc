// The settings of the units' model codes and the switchers' circuit
// boards: each input line is one "key=value" line of the settings file
// (the key as it stands, so unknown keys come too). The keys are taken,
// judged once all are in, and then every switcher's boards are told to a
// client. A key is taken only when it is one of the twelve; a served code
// is its unit's name, a comma and 1-20 capitals, digits or "-"; each board
// line is the notice prefix, the switcher, a slot 0-127 told once, a known
// status and four hexadecimal digits, and there are as many as counted.
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/unit_models.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

const char *const Names[UNITMODEL_UNITS] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                             "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};

void once()
{
    static bool done = false;
    if (done)
        return;
    fuzzguard::root_with({"/tmp", "/var/tmp", "/var/log2"});
    Log_SetLevel(10);
    done = true;
}

bool known_key(const std::string &k)
{
    for (int u = 0; u < UNITMODEL_UNITS; u++) {
        if (k == std::string("ModelCode") + Names[u])
            return true;
        if (u == 4 || u == 5)
            if (k == std::string("CircuitBoards") + Names[u])
                return true;
    }
    return false;
}

bool code_ok(int u, const char *v)
{
    size_t n = strlen(Names[u]);
    if (strncmp(v, Names[u], n) != 0 || v[n] != ',')
        return false;
    const char *code = v + n + 1;
    size_t len = strlen(code);
    if (len < 1 || len > static_cast<size_t>(UNITMODEL_CODE_MAX))
        return false;
    for (const char *p = code; *p; p++)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '-'))
            return false;
    return true;
}

// One told line of switcher swr; its slot into *slot.
bool board_line_ok(const std::string &l, int swr, int *slot)
{
    const std::string head = std::string("INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR") +
                             static_cast<char>('0' + swr) + ",";
    if (l.size() < head.size() + 2 || l.compare(0, head.size(), head) != 0 || l.compare(l.size() - 2, 2, "\r\n") != 0)
        return false;
    std::string v = l.substr(head.size(), l.size() - head.size() - 2);
    size_t c1 = v.find(','), c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
    if (c2 == std::string::npos || c1 == 0 || c1 > 3)
        return false;
    int s = 0;
    for (size_t i = 0; i < c1; i++) {
        if (v[i] < '0' || v[i] > '9')
            return false;
        s = s * 10 + (v[i] - '0');
    }
    std::string status = v.substr(c1 + 1, c2 - c1 - 1), id = v.substr(c2 + 1);
    if (s > 127 || (status != "OK" && status != "NG" && status != "EMPTY") || id.size() != 4)
        return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    *slot = s;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    once();
    unitmodels_reset();
    std::string in(reinterpret_cast<const char *>(data), size);
    size_t at = 0;
    while (at < in.size()) {
        size_t end = in.find('\n', at);
        std::string line = in.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? in.size() : end + 1;
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // The settings reader gives the key and value as C texts.
        key.resize(strlen(key.c_str()));
        value.resize(strlen(value.c_str()));
        if (unitmodels_setting(key.c_str(), value.c_str()) != (known_key(key) ? 1 : 0))
            abort();
    }
    int refused = unitmodels_check();
    if (refused < 0 || refused > UNITMODEL_UNITS + 2)
        abort();
    for (int u = 0; u < UNITMODEL_UNITS; u++) {
        const char *v = unitmodels_code_value(u);
        if (v != nullptr && !code_ok(u, v))
            abort();
    }
    if (unitmodels_code_value(-1) != nullptr || unitmodels_code_value(UNITMODEL_UNITS) != nullptr)
        abort();
    for (int swr = 1; swr <= 2; swr++) {
        int n = unitmodels_board_count(swr);
        if (n < 0 || n > UNITMODEL_BOARDS_MAX || unitmodels_tell_boards(swr, 0) != n)
            abort();
        std::set<int> slots;
        int lines = 0;
        for (SendQueue_t *q = client_sendqueue_head(0); q != nullptr; q = q->next) {
            int slot = -1;
            if (!board_line_ok(std::string(reinterpret_cast<const char *>(q->buf), q->length), swr, &slot) ||
                !slots.insert(slot).second)
                abort();
            lines++;
        }
        if (lines != n)
            abort();
        remove_all_client_sendqueue(0);
    }
    if (unitmodels_board_count(0) != 0 || unitmodels_board_count(3) != 0)
        abort();
    unitmodels_reset();
    return 0;
}
