// Helpers of the Switcher Config section's tests: button states, pane
// answers and line lookups over what the pages sent.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace config_kit {

using Lines = std::vector<std::string>;

// Button state: 0 usable, 1 disabled, 2 hidden, -1 no such button.
inline int bt_state(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b ? b->state : -1;
}

inline bool has(const Lines &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of `lines` that start with one of the verbs given, in order.
inline Lines with_verbs(const Lines &lines, std::initializer_list<const char *> verbs)
{
    Lines out;
    for (const std::string &l : lines)
        for (const char *v : verbs)
            if (l.rfind(std::string(v) + " ", 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}

// Whether `want` appears in `lines` in this order (other lines between).
inline bool in_order(const Lines &lines, const Lines &want)
{
    size_t i = 0;
    for (const std::string &l : lines)
        if (i < want.size() && l == want[i])
            i++;
    return i == want.size();
}

// The open pane's title and text, then the pane closed with `answer`.
struct PaneSeen {
    bool open = false;
    std::string title, text;
};
inline PaneSeen answer_pane(int answer)
{
    PaneSeen seen;
    const int id = Pane_GetActiveID();
    PaneNode *p = id ? Pane_Find(id) : nullptr;
    if (!p)
        return seen;
    seen.open = true;
    seen.title = p->title ? p->title : "";
    seen.text = p->text ? p->text : "";
    Pane_Quit(id);
    SendMessage(LMSG_PANEQUIT, id, answer, 0, 0);
    return seen;
}

// A value button of the page pressed: its LOCAL path and value.
inline void press_value(const char *path, const char *value)
{
    SendMessage(LMSG_BTNSEL, MsgArg(path), MsgArg(value), 0, 0);
}

} // namespace config_kit
