// The units' models and circuit boards of a simulated system, as Varnix's
// settings file states them.
#include "tests/procsim/procsim.h"

#include <cstdio>

namespace procsim {

// The row with the null name ends the search in choose_models, so new rows go above it. An empty
// string is a usable value here: varnix_unit_settings then leaves that line out.
const ModelSet kModelSets[] = {
    {"most-pages", "WDQ6474B", "KTR6444G", "10:OK 9:OK 13:OK 11:OK", "JXR2444",
     "the default: extension ports, format converters and their boards, resizers, key delay modes, 3D modes"},
    {"wide-switcher", "WDQ6474B", "KTR6444X", "", "JXR2444",
     "the colour correctors' Copy/Swap and YUV/RGB Clip pages of the wide switchers"},
    {"simple-pp", "WDQ6474B", "KTR8444", "4:OK 0:OK", "JXR2444",
     "Simple P/P Re-Entry Assign (its format-converter pages the default opens too)"},
    {"compact-panel", "WDQ2477", "KTR6444G", "10:OK 9:OK 13:OK 11:OK", "JXR2444",
     "the Custom Button page of the compact panels"},
    {"one-converter", "WDQ6474B", "KTR6444G", "10:OK 13:OK", "JXR2444",
     "no page of its own: one converter and one output board; its Input tab opens 7332.200, the default's 7332.300"},
    {"none", "", "", "", "", "no model for any unit: the menu knows none"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Copies the row to both switchers and every vqe_model_code entry, whichever units are in use. An
// unknown name gives false and leaves the options untouched.
bool choose_models(Options *o, const std::string &name)
{
    for (const ModelSet *m = kModelSets; m->name != nullptr; m++) {
        if (name != m->name)
            continue;
        o->panel_model = m->panel;
        for (int s = 0; s < 2; s++) {
            o->swr_model[s] = m->switcher;
            o->swr_boards[s] = m->boards;
        }
        for (std::string &v : o->vqe_model_code)
            v = m->vqe;
        return true;
    }
    return false;
}

std::string varnix_unit_settings(const Options &o)
{
    std::string out;
    auto line = [&](const char *key, int unit, const std::string &value) {
        // An empty value writes no key at all, so options filled from the "none" set give an empty
        // text.
        if (value.empty())
            return;
        char k[32];
        std::snprintf(k, sizeof k, key, unit);
        out += std::string(k) + "=" + value + "\n";
    };
    // The panel's key takes its number from the fourth element of its address, while switchers and
    // processors are numbered by slot from 1. With swr_ids {0, 5}, only the SWR2 lines can appear.
    line("ModelCodePNL%d", o.panel_address[3], o.panel_model);
    for (int s = 0; s < 2; s++) {
        if (o.swr_ids[s] == 0)
            continue;
        line("ModelCodeSWR%d", s + 1, o.swr_model[s]);
        line("CircuitBoardsSWR%d", s + 1, o.swr_boards[s]);
    }
    for (int k = 0; k < 4; k++)
        if (o.vqe_ids[k] != 0)
            line("ModelCodeVQE%d", k + 1, o.vqe_model_code[k]);
    return out;
}

} // namespace procsim
