// Processor error and status texts, the Online Manual check and the
// viewer child.
#include "qx2/runtime/diagfocus.h"

#include "common/panel_env.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

int Diag_ViewerPid = 0;

namespace {

enum class Dev { Swr, Vqe, Pnl, Dcu };

struct Reader {
    FILE *out;
    const char *name;
    Dev dev;
    bool status; // also write OK lines
    int lines;

    void put(const char *text)
    {
        std::fprintf(out, "%s%s", name, text);
        lines++;
    }
};

bool has(const char *line, const char *part) { return std::strstr(line, part) != nullptr; }

// Reads one status file; returns the number of lines written.
int read_status(FILE *out, const char *path, const char *name, Dev dev, bool status)
{
    if (!path)
        return 0;
    FILE *in = std::fopen(path, "r");
    if (!in)
        return 0;
    Reader r{out, name, dev, status, 0};
    bool power[5] = {};
    bool ref_present = false, ref_status_ok = false;
    char line[100];
    char text[64];
    while (std::fgets(line, sizeof line, in)) {
        if (std::strncmp(line, "Mainframe:Fan-", 14) == 0) {
            char fan[3] = {line[14], line[14] ? line[15] : '\0', 0};
            if (!fan[0] || !fan[1])
                continue;
            bool err = has(line + 16, ":ERROR");
            const char *word = dev == Dev::Swr ? "FAN" : "Fan";
            if (err || status) {
                std::snprintf(text, sizeof text, " : %s-%s Stop %s\n", word, fan, err ? "Error" : "OK");
                if (err)
                    r.put(text);
                else
                    r.put(text);
            }
        } else if (std::strncmp(line, "Power", 5) == 0 && line[5] >= '1' && line[5] <= '4') {
            int unit = line[5] - '0';
            const char *rest = line + 6;
            if (std::strncmp(rest, ":Exist:", 7) == 0) {
                power[unit] = has(rest + 7, "OK");
                continue;
            }
            const char *kind = std::strncmp(rest, ":AC:", 4) == 0   ? "AC"
                               : std::strncmp(rest, ":DC:", 4) == 0 ? "DC"
                               : std::strncmp(rest, ":Fan:", 5) == 0 ? "FAN"
                                                                     : nullptr;
            if (!kind || !power[unit])
                continue;
            bool err = has(rest, "ERROR");
            if (err || status) {
                std::snprintf(text, sizeof text, " : Power%d %s %s\n", unit, kind, err ? "Error" : "OK");
                r.put(text);
            }
        } else if (std::strncmp(line, "Board", 5) == 0) {
            bool err = has(line, "ERROR");
            if (has(line, ":Fuse:")) {
                if (err || status)
                    r.put(err ? " : Fuse Error\n" : " : Fuse OK\n");
            } else if (dev == Dev::Pnl && has(line, ":Temp:")) {
                if (err || status)
                    r.put(err ? " : Thermo Error\n" : " : Thermo OK\n");
            }
        } else if (std::strncmp(line, "Reference", 9) == 0) {
            bool err = has(line, ":ERROR");
            if (has(line, ":Exist")) {
                ref_present = !err;
                ref_status_ok = false;
                if (err)
                    r.put(" : No Reference\n");
                else if (status && dev == Dev::Dcu)
                    r.put(" : Reference OK\n");
            } else if (has(line, ":Status") && dev != Dev::Pnl) {
                if (!ref_present)
                    continue;
                ref_status_ok = !err && has(line, ":OK");
                if (err)
                    r.put(" : Reference Error\n");
            } else if (has(line, ":Lock") && dev != Dev::Pnl) {
                if (ref_present && ref_status_ok && err)
                    r.put(" : Reference Unlocked\n");
            }
        }
    }
    std::fclose(in);
    return r.lines;
}

int detect(bool status, int panel, const char *swr1, const char *swr2, const char *vqe1, const char *vqe2,
           const char *vqe3, const char *vqe4, const char *pnl, const char *dcu1, const char *dcu2, const char *out)
{
    if (!out)
        return 0;
    FILE *f = std::fopen(out, "w");
    if (!f)
        return 0;
    int n = 0;
    n += read_status(f, swr1, "SWR1", Dev::Swr, status);
    n += read_status(f, swr2, "SWR2", Dev::Swr, status);
    n += read_status(f, vqe1, "VQE1", Dev::Vqe, status);
    n += read_status(f, vqe2, "VQE2", Dev::Vqe, status);
    n += read_status(f, vqe3, "VQE3", Dev::Vqe, status);
    n += read_status(f, vqe4, "VQE4", Dev::Vqe, status);
    if (panel >= 1 && panel <= 4) {
        char name[8];
        std::snprintf(name, sizeof name, "PNL%d", panel);
        n += read_status(f, pnl, name, Dev::Pnl, status);
    }
    n += read_status(f, dcu1, "DCU1", Dev::Dcu, status);
    n += read_status(f, dcu2, "DCU2", Dev::Dcu, status);
    std::fclose(f);
    return n;
}

} // namespace

int detect_error(int panel, const char *swr1, const char *swr2, const char *vqe1, const char *vqe2, const char *vqe3,
                 const char *vqe4, const char *pnl, const char *dcu1, const char *dcu2, const char *out)
{
    return detect(false, panel, swr1, swr2, vqe1, vqe2, vqe3, vqe4, pnl, dcu1, dcu2, out);
}

int detect_status(int panel, const char *swr1, const char *swr2, const char *vqe1, const char *vqe2, const char *vqe3,
                  const char *vqe4, const char *pnl, const char *dcu1, const char *dcu2, const char *out)
{
    return detect(true, panel, swr1, swr2, vqe1, vqe2, vqe3, vqe4, pnl, dcu1, dcu2, out);
}

void sig_chld(int)
{
    if (Diag_ViewerPid) {
        int status;
        wait(&status);
        Diag_ViewerPid = 0;
    }
}

int Diag_FocusDiag()
{
    if (FileExist(panel_path("/usr/local/etc/UsersGuide_E.pdf").c_str())) {
        Log_Output(5, LOGMOD_DIAG, "/usr/local/etc/UsersGuide_E.pdf exist!!");
        return 0;
    }
    Log_Output(5, LOGMOD_DIAG, "/usr/local/etc/UsersGuide_E.pdf not exist.");
    return -1;
}

int Diag_FocusQX2()
{
    std::printf("Diag_FocusQX2:: start. cpid = %d\n", Diag_ViewerPid);
    if (Diag_ViewerPid) {
        kill(Diag_ViewerPid, SIGTERM);
        sleep(1);
        Diag_ViewerPid = 0;
    }
    return 0;
}
