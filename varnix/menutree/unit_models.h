// The units' model codes and the switchers' circuit boards. The processors
// do not report their model codes, and a switcher tells its boards only in
// its self-diagnosis answers, so the installer states both in the daemon's
// settings file, one key per unit:
//
//   ModelCodePNL1 .. ModelCodePNL4, ModelCodeSWR1, ModelCodeSWR2,
//   ModelCodeVQE1 .. ModelCodeVQE4   the code on the unit's plate (KTR6444G)
//   CircuitBoardsSWR1, CircuitBoardsSWR2
//                                    its boards: slot:status[:id] each,
//                                    apart by blanks or commas
//                                    (10:OK 9:OK 13:OK 11:EMPTY:0012)
//
// They are served on "Engineering Setup@System@Install@License@Model Code
// ID@<unit>" (the unit name, ",", the code: "SWR1,KTR6444G") and on
// "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID" (one line per
// board: switcher, slot, status, board id: "SWR1,10,OK,0000"). A client
// that asks for a switcher's self-diagnosis notices is told that
// switcher's boards at once in the same lines, before the switcher's own
// circuit-board notices answer the reads that the request starts. They
// never change while the daemon runs.
#pragma once

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// PNL1-PNL4, SWR1, SWR2, VQE1-VQE4: the unit index of the rows.
inline constexpr int UNITMODEL_UNITS = 10;
inline constexpr int UNITMODEL_CODE_MAX = 20;  // characters of a model code
inline constexpr int UNITMODEL_BOARDS_MAX = 32; // boards of one switcher

// One settings key of the units ("ModelCodeSWR1=KTR6444G"): the value is
// kept as given and judged by unitmodels_check, once the log is open. 1
// when key is one of these keys, 0 otherwise.
int unitmodels_setting(const char *key, const char *value);
// Judges what the settings gave: a code that starts with no model code of
// its unit's family, or a value that is not a code or a board list, is
// refused with a log line (level 3) naming the key, and that unit serves
// nothing. The number of refused keys.
int unitmodels_check();
// Forgets every setting and subscription count (start-up, tests).
void unitmodels_reset();
// The value served for unit (0-9) once checked, null when it has none.
const char *unitmodels_code_value(int unit);
// The number of boards served for switcher 1 or 2.
int unitmodels_board_count(int swr);
// Queues the Circuit Board ID notice lines of switcher swr (1 or 2) for
// text client cid (0-31), one per board of its settings. The number of
// lines queued (0 without boards, or for another switcher or client).
int unitmodels_tell_boards(int swr, int cid);

// The rows below "License@Model Code ID" and the root "INFORMATION".
extern const CmdString_t ModelCodeID_tbl[];
extern const CmdString_t Information_tbl[];

int sys_enc_modelcodeid(ClientCmdData_t *record, CmdData **list);
int sys_dec_modelcodeid(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_circuitboardid(ClientCmdData_t *record, CmdData **list);
int sys_dec_circuitboardid(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
