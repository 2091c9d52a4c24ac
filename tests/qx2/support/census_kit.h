// Census of the path lines the menu sends to the panel interface daemon.
//
// Each distinct line (verb, path, value) is sent with its own verb on a text
// client of a running daemon and classified: served, unknown to the tree,
// refused or silent. A line whose meaning depends on a row the menu sent
// before it (kDependences) is sent once the daemon has confirmed that row's
// value. Lines that are not served must appear in census_listed.txt with
// their reason.
#pragma once

#include <string>

namespace census_kit {

// sent_text: the raw text the menu sent on its link, lines separated by "\n".
// Classifies the distinct lines against the daemon listening on varnix_port
// (whose log is varnix_log_path) and returns a failure text naming every line
// that is neither served nor listed; empty when all are served or listed.
std::string unlisted_report(const std::string &sent_text, int varnix_port,
                            const std::string &varnix_log_path);

}  // namespace census_kit

#include <vector>

namespace census_kit {

// How the daemon took one line.
enum class Outcome { Served, Unknown, Refused, Silent };
const char *outcome_name(Outcome o);

struct Verdict {
    std::string line;
    Outcome outcome = Outcome::Silent;
    std::string why; // the daemon's log lines about the line, if any
};

// Rows whose meaning depends on a row sent before them: the daemon reads a
// line matching `line` against the value the processors last confirmed for
// the row of the `context` line, and the menu sends such a line only once
// that value is confirmed. Patterns are fnmatch patterns of whole lines
// ("*" also crosses "@"); `empty` is the value the daemon reports for the
// context row after an empty value was put to it.
struct Dependence {
    const char *line;
    const char *context;
    const char *empty;
};
extern const Dependence kDependences[];

// A distinct line the menu sent and the context it was sent in: the line of
// kDependences' context pattern that last preceded its first sending, or
// empty.
struct Line {
    std::string text;
    std::string context;
};

// The distinct lines of sent_text (first-seen order, empty lines and the
// link's own connection lines left out).
std::vector<Line> distinct_lines(const std::string &sent_text);

// Sends each line on a new text client of the daemon at varnix_port and
// classifies it: an add, read or get is served when a notification of its
// path comes back; any other verb when the daemon encodes it without
// refusing it. A line with a context is sent once the daemon has confirmed
// its context, which a second client puts and subscribes to; a line that
// changes a context (a pattern type) is sent once the settings of the type
// in force that were asked for while it was in force have their answers, as
// the daemon reads a setting against the type in force at its notification
// pass. The refusals are read from the daemon's log, which this switches to
// the command parser and encoders at level 0.
// An add, read or get that `known` lists as silent is classified by what
// came while the others were awaited: nothing waits for its answer.
struct Listed;
std::vector<Verdict> classify(const std::vector<Line> &lines, int varnix_port, const std::string &varnix_log_path,
                              const std::vector<Listed> *known = nullptr);

// One entry of census_listed.txt: the outcome it covers ("unknown",
// "refused", "silent" or "any"), a pattern of the line (fnmatch, "*" also
// crosses "@") and the reason. An outcome written with the prefix "walk:"
// covers lines that only the page walk's system sends or leaves without an
// answer (pages the census cannot open on its dummy screen, rows its own
// puts give a value): the census does not count such an entry stale.
struct Listed {
    std::string outcome, pattern, reason;
    bool walk_only = false;
};
std::vector<Listed> listed();
// The entry that covers a verdict, or nullptr.
const Listed *listing(const std::vector<Listed> &list, const Verdict &v);
// The entry whose reason a served verdict belies: one that lists the line
// as unknown to the daemon's tree, or an add, read or get as left silent,
// when the daemon served it in the census's own system (entries of the
// walk's system alone and entries for any outcome belie nothing); nullptr
// when none.
const Listed *belied(const std::vector<Listed> &list, const Verdict &v);
// True when an entry of `list` for outcome `o` (or "any") covers `line`: a
// line the daemon is known to leave so, which no wait needs to await.
bool listed_as(const std::vector<Listed> &list, Outcome o, const std::string &line);

// What the daemon's log between the marks around `line` says about it (its
// parser's, encoders' and refusal texts, joined with " | "; empty when
// nothing): a refusal record counts only when its dumped argument is the
// line's own, and the decoders' texts, which come whenever an answer does,
// do not count.
std::string telling(const std::string &line, const std::string &window);

// Counts per outcome and per listed reason, as a printable table.
std::string summary(const std::vector<Verdict> &verdicts, const std::vector<Listed> &list);

// The menu puts a non-linear pattern type and changes that type's settings
// only once the processors confirmed it; the census sends each setting's
// line after its own type, wherever the distinct lines fall.
inline constexpr const char *kTypeThenSettings = "put VQE@Non Linear@Type#Wave\n"
                                                 "put VQE@Non Linear@Type#Flag\n"
                                                 "put VQE@Non Linear@Type#Wave\n"
                                                 "put VQE@Non Linear/Corner Pin@Non Linear@Wave@Mode#H&V\n"
                                                 "put VQE@Non Linear@Type#Flag\n"
                                                 "put VQE@Non Linear/Corner Pin@Non Linear@Flag@Form@Form#2\n";

} // namespace census_kit
