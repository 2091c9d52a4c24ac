// Log module numbers of the menu program: every Log_Output call names one
// of these. A module is one part of the program; each number from 0 to 1023
// has its own switch (Log_SetModule). Some numbers serve two parts: their
// comments say so.
#pragma once

// ---- program runtime ----
inline constexpr int LOGMOD_START_BANNER = -1; // the three start lines of Log_Init; passes every switch
// board scripts of the engineering menu (disk format, data recovery) and the reboot after a format
inline constexpr int LOGMOD_DISK_SCRIPTS = 10;
// start-up command sets, device structure, child processes, files, USB and NFS, local notifications
inline constexpr int LOGMOD_SYSTEM = 11;
inline constexpr int LOGMOD_GRAPHICS = 12; // loading of the program's pictures
inline constexpr int LOGMOD_STARTUP = 14; // start-up and the start-up checks
inline constexpr int LOGMOD_NET = 15; // text and binary links to Varnix
inline constexpr int LOGMOD_PAGES = 16; // page creation, local messages, site turns and the engineering menu's buttons
inline constexpr int LOGMOD_DIAG = 24; // processor error texts and the Online Manual check
inline constexpr int LOGMOD_INFO = 26; // status handlers of the Info tree

// ---- page objects and drawing ----
inline constexpr int LOGMOD_VF = 2; // top-menu column (VF objects)
inline constexpr int LOGMOD_HF = 3; // tab row (HF objects)
inline constexpr int LOGMOD_ST = 4; // status display objects (ST) and their draw callbacks
inline constexpr int LOGMOD_BT = 5; // button arrays (BT objects) and their knob tables
inline constexpr int LOGMOD_NB = 6; // knob column (NB objects)
inline constexpr int LOGMOD_PATTERN_GRID = 7; // wipe pattern selector and wipe group objects (PS, DW)
inline constexpr int LOGMOD_KF = 9; // key-frame regions and the Time Line page (KF)
inline constexpr int LOGMOD_DRAW = 18; // windows, picture cache, colour palette, user pages and shortcuts

// ---- menu pages ----
// register cache: list notifications and their parsers (the number of LOGMOD_ST too)
inline constexpr int LOGMOD_REGISTER_CACHE = 4;
// pictures of the effects-processor non-linear type page (the number of LOGMOD_DISK_SCRIPTS too)
inline constexpr int LOGMOD_VQE_NONLINEAR = 10;
// notification readers of the effects pages (the number of LOGMOD_SYSTEM too)
inline constexpr int LOGMOD_EFFECT_TALLIES = 11;
// snapshot, key snapshot, master snapshot and shotbox register pages (the number of LOGMOD_FILEXFER too)
inline constexpr int LOGMOD_REGISTER_PAGES = 20;
inline constexpr int LOGMOD_SWR_SETUP = 31; // switcher pages of the Engineering Setup
inline constexpr int LOGMOD_INSTALL = 19; // install and unit pages of the System setup, the install run
inline constexpr int LOGMOD_MENU_MACRO = 28; // menu-macro recorder, store and run

// ---- file transfers and the frame memory ----
inline constexpr int LOGMOD_FILEXFER = 20; // file-transfer client
// frame-memory model, thumbnails, the FM2 browser and the frame-memory recall page
inline constexpr int LOGMOD_FMEM = 22;
