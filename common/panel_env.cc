/*
 * Turns board paths, ports and waits into those in force, from environment variables read afresh
 * at each call with nothing cached. Both path forms take the root from panel_root() and join it by
 * the same rules.
 */
#include "common/panel_env.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char *panel_root()
{
    const char *r = getenv("PANEL_ROOT");
    return r ? r : "";
}

const char *panel_path(const char *board_path, char *buf, size_t n)
{
    if (buf == nullptr || n == 0)
        return buf;
    if (board_path == nullptr) {
        buf[0] = '\0';
        return buf;
    }
    const char *root = panel_root();
    if (board_path[0] != '/' || root[0] == '\0') {
        snprintf(buf, n, "%s", board_path);
        return buf;
    }
    size_t rl = strlen(root);
    // The path brings its own leading slash: root "/tmp/t/" and "/etc/x" give "/tmp/t/etc/x".
    while (rl > 1 && root[rl - 1] == '/')
        rl--;
    snprintf(buf, n, "%.*s%s", static_cast<int>(rl), root, board_path);
    return buf;
}

std::string panel_path(std::string_view board_path)
{
    std::string p(board_path);
    const char *root = panel_root();
    if (p.empty() || p[0] != '/' || root[0] == '\0')
        return p;
    std::string r(root);
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    return r + p;
}

int panel_port(int port)
{
    const char *o = getenv("PANEL_PORT_OFFSET");
    if (o == nullptr || *o == '\0')
        return port;
    long off = strtol(o, nullptr, 10);
    if (off < 0 || off > 60000)
        off = 0;
    long p = port + off;
    // Port 8000 with offset 60000 would pass 65535, so it stays 8000.
    if (p > 65535)
        p = port;
    return static_cast<int>(p);
}

long panel_scaled_ms(long ms)
{
    const char *s = getenv("PANEL_TIME_SCALE_PCT");
    if (s == nullptr || *s == '\0')
        return ms;
    long pct = strtol(s, nullptr, 10);
    if (pct <= 0 || pct > 100)
        return ms;
    long r = ms * pct / 100;
    // Integer division would turn 5 ms at 10 per cent into 0; a scaled wait is at least 1 ms.
    return r > 0 ? r : 1;
}
