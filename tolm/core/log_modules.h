// Log module numbers of tolm: every Log_Output call names one of these. A
// module is one function or one part of a process; each number from 0 to
// 1023 has its own switch in the process's log state.
#pragma once

// ---- main process and workers ----
inline constexpr int MOD_START_BANNER = -1; // the three start lines of Log_Init; passes every switch
inline constexpr int MOD_MAIN = 9; // main loop of the main process and its start-up
inline constexpr int MOD_CHILD = 200; // workers: start, addresses, end
inline constexpr int MOD_DEADLOCK = 201; // watch of workers that hang
inline constexpr int MOD_REC = 300; // records received from Varnix and from the workers

// ---- requests and their transfers ----
inline constexpr int MOD_REQ = 20; // request files and the choice of the worker
inline constexpr int MOD_EXEC = 600; // outside commands
inline constexpr int MOD_FNAME = 700; // file names and their headers
inline constexpr int MOD_USB = 720; // memory card mount and information scan
inline constexpr int MOD_PATHCHECK = 730; // local paths kept inside their folder
inline constexpr int MOD_FIO = 740; // local file operations and listings
inline constexpr int MOD_FTP = 800; // FTP sessions with the processors and their control files
inline constexpr int MOD_XFER = 820; // transfers on a processor by FTP
inline constexpr int MOD_ROUTE = 830; // transfer route of the switcher CPUs
inline constexpr int MOD_PNL = 840; // transfers with the panel processor
inline constexpr int MOD_FMEM = 850; // frame-memory notices to Varnix
inline constexpr int MOD_IMG = 860; // picture search and the image worker's operations

// ---- links to Varnix and common services ----
inline constexpr int MOD_CONNINFO = 910; // connection record of a unit in the Common Area
inline constexpr int MOD_QUEUE = 930; // request queue entries taken out
inline constexpr int MOD_RECV = 950; // counted-frame channels: receive errors and frames that cannot fit
inline constexpr int MOD_FRAME = 951; // counted-frame channels: dump of a frame and a frame the dispatcher refused
inline constexpr int MOD_GETPROC = 952; // commands and frames from Varnix on the processes' channels
inline constexpr int MOD_SEND_DUMP = 964; // send queues: dump of the bytes sent
inline constexpr int MOD_SEND_ERROR = 965; // send queues: a send that failed
inline constexpr int MOD_SEND_SHORT = 966; // send queues: a send cut short
inline constexpr int MOD_SEND_QUEUE = 967; // send queues: a frame that cannot be queued
inline constexpr int MOD_CLOSE = 990; // close and unlink of files and descriptors
