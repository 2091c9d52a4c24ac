// What the in-process tests of the File pages that list a store share: the
// answer of a directory listing as the file daemon sends it, the label and
// the argument of a request among the lines sent, and the pane, button and
// list cell to look at, and the keyboard window a button opens.
#pragma once

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/pane.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace file_page_kit {

// A listing of label `label` handed to `notify` (the fixture's): its
// request id, one status per entry with a date, then "OK".
inline void answer_listing(int label, const std::vector<std::string> &entries, void (*notify)(const std::string &))
{
    const int id = 900 + label;
    notify("File@Access@ListDir#L" + std::to_string(label) + "," + std::to_string(id));
    for (const std::string &e : entries)
        notify("File@Access@Status#" + std::to_string(id) + "," + e + ",Mon Jan  5 12:34:56 2009");
    notify("File@Access@Status#" + std::to_string(id) + ",OK");
}

// The label of the last "put File@Access@<verb>" request, -1 none.
inline int label_of(const std::vector<std::string> &lines, const std::string &verb)
{
    int label = -1;
    for (const std::string &l : lines)
        if (l.rfind("put File@Access@" + verb + "#L", 0) == 0)
            label = std::stoi(l.substr(l.find("#L") + 2));
    return label;
}

// The arguments after the label of the first such request, "" none.
inline std::string request(const std::vector<std::string> &lines, const std::string &verb)
{
    for (const std::string &l : lines)
        if (l.rfind("put File@Access@" + verb + "#L", 0) == 0)
            return l.substr(l.find(',') + 1);
    return "";
}

inline const PaneNode *pane_titled(const char *title)
{
    for (const PaneNode *p = PaneRoot; p; p = p->next)
        if (p->title && !std::strcmp(p->title, title))
            return p;
    return nullptr;
}

inline bool enabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->disable[7] == 0;
}

// The text of list 1's cell, "" none.
inline std::string row(int col, int r)
{
    const char *t = LS_GetData(1, col, r);
    return t ? t : "";
}

// Presses `button` (with the fixture's press) and checks the keyboard
// window it opens: its text and at most 8 characters; then closes it.
inline void expect_keyboard(void (*press)(const char *), const char *button, const char *text)
{
    press(button);
    EXPECT_NE(GetWindow(), 0) << button;
    EXPECT_STREQ(Input, text) << button;
    EXPECT_EQ(InputMax, 8) << button;
    CloseWindow();
}

} // namespace file_page_kit
