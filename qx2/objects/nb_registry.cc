// Knob tables by name: a short array of the lists the page areas add.
#include "qx2/objects/nb_registry.h"

#include <cstring>

namespace {

// Finds knob tables by walking the registered lists in the order they were added; only pointers
// are kept, so each list must stay alive and unmoved until the registry is emptied.
constexpr int MAX_LISTS = 64;
const NamedKnobTable *Lists[MAX_LISTS];
int ListCount = 0;

} // namespace

const KnobDef *NB_TableByName(const char *name)
{
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < ListCount; i++)
        for (const NamedKnobTable *r = Lists[i]; r->name != nullptr; r++)
            if (std::strcmp(r->name, name) == 0)
                return r->table;
    return nullptr;
}

int NB_RegisterTables(const NamedKnobTable *rows)
{
    if (rows == nullptr)
        return -1;
    // Checked before the limit, so a known list succeeds even when the array is full.
    for (int i = 0; i < ListCount; i++)
        if (Lists[i] == rows)
            return 0;
    if (ListCount >= MAX_LISTS)
        return -1;
    Lists[ListCount++] = rows;
    return 0;
}

void NB_ForgetTables() { ListCount = 0; }
