// Stand-ins for parts of the editor screen not built yet: the free text of
// the scratch-pad line and the hidden state of the DM timeline graph. The
// editor screen's scratch-pad field and timeline graph replace them.
#pragma once

// Clears the text a job left on the scratch-pad line.
void disp_clr_string();
// 1 while the key road has hidden the DM timeline graph.
extern int g_dmg_hidden;
