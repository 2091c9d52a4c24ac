// The units' own reports: the error status, the Ethernet status of their
// links and the self-diagnosis items, each in the message the unit sends.
#include "tests/procsim/plays_selfdiag.h"

#include <cstdlib>
#include <sstream>

namespace procsim {

namespace {

constexpr uint8_t EA_SETUP = 0x20;            // the switchers' set-up region
constexpr uint8_t SWR_SELFDIAG = 0x1B;        // its self-diagnosis items
constexpr uint8_t SWR_ERRORSTATUS = 0xFE;     // its error status
constexpr uint8_t SWR_ETHERNET_ITEM = 11;     // the Ethernet status item
constexpr uint8_t VQE_IF = 112;               // the effects processors' interface region
constexpr uint8_t VQE_ERRORSTATUS = 13;
constexpr uint8_t VQE_ETHERNET_ITEM = 21;
constexpr uint16_t PNL_GRP_ERROR = 7;         // the panel's error message group
constexpr uint16_t PNL_GRP_OPERATION = 11;
constexpr uint16_t PNL_SELFDIAG = 0x001B;
constexpr uint16_t PNL_ETHERNET = 0x001C;

// "name1".."nameN" -> 1..N; 0 for another word.
int numbered(const std::string &w, const std::string &name, int max)
{
    // The word must be the name plus exactly one character, so "vqe3" gives 3, while "vqe12" and
    // an empty word give 0. A last character that is not a digit falls outside 1..max and gives 0
    // too.
    if (w.size() != name.size() + 1 || w.compare(0, name.size(), name) != 0)
        return 0;
    int n = w.back() - '0';
    return n >= 1 && n <= max ? n : 0;
}

// Takes exactly four hexadecimal digits, which rules out a sign or a 0x prefix and keeps the value
// within 16 bits. The high byte goes first: "01F4" appends 0x01, 0xF4. On failure out is left as
// it was.
bool code_arg(const std::string &w, Bytes *out)
{
    if (w.size() != 4 || w.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    unsigned v = static_cast<unsigned>(std::strtoul(w.c_str(), nullptr, 16));
    out->push_back(static_cast<uint8_t>(v >> 8));
    out->push_back(static_cast<uint8_t>(v));
    return true;
}

// Appends the item number and then the bytes parse_hex reads from the rest of the line. The number
// is already in out when the hex is refused, so a caller must drop the buffer on false.
bool item_arg(std::istringstream &in, int lo, int hi, Bytes *out)
{
    std::string w, rest;
    if (!(in >> w) || w.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int item = std::atoi(w.c_str());
    if (item < lo || item > hi)
        return false;
    out->push_back(static_cast<uint8_t>(item));
    std::getline(in, rest);
    Bytes data;
    if (!parse_hex(rest, &data))
        return false;
    out->insert(out->end(), data.begin(), data.end());
    return true;
}

} // namespace

// Builds the body in ad word by word and wraps it for the unit's link. *message is written only on
// success, but *link may already be set when false is returned.
bool selfdiag_message(const std::string &words, Link *link, Bytes *message)
{
    std::istringstream in(words);
    std::string unit, what, arg;
    in >> unit >> what;
    // Missing words stay empty and match no unit, so they end in false. At most one of the two
    // numbers is nonzero, and the choices below test swr first.
    const int swr = numbered(unit, "swr", 2), vqe = numbered(unit, "vqe", 4);
    Bytes ad;
    if (swr || vqe) {
        *link = PROC_LINK;
        ad = swr ? Bytes{EA_SETUP} : Bytes{VQE_IF, 0};
        if (what == "error") {
            ad.push_back(swr ? SWR_ERRORSTATUS : VQE_ERRORSTATUS);
        } else if (what == "ethernet") {
            if (!(in >> arg))
                return false;
            int peer = swr ? numbered(arg, "vqe", 4) : numbered(arg, "ktr", 2);
            if (!peer)
                return false;
            // Only a switcher's body has the group byte before the item: "swr1 ethernet vqe3 01F4"
            // gives 20 1B 0B 03 01 F4, "vqe2 ethernet ktr1 0001" gives 70 00 15 01 00 01.
            if (swr)
                ad.push_back(SWR_SELFDIAG);
            ad.push_back(swr ? SWR_ETHERNET_ITEM : VQE_ETHERNET_ITEM);
            ad.push_back(static_cast<uint8_t>(peer));
            if (!(in >> arg) || !code_arg(arg, &ad))
                return false;
        } else if (what == "notice") {
            if (swr)
                ad.push_back(SWR_SELFDIAG);
            if (!item_arg(in, swr ? 0 : 20, swr ? 13 : 24, &ad))
                return false;
        } else {
            return false;
        }
        *message = swr ? swr_message(static_cast<uint8_t>(swr), ad)
                       : vqe_message(static_cast<uint8_t>(2 + vqe), 1, ad);
        return true;
    }
    if (unit != "panel")
        return false;
    *link = PANEL_LINK;
    if (what == "error") {
        if (!(in >> arg) || !code_arg(arg, &ad))
            return false;
        *message = panel_group_message(PNL_GRP_ERROR, ad);
    } else if (what == "ethernet") {
        int dcu = (in >> arg) ? numbered(arg, "dcu", 2) : 0;
        if (!dcu)
            return false;
        ad.push_back(static_cast<uint8_t>(dcu));
        if (!(in >> arg) || !code_arg(arg, &ad))
            return false;
        *message = panel_message(PNL_GRP_OPERATION, PNL_ETHERNET, ad);
    } else if (what == "notice") {
        // The item goes after the first data byte, the unit's (0 SCU, 1
        // DCU1, 2 DCU2).
        Bytes item;
        // At least one data byte is needed, because item[1] is read below as the unit.
        if (!item_arg(in, 1, 9, &item) || item.size() < 2)
            return false;
        // Item 5 with data 01 AA arrives as 05 01 AA and leaves as 01 05 AA.
        ad = Bytes{item[1], item[0]};
        ad.insert(ad.end(), item.begin() + 2, item.end());
        *message = panel_message(PNL_GRP_OPERATION, PNL_SELFDIAG, ad);
    } else {
        return false;
    }
    return true;
}

std::string report_selfdiag(Sim &sim, const std::string &words)
{
    Link link = PROC_LINK;
    Bytes message;
    // Nothing is sent unless the whole report was understood, so a wording error and a link that
    // is down give different answers.
    if (!selfdiag_message(words, &link, &message))
        return "error: report swr1|swr2|vqe1..vqe4|panel error|ethernet|notice ...";
    return sim.send_frame(link, message) ? "ok" : "error: link down";
}

} // namespace procsim
