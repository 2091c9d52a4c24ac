// The page search's choice of the page to show for a requested page id,
// without the look-up of its row (page.cc).
#pragma once

#include <cstdint>

// The id SearchPageTable looks up for a requested page outside All Page
// Display mode: the variant the system configuration asks for, after the
// switcher rules, the transfer-in-progress pages and the redirects; 0 when
// the request is refused before the look-up.
uint32_t SearchPageTable_Id(uint32_t id);
