// procsim: the processor simulator on the command line.
//
//   procsim [--offset N] [--rate HZ] [--no-fields] [--varnix ADDR] [--small] [--second-program]
//           [--models SET] [--varnix-settings] [--verbose]
//
// It plays a complete system: the panel, both switchers and the four
// effects processors. --small plays the panel and the switchers alone
// (no effects processor, the older frame-memory generation).
// --second-program sets every bank of the switchers to Multi Program 2.
// --models gives the units another set of models (--models help lists
// them). --varnix-settings prints the lines of Varnix's settings file that
// state the system's models and boards, and ends.
//
// Commands on standard input, one a line:
//   send panel|proc HEX...   a stream frame with these payload bytes
//   raw panel|proc HEX...    these exact bytes
//   rate HZ                  video-field rate (0 stops them)
//   drop                     close both links (they are made again)
//   stop / start             take the simulator down / up
//   status                   links and counters
//   report UNIT WHAT ...     a unit reports its self-diagnosis: UNIT swr1,
//                            swr2, vqe1-vqe4 or panel; WHAT error [CODE],
//                            ethernet LINK CODE or notice ITEM HEX...
//   quit                     end
// Each answer is one line on standard output, written out at once (the demo
// sends its commands through a named pipe and reads them in a log file).
// Without commands it runs until it gets SIGINT or SIGTERM.
#include "tests/procsim/plays_selfdiag.h"
#include "tests/procsim/procsim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace {

volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

int usage()
{
    fprintf(stderr, "usage: procsim [--offset N] [--rate HZ] [--no-fields] [--varnix ADDR] [--small] "
                    "[--second-program] [--models SET] [--varnix-settings] [--verbose]\n");
    return 2;
}

int model_sets()
{
    fprintf(stderr, "model sets of --models:\n");
    for (const procsim::ModelSet *m = procsim::kModelSets; m->name != nullptr; m++)
        fprintf(stderr, "  %-14s %s\n", m->name, m->opens);
    return 2;
}

bool link_arg(const std::string &w, procsim::Link *l)
{
    if (w == "panel")
        *l = procsim::PANEL_LINK;
    else if (w == "proc")
        *l = procsim::PROC_LINK;
    else
        return false;
    return true;
}

void command(procsim::Sim &sim, const std::string &line, bool *quit)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb.empty())
        return;
    if (verb == "send" || verb == "raw") {
        std::string which, rest;
        in >> which;
        std::getline(in, rest);
        procsim::Link l;
        procsim::Bytes b;
        if (!link_arg(which, &l) || !procsim::parse_hex(rest, &b)) {
            printf("error: %s panel|proc HEX...\n", verb.c_str());
            return;
        }
        bool ok = verb == "send" ? sim.send_frame(l, b) : sim.send_raw(l, b);
        printf("%s\n", ok ? "ok" : "error: link down");
    } else if (verb == "rate") {
        double hz = -1;
        if (!(in >> hz) || hz < 0 || hz > 1000) {
            printf("error: rate 0..1000\n");
            return;
        }
        sim.set_field_rate(hz);
        printf("ok\n");
    } else if (verb == "drop") {
        sim.drop_links();
        printf("ok\n");
    } else if (verb == "stop") {
        sim.stop();
        printf("ok\n");
    } else if (verb == "start") {
        printf("%s\n", sim.start() ? "ok" : "error: cannot listen");
    } else if (verb == "status") {
        printf("panel %s, proc %s, accepts %d, connects %d, fields %u, received %zu\n",
               sim.link_up(procsim::PANEL_LINK) ? "up" : "down", sim.link_up(procsim::PROC_LINK) ? "up" : "down",
               sim.panel_accepts(), sim.proc_connects(), sim.fields_sent(), sim.received().size());
    } else if (verb == "report") {
        std::string rest;
        std::getline(in, rest);
        printf("%s\n", procsim::report_selfdiag(sim, rest).c_str());
    } else if (verb == "quit") {
        *quit = true;
    } else {
        printf("error: unknown command\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    procsim::Options o;
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--small")
            o = procsim::small_system();
    bool print_settings = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        auto value = [&]() -> const char * { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--offset") {
            const char *v = value();
            if (!v)
                return usage();
            o.port_offset = atoi(v);
        } else if (a == "--rate") {
            const char *v = value();
            if (!v)
                return usage();
            o.field_rate_hz = atof(v);
        } else if (a == "--varnix") {
            const char *v = value();
            if (!v)
                return usage();
            o.varnix_addr = v;
        } else if (a == "--small") {
            // taken above, before the other options
        } else if (a == "--models") {
            const char *v = value();
            if (!v || !procsim::choose_models(&o, v))
                return model_sets();
        } else if (a == "--varnix-settings") {
            print_settings = true;
        } else if (a == "--second-program") {
            for (uint8_t &c : o.me_config)
                c = 4;
        } else if (a == "--no-fields") {
            o.fields = false;
        } else if (a == "--verbose" || a == "-v") {
            o.verbose = true;
        } else {
            return usage();
        }
    }
    if (print_settings) {
        fputs(procsim::varnix_unit_settings(o).c_str(), stdout);
        return 0;
    }
    signal(SIGINT, on_signal);
    signal(SIGTERM, on_signal);
    signal(SIGPIPE, SIG_IGN);
    procsim::Sim sim(o);
    if (!sim.start()) {
        fprintf(stderr, "procsim: cannot listen on the panel port\n");
        return 1;
    }
    bool quit = false;
    bool input = true;
    std::string pending;
    while (!g_stop && !quit) {
        if (!input) {
            pause();
            continue;
        }
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0)
            continue;
        char buf[4096];
        ssize_t n = read(0, buf, sizeof buf);
        if (n <= 0) {
            input = false;
            continue;
        }
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            command(sim, pending.substr(0, nl), &quit);
            fflush(stdout);
            pending.erase(0, nl + 1);
        }
    }
    sim.stop();
    return 0;
}
