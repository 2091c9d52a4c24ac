// Census of the path lines the menu sends to the panel interface daemon.
//
// Each distinct line (verb, path, value) is sent with its own verb on a text
// client of a running daemon and classified: served, unknown to the tree,
// refused or silent. Lines that are not served must appear in
// census_listed.txt with their reason.
#pragma once

#include <string>

namespace census {

// sent_text: the raw text the menu sent on its link, lines separated by "\n".
// Classifies the distinct lines against the daemon listening on varnix_port
// (whose log is varnix_log_path) and returns a failure text naming every line
// that is neither served nor listed; empty when all are served or listed.
std::string unlisted_report(const std::string &sent_text, int varnix_port,
                            const std::string &varnix_log_path);

}  // namespace census
