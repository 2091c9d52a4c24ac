// The file requests of the File pages as their in-process tests see them:
// the requests of one kind among the lines the pages queued, and the
// daemon's answer to one of them.
#pragma once

#include <string>
#include <vector>

namespace file_request_kit {

// One request line: its node label and its arguments.
struct Request {
    int label;
    std::string args;
};

// The "put File@Access@<verb>#L" requests among the lines.
inline std::vector<Request> requests(const std::vector<std::string> &lines, const std::string &verb)
{
    std::vector<Request> out;
    const std::string head = "put File@Access@" + verb + "#L";
    for (const std::string &l : lines)
        if (l.rfind(head, 0) == 0)
            out.push_back({std::stoi(l.substr(head.size())), l.substr(l.find(',') + 1)});
    return out;
}

inline std::vector<std::string> args(const std::vector<Request> &rs)
{
    std::vector<std::string> out;
    for (const Request &r : rs)
        out.push_back(r.args);
    return out;
}

// Answers one request through `notify` (the fixture's notification to the
// runtime): its acknowledgement with the peer id `next_id` (then advanced),
// the listed entries, its end.
inline void answer(void (*notify)(const std::string &), int &next_id, const std::string &verb, int label,
                   const std::vector<std::string> &entries, const std::string &end)
{
    const int id = next_id++;
    notify("File@Access@" + verb + "#L" + std::to_string(label) + "," + std::to_string(id));
    for (const std::string &e : entries)
        notify("File@Access@Status#" + std::to_string(id) + "," + e + ",Mon Jan  5 12:34:56 2009");
    notify("File@Access@Status#" + std::to_string(id) + "," + end);
}

} // namespace file_request_kit
