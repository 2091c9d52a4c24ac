// A unit that reports its own state: a switcher, an effects processor or
// the panel sends a self-diagnosis notice, an Ethernet status or an error
// status on its link, as the unit does when its self-diagnosis finds
// something.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>

namespace procsim {

// One report, in the words of the procsim command after "report":
//   swr1|swr2 error                     the switcher's error status
//   swr1|swr2 ethernet vqe1..vqe4 CODE  its link to an effects processor
//   swr1|swr2 notice ITEM HEX...        self-diagnosis item ITEM (0-13)
//   vqe1..vqe4 error
//   vqe1..vqe4 ethernet ktr1|ktr2 CODE  its link to a switcher
//   vqe1..vqe4 notice ITEM HEX...       self-diagnosis item ITEM (20-24)
//   panel error CODE                    the panel's error message
//   panel ethernet dcu1|dcu2 CODE       its link to a DCU
//   panel notice ITEM HEX...            self-diagnosis item ITEM (1-9)
// CODE is four hexadecimal digits, ITEM a decimal number, HEX the data
// bytes of the item (the panel's begin with its unit: 0 SCU, 1 DCU1, 2
// DCU2). Returns "ok", or a line beginning "error:".
std::string report_selfdiag(Sim &sim, const std::string &words);

// The message a report sends and the link it goes on; false for words
// that name no report.
bool selfdiag_message(const std::string &words, Link *link, Bytes *message);

} // namespace procsim
