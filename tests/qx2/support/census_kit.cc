#include "tests/qx2/support/census_kit.h"

#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

namespace census_kit {

namespace {

// The verbs whose lines the census sends; login, logout and raw belong to
// the link itself, not to a row.
bool census_verb(const std::string &verb)
{
    static const char *const verbs[] = {"add", "remove", "put", "get", "assign", "set", "read", "initread", "default"};
    return std::any_of(std::begin(verbs), std::end(verbs), [&](const char *v) { return verb == v; });
}

std::string verb_of(const std::string &line) { return line.substr(0, line.find(' ')); }

// Waits until cond holds. The daemon answers thousands of lines, more
// slowly on a loaded machine: the wait gives up once `progress` has not
// grown for the whole generous deadline (or after twenty such deadlines, so
// a daemon that logs without end cannot hold the census).
bool wait_while_moving(const std::function<bool()> &cond, const std::function<size_t()> &progress)
{
    for (int round = 0; round < 20; round++) {
        size_t before = progress();
        if (testsupport::wait_until(cond, testsupport::kWaitMs))
            return true;
        if (progress() == before)
            return false;
    }
    return cond();
}

// The row of a line: the text after the verb (and the knob of an assign),
// up to its value.
std::string path_of(const std::string &line)
{
    size_t sp = line.find(' ');
    std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (verb_of(line) == "assign") {
        size_t at = rest.find('@');
        rest = at == std::string::npos ? "" : rest.substr(at + 1);
    }
    return rest.substr(0, rest.find('#'));
}

bool asks_answer(const std::string &verb) { return verb == "add" || verb == "read" || verb == "get"; }

std::string marker(size_t i) { return "CensusMark" + std::to_string(i); }
// Sent before a line whose context another client has just put: the log
// about the line begins after it.
const char *const kContextMark = "CensusContextMark";

// A text client of the daemon: hands each whole line that comes back to
// `take`.
class Client {
public:
    Client(int port, std::function<void(const std::string &)> take)
        : fd_(testsupport::tcp_connect(port)), take_(std::move(take))
    {
        if (fd_ >= 0)
            fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~Client()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;
    bool connected() const { return fd_ >= 0; }
    // The daemon ended the connection (or never took it).
    bool closed() const { return closed_ || fd_ < 0; }

    void drain()
    {
        char buf[65536];
        ssize_t n = 0;
        while (fd_ >= 0 && (n = read(fd_, buf, sizeof buf)) > 0)
            acc_.append(buf, static_cast<size_t>(n));
        if (fd_ >= 0 && (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)))
            closed_ = true;
        size_t start = 0;
        for (size_t nl = acc_.find('\n'); nl != std::string::npos; nl = acc_.find('\n', start)) {
            std::string l = acc_.substr(start, nl - start);
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            take_(l);
            start = nl + 1;
        }
        acc_.erase(0, start);
    }

    // Writes all of s, reading what comes back meanwhile so that neither
    // side blocks; false when the daemon ended the connection or took
    // nothing for the whole deadline.
    bool write_all(const std::string &s)
    {
        size_t done = 0;
        auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
        while (fd_ >= 0 && !closed_ && done < s.size() && std::chrono::steady_clock::now() < give_up) {
            ssize_t n = send(fd_, s.data() + done, s.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EPIPE)
                closed_ = true;
            if (n > 0) {
                done += static_cast<size_t>(n);
                give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
                continue;
            }
            pollfd p{fd_, POLLIN | POLLOUT, 0};
            poll(&p, 1, 100);
            drain();
        }
        return done == s.size();
    }

private:
    int fd_;
    bool closed_ = false;
    std::function<void(const std::string &)> take_;
    std::string acc_;
};

bool matches(const char *pattern, const std::string &line) { return fnmatch(pattern, line.c_str(), FNM_NOESCAPE) == 0; }

// The dependence whose context the line sets, or nullptr.
const Dependence *sets_context(const std::string &line)
{
    for (const Dependence *d = kDependences; d->line; d++)
        if (matches(d->context, line))
            return d;
    return nullptr;
}

bool answered(const std::set<std::string> &paths, const std::string &path)
{
    // The row itself, or a row under it when the line names a branch.
    auto it = paths.lower_bound(path);
    return it != paths.end() && (*it == path || it->compare(0, path.size() + 1, path + "@") == 0);
}

// Whether `line` holds `words` one after the other, however many spaces
// (the log pads its columns) stand between them.
bool has_words(const std::string &line, std::initializer_list<std::string_view> words)
{
    for (size_t start = line.find(*words.begin()); start != std::string::npos;
         start = line.find(*words.begin(), start + 1)) {
        size_t at = start;
        bool all = true;
        for (std::string_view w : words) {
            while (at != start && at < line.size() && (line[at] == ' ' || line[at] == '\t'))
                at++;
            if (line.compare(at, w.size(), w) != 0) {
                all = false;
                break;
            }
            at += w.size();
        }
        if (all)
            return true;
    }
    return false;
}

// The argument the daemon keeps of a line, which the dump of a refused
// record shows: the text after the verb (after the knob of an assign), with
// a closing "#" for every verb but put and set.
std::string argument_of(const std::string &line)
{
    size_t start = line.find_first_not_of(' ', line.find(' '));
    std::string rest = line.find(' ') == std::string::npos || start == std::string::npos ? "" : line.substr(start);
    const std::string verb = verb_of(line);
    if (verb == "assign") {
        size_t knob_end = rest.find('#');
        rest = knob_end == std::string::npos ? "" : rest.substr(knob_end + 1);
    }
    if (verb != "put" && verb != "set" && (rest.empty() || rest.back() != '#'))
        rest += '#';
    return rest;
}

bool refusal_line(const std::string &l) { return l.find("create_command() returns -1") != std::string::npos; }

// create_command's own lines, written just before the refusal of the same
// record: a row without an encoder, or the messages freed of an encoder that
// refused.
bool before_refusal(const std::string &l)
{
    return l.find("No function available for Encode.") != std::string::npos ||
           l.find("create_command: encfunc returns -1") != std::string::npos;
}

// The rule that opens and closes the dump of a refused record.
bool dump_rule(const std::string &l)
{
    size_t text = l.find("] ");
    return text != std::string::npos && l.size() > text + 2 &&
           l.find_first_not_of('#', text + 2) == std::string::npos;
}

// The argument in the dump that follows the refusal at lines[at]
// ("data->arg =         [...]"); false when the dump is not there.
bool dumped_argument(const std::vector<std::string> &lines, size_t at, std::string *arg)
{
    for (size_t k = at + 1; k < lines.size() && k <= at + 3; k++) {
        size_t name = lines[k].find("data->arg");
        if (name == std::string::npos || !has_words(lines[k], {"data->arg", "=", "["}))
            continue;
        size_t open = lines[k].find('[', name), close = lines[k].rfind(']');
        if (open == std::string::npos || close == std::string::npos || close <= open)
            continue;
        *arg = lines[k].substr(open + 1, close - open - 1);
        return true;
    }
    return false;
}

// The log between a line's marks without the refusal records of other
// lines: under load, the refusals of the lines the menu itself sends, or
// the daemon's own records (no client text: an empty argument), are logged
// between the marks of whatever census line was sent then. A record (the
// refusal, create_command's lines before it and the dump after it) stays
// only when its dumped argument is the line's own.
std::string without_others_records(const std::string &segment, const std::string &argument)
{
    std::vector<std::string> lines;
    std::istringstream in(segment);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    std::vector<bool> keep(lines.size(), true);
    for (size_t i = 0; i < lines.size(); i++) {
        std::string arg;
        if (!refusal_line(lines[i]) || !dumped_argument(lines, i, &arg) || arg == argument)
            continue;
        size_t from = i;
        while (from > 0 && before_refusal(lines[from - 1]))
            from--;
        // The dump: from its opening rule to its closing one, some twenty
        // lines on (without that, the refusal alone).
        size_t to = i + 1;
        int rules = 0;
        for (; to < lines.size() && to <= i + 30 && rules < 2; to++)
            rules += dump_rule(lines[to]) ? 1 : 0;
        if (rules < 2)
            to = i + 1;
        for (size_t k = from; k < to; k++)
            keep[k] = false;
        i = to - 1;
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); i++)
        if (keep[i])
            out += lines[i] + "\n";
    return out;
}

// The log lines between the marks that say something about the line sent
// between them: parser, encoder and refusal texts.
// Decoders of the processors' answers log whenever an answer comes, in
// between the marks of whatever line was sent then: their texts ("[time]
// [module] <name>_dec_<item>: ...") say nothing of the line. So do the
// walkers of the panel's SRAM reports ("pnl_set_sramopedata: ..."), which
// the SRAM decoder calls for each report, the daemon's own start-up reads
// of the whole record included.
bool from_decoder(const std::string &l)
{
    size_t text = l.find("] ");
    if (text == std::string::npos)
        return false;
    size_t colon = l.find(':', text);
    for (const char *walker : {"pnl_set_sramopedata:", "pnl_set_sramsysdata:"}) {
        size_t w = l.find(walker, text);
        if (w != std::string::npos && w + std::strlen(walker) == colon + 1 && l.find(' ', text + 2) > colon)
            return true;
    }
    size_t dec = l.find("_dec_", text);
    return colon != std::string::npos && dec != std::string::npos && dec < colon &&
           l.find(' ', text + 2) > colon;
}

std::string telling_lines(const std::string &segment)
{
    static const char *const words[] = {"could not analyse", "bad format", "unknown command", "refused",
                                        "Not supported", "ERROR", "returns -1", "No function", "illegal"};
    std::string out;
    std::istringstream in(segment);
    std::string l;
    while (std::getline(in, l))
        if (!from_decoder(l) &&
            std::any_of(std::begin(words), std::end(words), [&](const char *w) { return l.find(w) != std::string::npos; }))
            out += (out.empty() ? "" : " | ") + l;
    return out;
}

} // namespace

std::string telling(const std::string &line, const std::string &window)
{
    return telling_lines(without_others_records(window, argument_of(line)));
}

const char *outcome_name(Outcome o)
{
    switch (o) {
    case Outcome::Served: return "served";
    case Outcome::Unknown: return "unknown";
    case Outcome::Refused: return "refused";
    case Outcome::Silent: return "silent";
    }
    return "?";
}

const Dependence kDependences[] = {
    // A non-linear pattern's settings are read against the table of the
    // pattern type the effects processors last confirmed (an item number
    // means another setting under each type); an empty type switches the
    // effect off, which the daemon reports as "null".
    {"put VQE@Non Linear/Corner Pin@Non Linear@*@*", "put VQE@Non Linear@Type#*", "null"},
    {nullptr, nullptr, nullptr},
};

std::vector<Line> distinct_lines(const std::string &sent_text)
{
    std::vector<Line> out;
    std::set<std::string> seen;
    std::map<const Dependence *, std::string> last; // each dependence's context line sent last
    std::istringstream in(sent_text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.empty() || !census_verb(verb_of(l)) || path_of(l).empty())
            continue;
        if (const Dependence *d = sets_context(l))
            last[d] = l;
        if (!seen.insert(l).second)
            continue;
        Line line{l, ""};
        for (const Dependence *d = kDependences; d->line; d++)
            if (matches(d->line, l)) {
                line.context = last[d];
                break;
            }
        out.push_back(line);
    }
    return out;
}

std::vector<Verdict> classify(const std::vector<Line> &given, int varnix_port, const std::string &varnix_log_path,
                              const std::vector<Listed> *known)
{
    // The daemon answers an add at its next sending step, and a remove of
    // the same path before it ends the subscription unanswered: the removes
    // go last, once the answers to every line before them are in.
    std::vector<Line> lines;
    auto is_remove = [](const Line &l) { return verb_of(l.text) == "remove"; };
    std::copy_if(given.begin(), given.end(), std::back_inserter(lines), [&](const Line &l) { return !is_remove(l); });
    const size_t first_remove = lines.size();
    std::copy_if(given.begin(), given.end(), std::back_inserter(lines), is_remove);
    std::vector<Verdict> out;
    for (const Line &l : lines)
        out.push_back({l.text, Outcome::Silent, ""});
    // The lines whose answer nothing waits for: listed as left silent.
    std::vector<bool> unawaited(out.size(), false);
    if (known)
        for (size_t i = 0; i < out.size(); i++)
            unawaited[i] = listed_as(*known, Outcome::Silent, out[i].line);
    std::set<std::string> paths; // the answers: the paths of the notifications that came back
    auto dial = [&] { return std::make_unique<Client>(varnix_port, [&](const std::string &l) { paths.insert(l.substr(0, l.find('#'))); }); };
    std::unique_ptr<Client> main_client = dial();
    if (!main_client->connected()) {
        for (Verdict &v : out)
            v.why = "no connection to the daemon";
        return out;
    }
    // The parser's and the encoders' texts, and only theirs, at every level.
    real_stack::LogTail tail(varnix_log_path);
    std::string log_text;
    // The side client (below) is read here too, so that what the daemon
    // sends it (it re-reads analog rows on its own) does not pile up unread.
    std::vector<std::string> side_lines;
    std::unique_ptr<Client> side;
    auto drain = [&] {
        main_client->drain();
        if (side)
            side->drain();
        log_text += tail.more();
    };
    const std::string logging_on = "put Option@LogFile@Module@RemoveAll#1\n"
                                   "put Option@LogFile@Module@Add#32\nput Option@LogFile@Module@Add#34\n"
                                   "put Option@LogFile@Module@Add#38\nput Option@LogFile@Module@Add#39\n"
                                   "put Option@LogFile@LogLevel@Set#0\nput " + marker(0) + "\n";
    main_client->write_all(logging_on);
    // The marks come in the order sent: each is looked for from the last
    // one found, and in what was read since the last look.
    size_t mark_scan = 0;
    auto mark_found = [&](size_t i) {
        const std::string m = "[" + marker(i) + "]";
        size_t p = log_text.find(m, mark_scan);
        if (p == std::string::npos) {
            if (log_text.size() > m.size())
                mark_scan = std::max(mark_scan, log_text.size() - m.size());
            return false;
        }
        mark_scan = p;
        return true;
    };
    auto mark_seen = [&](size_t i) {
        return wait_while_moving([&] {
            drain();
            return mark_found(i);
        }, [&] { return log_text.size(); });
    };
    // The daemon takes text clients only once the panel's initial read is
    // over and closes any that come before: the census dials again, twice a
    // second at most, while the daemon's log shows it at work.
    auto next_dial = std::chrono::steady_clock::now();
    bool logging = wait_while_moving([&] {
        drain();
        if (main_client->closed() && std::chrono::steady_clock::now() >= next_dial) {
            next_dial = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            main_client = dial();
            log_text.clear();
            mark_scan = 0;
            main_client->write_all(logging_on);
        }
        return mark_found(0);
    }, [&] { return log_text.size(); });

    // The contexts: a second client puts a line's context and waits for the
    // daemon to notify the context's row with its value (the processors'
    // echo) before the line is sent. in_force holds the context line each
    // row was last confirmed with; a context line that the census itself
    // sends among the lines leaves its row unknown.
    std::set<std::string> subscribed;
    std::map<std::string, std::string> in_force;
    std::map<std::string, bool> confirmed;
    // The value each context row was last put to, by either client: the
    // processors echo the puts in order, so the row is settled once the
    // last notification the side client saw of it holds that value.
    std::map<std::string, std::string> last_put;
    std::vector<std::string> unconfirmed(out.size()); // a line's context the daemon did not confirm
    auto context_row = [](const std::string &ctx) { return path_of(ctx); };
    auto needs_context = [&](size_t i) {
        const std::string &ctx = lines[i].context;
        return !ctx.empty() && in_force[context_row(ctx)] != ctx;
    };
    auto notified_since = [&](size_t from, const std::string &row, const std::string *value) {
        for (size_t k = from; k < side_lines.size(); k++)
            if (side_lines[k].compare(0, row.size() + 1, row + "#") == 0 &&
                (!value || side_lines[k].substr(row.size() + 1) == *value))
                return true;
        return false;
    };
    auto last_notified = [&](const std::string &row, std::string *value) {
        for (size_t k = side_lines.size(); k-- > 0;)
            if (side_lines[k].compare(0, row.size() + 1, row + "#") == 0) {
                *value = side_lines[k].substr(row.size() + 1);
                return true;
            }
        return false;
    };
    auto settled_on = [&](const std::string &row, const std::string &value) {
        std::string last;
        return last_notified(row, &last) && last == value;
    };
    auto side_wait = [&](const std::function<bool()> &cond) {
        return wait_while_moving([&] {
            drain();
            side->drain();
            return cond();
        }, [&] { return log_text.size() + side_lines.size(); });
    };
    auto establish = [&](size_t i) {
        const std::string &ctx = lines[i].context;
        const std::string row = context_row(ctx);
        const Dependence *d = sets_context(ctx);
        std::string value = ctx.substr(ctx.find('#') + 1);
        if (value.empty() && d)
            value = d->empty;
        if (!side)
            side = std::make_unique<Client>(varnix_port, [&](const std::string &l) { side_lines.push_back(l); });
        if (subscribed.insert(row).second) {
            size_t from = side_lines.size();
            side->write_all("add " + row + "\n");
            side_wait([&] { return notified_since(from, row, nullptr); });
        }
        // Echoes of the census's own earlier puts of the row may still be on
        // their way (slowly on a loaded machine); one of them arriving after
        // the context would undo it. Wait for the last of them first.
        auto put_before = last_put.find(row);
        if (put_before != last_put.end()) {
            const std::string before = put_before->second;
            side_wait([&] { return settled_on(row, before); });
        }
        size_t from = side_lines.size();
        last_put[row] = value;
        bool ok = side->write_all(ctx + "\n") &&
                  side_wait([&] { return notified_since(from, row, &value) && settled_on(row, value); });
        in_force[row] = ctx;
        confirmed[row] = ok;
    };

    // Each line is followed by a mark the parser logs with its own number:
    // what the log says between two marks is about the line between them.
    // Lines that would change the daemon's logging are not sent.
    size_t logged = 0; // lines whose following mark the log showed
    // What the log says about each line logged so far. The log grows in
    // order, so a line's window is whole once the next line's mark is in:
    // each look goes on from the last line it explained.
    size_t explained = 0;                     // lines whose window was read
    size_t explained_pos = std::string::npos; // where the mark after them stands
    auto explain = [&] {
        if (explained_pos == std::string::npos) {
            explained_pos = log_text.find("[" + marker(0) + "]");
            if (explained_pos == std::string::npos)
                return;
        }
        for (; explained < logged; explained++) {
            const size_t i = explained, pos = explained_pos;
            size_t next = log_text.find("[" + marker(i + 1) + "]", pos);
            if (next == std::string::npos)
                break;
            size_t seg_from = log_text.find('\n', pos);
            size_t seg_to = log_text.rfind('\n', next);
            if (seg_from != std::string::npos && seg_to != std::string::npos && seg_to > seg_from) {
                std::string seg = log_text.substr(seg_from + 1, seg_to - seg_from - 1);
                size_t ctx_mark = seg.rfind(std::string("[") + kContextMark + "]");
                if (ctx_mark != std::string::npos) {
                    size_t nl = seg.find('\n', ctx_mark);
                    seg = nl == std::string::npos ? "" : seg.substr(nl + 1);
                }
                out[i].why = telling(out[i].line, seg);
            }
            explained_pos = next;
        }
    };
    // An add, read or get waits for its notification unless the log refused
    // it or census_listed.txt lists it as left silent.
    std::vector<bool> asks(out.size(), false);
    for (size_t i = 0; i < out.size(); i++)
        asks[i] = !unawaited[i] && asks_answer(verb_of(out[i].line));
    // The answers to the asks among `which`, as long as answers keep coming.
    // What the log refused is known when the wait begins; an answer, once
    // in, stays: each look drops the lines answered since the last.
    auto await_answers = [&](std::vector<size_t> which) {
        explain();
        std::vector<std::string> row(out.size());
        auto settled = [&](size_t i) { return !asks[i] || !out[i].why.empty() || answered(paths, row[i]); };
        for (size_t i : which)
            row[i] = path_of(out[i].line);
        which.erase(std::remove_if(which.begin(), which.end(), settled), which.end());
        wait_while_moving([&] {
            drain();
            which.erase(std::remove_if(which.begin(), which.end(), settled), which.end());
            return which.empty();
        }, [&] { return paths.size(); });
    };
    auto all_before = [](size_t upto) {
        std::vector<size_t> v(upto);
        for (size_t i = 0; i < upto; i++)
            v[i] = i;
        return v;
    };
    // A setting of a pattern type is answered against the type in force
    // when the daemon's next notification pass reads it, which may come
    // fields after the line: before a line changes the type (a type the
    // census sends, or the context a later setting needs), the asks of the
    // settings of the type in force that were sent while it was in force
    // wait for their answers, or they would be read against the next type.
    // A setting asked while another type was in force waits with the rest
    // at the end: the daemon tells it once its value changes under its own
    // type.
    auto sent_under_own_type = [&](size_t i) {
        const std::string path = path_of(out[i].line);
        for (const Dependence *d = kDependences; d->line; d++) {
            auto put = last_put.find(context_row(d->context));
            std::string setting = path_of(d->line);
            size_t star = setting.find('*');
            if (put == last_put.end() || star == std::string::npos)
                continue;
            setting.replace(star, 1, put->second);
            if (matches(setting.c_str(), path))
                return true;
        }
        return false;
    };
    // The asks of settings sent under their own type since it last changed.
    std::vector<size_t> of_type_in_force;
    const size_t batch = 100;
    for (size_t b = 0, end = 0; b < lines.size() && logging; b = end) {
        std::string text;
        end = std::min(lines.size(), b + batch);
        if (b < first_remove && end > first_remove)
            end = first_remove;
        if (b == first_remove && b > 0)
            await_answers(all_before(b));
        if (b > 0 && b < first_remove && (needs_context(b) || sets_context(lines[b].text)) &&
            !of_type_in_force.empty()) {
            await_answers(of_type_in_force);
            of_type_in_force.clear();
        }
        // A line whose context is not in force begins a batch of its own,
        // sent once the lines before it are logged and its context is
        // confirmed; so does a line that changes a context.
        if (needs_context(b)) {
            establish(b);
            text += std::string("put ") + kContextMark + "\n";
        }
        for (size_t i = b; i < end; i++) {
            if (i > b && (needs_context(i) || sets_context(lines[i].text))) {
                end = i;
                break;
            }
            if (!lines[i].context.empty() && !confirmed[context_row(lines[i].context)])
                unconfirmed[i] = lines[i].context;
            if (const Dependence *d = sets_context(lines[i].text)) {
                const std::string &t = lines[i].text;
                std::string v = t.substr(t.find('#') + 1);
                last_put[context_row(t)] = v.empty() && d->empty ? d->empty : v;
                in_force.erase(context_row(t));
            }
            if (asks[i] && sent_under_own_type(i))
                of_type_in_force.push_back(i);
            if (path_of(lines[i].text).rfind("Option@LogFile", 0) != 0)
                text += lines[i].text + "\n";
            text += "put " + marker(i + 1) + "\n";
        }
        if (!main_client->write_all(text))
            break;
        // A mark missing: the lines of the batch up to the last mark shown
        // are still told apart.
        if (!mark_seen(end)) {
            for (size_t i = end; i > b; i--)
                if (log_text.find("[" + marker(i) + "]") != std::string::npos) {
                    logged = i;
                    break;
                }
            break;
        }
        logged = end;
    }
    // Answers: the lines left waiting wait as long as answers keep coming.
    await_answers(all_before(out.size()));
    drain();
    for (size_t i = 0; i < out.size(); i++) {
        Verdict &v = out[i];
        bool unknown = v.why.find("could not analyse") != std::string::npos || v.why.find("bad format") != std::string::npos ||
                       v.why.find("unknown command") != std::string::npos;
        if (path_of(v.line).rfind("Option@LogFile", 0) == 0)
            v.outcome = Outcome::Served, v.why = "daemon's own logging, not sent again";
        else if (asks_answer(verb_of(v.line)) && answered(paths, path_of(v.line)))
            v.outcome = Outcome::Served;
        else if (unknown)
            v.outcome = Outcome::Unknown;
        else if (!v.why.empty())
            v.outcome = Outcome::Refused;
        else if (i >= logged)
            v.outcome = Outcome::Silent,
            v.why = main_client->closed() ? "the daemon closed the census's connection before logging the line"
                                          : "the daemon's log never showed the line";
        else if (!asks_answer(verb_of(v.line)))
            v.outcome = Outcome::Served;
        else
            v.outcome = Outcome::Silent;
        if (v.outcome != Outcome::Served && !unconfirmed[i].empty())
            v.why += (v.why.empty() ? "" : " | ") + ("sent after \"" + unconfirmed[i] + "\", which the daemon never confirmed");
    }
    // The daemon's usual logging again.
    main_client->write_all("put Option@LogFile@Module@RemoveAll#1\n");
    for (int m : {1, 14, 86, 87, 29, 77, 76, 75, 78})
        main_client->write_all("put Option@LogFile@Module@Add#" + std::to_string(m) + "\n");
    return out;
}

std::vector<Listed> listed()
{
    std::vector<Listed> out;
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/support/census_listed.txt");
    std::string l;
    while (std::getline(in, l)) {
        if (l.empty() || l[0] == '#')
            continue;
        // outcome TAB pattern TAB reason
        size_t t1 = l.find('\t'), t2 = t1 == std::string::npos ? t1 : l.find('\t', t1 + 1);
        if (t2 == std::string::npos)
            continue;
        Listed e{l.substr(0, t1), l.substr(t1 + 1, t2 - t1 - 1), l.substr(t2 + 1)};
        if (e.outcome.rfind("walk:", 0) == 0) {
            e.outcome.erase(0, 5);
            e.walk_only = true;
        }
        out.push_back(e);
    }
    return out;
}

namespace {
const Listed *entry_for(const std::vector<Listed> &list, Outcome o, const std::string &line)
{
    for (const Listed &e : list)
        if ((e.outcome == "any" || e.outcome == outcome_name(o)) && matches(e.pattern.c_str(), line))
            return &e;
    return nullptr;
}
} // namespace

const Listed *listing(const std::vector<Listed> &list, const Verdict &v)
{
    return v.outcome == Outcome::Served ? nullptr : entry_for(list, v.outcome, v.line);
}

const Listed *belied(const std::vector<Listed> &list, const Verdict &v)
{
    if (v.outcome != Outcome::Served)
        return nullptr;
    // Only a line that asks for an answer can be left silent: a served
    // remove belies no silent entry that covers it with its add.
    const bool asks = asks_answer(verb_of(v.line));
    for (const Listed &e : list)
        if (!e.walk_only && ((e.outcome == "silent" && asks) || e.outcome == "unknown") &&
            matches(e.pattern.c_str(), v.line))
            return &e;
    return nullptr;
}

bool listed_as(const std::vector<Listed> &list, Outcome o, const std::string &line)
{
    return entry_for(list, o, line) != nullptr;
}

std::string summary(const std::vector<Verdict> &verdicts, const std::vector<Listed> &list)
{
    std::map<std::string, int> outcomes, reasons;
    int unlisted = 0;
    for (const Verdict &v : verdicts) {
        outcomes[outcome_name(v.outcome)]++;
        if (v.outcome == Outcome::Served)
            continue;
        if (const Listed *e = listing(list, v))
            reasons[std::string(outcome_name(v.outcome)) + ": " + e->reason]++;
        else
            unlisted++;
    }
    char row[600];
    std::string out;
    std::snprintf(row, sizeof row, "%6zu distinct lines\n", verdicts.size());
    out += row;
    for (const auto &[o, n] : outcomes) {
        std::snprintf(row, sizeof row, "%6d %s\n", n, o.c_str());
        out += row;
    }
    for (const auto &[r, n] : reasons) {
        std::snprintf(row, sizeof row, "%6d   listed, %s\n", n, r.c_str());
        out += row;
    }
    std::snprintf(row, sizeof row, "%6d   neither served nor listed\n", unlisted);
    return out + row;
}

std::string unlisted_report(const std::string &sent_text, int varnix_port, const std::string &varnix_log_path)
{
    struct stat st {};
    if (varnix_log_path.find('\n') != std::string::npos || stat(varnix_log_path.c_str(), &st) != 0)
        return "census: no daemon log file at the path given (its path, not its text): the refusals are read from it\n";
    std::vector<Listed> list = listed();
    std::vector<Verdict> verdicts = classify(distinct_lines(sent_text), varnix_port, varnix_log_path, &list);
    std::string out;
    for (const Verdict &v : verdicts)
        if (v.outcome != Outcome::Served && !listing(list, v))
            out += std::string(outcome_name(v.outcome)) + ": " + v.line + (v.why.empty() ? "" : "  [" + v.why + "]") + "\n";
    return out;
}

} // namespace census_kit
