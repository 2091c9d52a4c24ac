// Log module numbers of Varnix: every Log_Output call names one of these.
// By convention a module is one function or one group of menu rows, so that
// single functions can be switched off and on (Log_SetModule). Numbers 0 to
// 1023 have a switch each; the others are written whenever their level
// passes. A few numbers serve two groups: their comments say so.
#pragma once

// ---- daemon core: start-up, sockets, links and the text command path ----
inline constexpr int LOGMOD_START_BANNER = -1; // the three start lines of Log_Init; passes every switch
inline constexpr int LOGMOD_MAIN = 1; // start-up of the daemon
inline constexpr int LOGMOD_SOCKET_INITIALIZE = 14; // listening sockets opened at start-up
inline constexpr int LOGMOD_SOCKET_IO = 15; // one pass of the main loop
inline constexpr int LOGMOD_RESTORE_PANEL_CONNECTION = 16; // panel link made again
inline constexpr int LOGMOD_INITIAL_LOAD_DATA = 18; // initial read started when the cross connection is announced
inline constexpr int LOGMOD_INITIAL_READ = 19; // feeder process of an initial-read file
inline constexpr int LOGMOD_ACCEPT_INET_CLIENT = 21; // text client accepted
inline constexpr int LOGMOD_ACCEPT_INET_BIN_CLIENT = 22; // binary timeline client accepted
inline constexpr int LOGMOD_ACCEPT_PROC_CONNECTION = 23; // processor link accepted
inline constexpr int LOGMOD_ACCEPT_EMERG_CONNECTION = 25; // emergency stop request
inline constexpr int LOGMOD_ACCEPT_INET_PLUG_IN_EDITOR = 26; // editor client accepted
inline constexpr int LOGMOD_CLOSE_ALL_SOCKET = 27; // emergency close of every socket
inline constexpr int LOGMOD_RECV_COMMAND = 28; // receive pass over every link; peers that closed
inline constexpr int LOGMOD_RECV_CLIENT_COMMAND = 29; // text client receive
inline constexpr int LOGMOD_WORD_ABSTRACTION = 30; // cutting a text line into words at runs of separators
inline constexpr int LOGMOD_PROCESS_CLIENT_COMMAND = 31; // dispatch of a text command
inline constexpr int LOGMOD_ANALYZE_CLIENT_COMMAND = 32; // verb of a text command
inline constexpr int LOGMOD_ANALYZE_KNOBID = 35; // knob id of a text command
inline constexpr int LOGMOD_ANALYZE_CLIENT_ARG = 34; // menu path walk of a text command
inline constexpr int LOGMOD_ENCODE_COMMAND = 38; // messages of a command; dump of a record that failed
inline constexpr int LOGMOD_CREATE_COMMAND = 39; // the encoder of a menu row run
inline constexpr int LOGMOD_ADD_TO_SENDQUEUE = 41; // message queued for the panel or the processors
inline constexpr int LOGMOD_PROCESS_RAW_COMMAND = 42; // raw hexadecimal command lines
inline constexpr int LOGMOD_SHOW_CDMB_INFO = 49; // trace of the subscription list
inline constexpr int LOGMOD_REMOVE_FROM_CDMB = 50; // subscription removed
inline constexpr int LOGMOD_RECV_BIN_COMMAND = 52; // binary timeline client receive
inline constexpr int LOGMOD_PROCESS_BIN_COMMAND = 53; // frame of a binary timeline client
inline constexpr int LOGMOD_PROCESS_TIMELINE_COMMAND = 54; // timeline commands of a binary client
inline constexpr int LOGMOD_ADD_TO_BINDMB = 55; // timeline item subscribed
inline constexpr int LOGMOD_REMOVE_FROM_BINDMB = 56; // timeline item unsubscribed
inline constexpr int LOGMOD_CREATE_TIMELINE_COMMAND = 57; // timeline message to the panel
inline constexpr int LOGMOD_READ_TALLYDATA = 59; // notification pass
inline constexpr int LOGMOD_READ_TIMELINE_COMMAND = 69; // timeline message from the panel
inline constexpr int LOGMOD_PNL_INIT_READ = 71; // initial read of the panel
inline constexpr int LOGMOD_KTR_INIT_READ = 72; // initial read of a switcher
inline constexpr int LOGMOD_VQE_INIT_READ = 73; // initial read of an effects processor
inline constexpr int LOGMOD_SEND_BIN_COMMAND = 75; // sending to the binary timeline clients
inline constexpr int LOGMOD_SEND_CLIENT_COMMAND = 76; // sending to the text clients
inline constexpr int LOGMOD_SEND_PANEL_COMMAND = 77; // paced sending to the panel
inline constexpr int LOGMOD_SEND_PROC_COMMAND = 78; // paced sending to the processors
inline constexpr int LOGMOD_SEND_ZEK_COMMAND = 80; // sending to the editors
inline constexpr int LOGMOD_CREATE_REAL_SENDDATA = 84; // channel filter of processor messages
inline constexpr int LOGMOD_CHECK_PNLINITREADTLY = 85; // panel initial-read check of the connection record
inline constexpr int LOGMOD_RECV_PANEL_COMMAND = 86; // panel link receive
inline constexpr int LOGMOD_RECV_PROC_COMMAND = 87; // processor link receive
inline constexpr int LOGMOD_PROCESS_PROC_COMMAND = 88; // messages of the processor link
inline constexpr int LOGMOD_RECV_ZEK_COMMAND = 92; // editor link receive and its frames
inline constexpr int LOGMOD_READ_ZEK_COMMAND = 93; // messages from an editor
inline constexpr int LOGMOD_ZEK_SEND_ZEKDATA = 94; // data sent to the editors
inline constexpr int LOGMOD_IFD_PANEL_CONNECTION_OPENED = 105; // cross connection with the panel announced
inline constexpr int LOGMOD_ZEK_CREATE_LISTEN_SOCKET = 107; // editor listening socket
inline constexpr int LOGMOD_ONE_WORD_ABSTRACTION = 2096; // cutting one word off a text line

// ---- bridge to tolm and the file transfers it runs ----
inline constexpr int LOGMOD_IFD_TOLM_PIPE_CONNECTION = 114; // socket pairs to tolm
inline constexpr int LOGMOD_IFD_EXEC_TOLM = 115; // start of tolm
inline constexpr int LOGMOD_SEMAPHORE_LOCK = 116; // Common Area semaphore taken
inline constexpr int LOGMOD_SEMAPHORE_UNLOCK = 117; // Common Area semaphore released
inline constexpr int LOGMOD_IFD_RECV_TOLM_NOTIFY_COMMAND = 119; // receive on tolm's notify channel
inline constexpr int LOGMOD_IFD_ANALYZE_TOLM_NOTIFY_COMMAND = 120; // frames of tolm's notify channel
inline constexpr int LOGMOD_IFD_ANALYZE_TLMMAIN_CMD = 121; // commands from tolm's main process
inline constexpr int LOGMOD_IFD_TLMMAINREADYNOTIFY = 122; // tolm's main process ready
inline constexpr int LOGMOD_IFD_ANALYZE_TLMPANEL_CMD = 123; // commands from tolm's panel worker
inline constexpr int LOGMOD_IFD_TLMPANELREADYNOTIFY = 124; // tolm's panel worker ready
inline constexpr int LOGMOD_IFD_SEND_FUNCLIST_TO_TOLM = 127; // function list handed to tolm
inline constexpr int LOGMOD_IFD_SEND_TOLM_INTCMD_TLMMAIN_COMMAND = 130; // sending to tolm's main process
inline constexpr int LOGMOD_IFD_SEND_TOLM_INTCMD_TLMPANEL_COMMAND = 131; // sending to tolm's panel worker
inline constexpr int LOGMOD_IFD_RECV_TOLM_INDXCMD_COMMAND = 133; // receive on tolm's status channel
inline constexpr int LOGMOD_IFD_ANALYZE_TOLM_INDXCMD_COMMAND = 134; // status packets from tolm
inline constexpr int LOGMOD_IFD_CONV_TOLM_REPLYCMD = 135; // replies of tolm passed on to the clients
inline constexpr int LOGMOD_IFD_RECV_TOLM_INTCMD_COMMAND = 136; // receive on tolm's internal command channel
inline constexpr int LOGMOD_IFD_PROCESS_TOLM_INTCMD = 137; // frames of tolm's internal command channel
inline constexpr int LOGMOD_IFD_ANALYZE_TOLM_INTCMD_COMMAND = 138; // internal commands from tolm
inline constexpr int LOGMOD_IFD_ADD_TO_SENDQUEUE_FROM_TOLM = 139; // messages tolm queues for the panel
inline constexpr int LOGMOD_IFD_SEND_TOLM_INDXCMD_COMMAND = 141; // sending on tolm's status channel
inline constexpr int LOGMOD_PNL_DEC_PROCSTATUS_TALLY = 143; // processor status changes passed on to tolm
inline constexpr int LOGMOD_FILEXFER_ENC_TRANSFER = 2093; // File rows of the menu tree: transfer requests
inline constexpr int LOGMOD_FILEXFER_ENC_ACCESS_FIND = 2095; // file find requests
inline constexpr int LOGMOD_IFD_SYSTEM = 2136; // command run to its end
inline constexpr int LOGMOD_IFD_SYSTEM_WITH_TIMEOUT = 2137; // command run with a time limit
inline constexpr int LOGMOD_IFD_EXEC = 2138; // exec of a child program
inline constexpr int LOGMOD_IFD_SYSTEM_AND_REDIRECT = 2139; // command run with its output into a file
inline constexpr int LOGMOD_IFD_POPEN = 2140; // command started with a pipe to or from it
inline constexpr int LOGMOD_IFD_PCLOSE = 2141; // end of a command started with a pipe
inline constexpr int LOGMOD_IFD_SYSTEM_AND_REDIRECT_WITH_TIMEOUT = 2142; // command into a file with a time limit
inline constexpr int LOGMOD_IFD_POPEN_WITH_TIMEOUT = 2143; // piped command with a time limit
inline constexpr int LOGMOD_IFD_PCLOSE_WITH_TIMEOUT = 2144; // end of a piped command with a time limit
inline constexpr int LOGMOD_IFD_OPEN_MAX = 2145; // size of the table of piped commands
inline constexpr int LOGMOD_IFD_TOLM_ENC_TRANSFER = 2176; // transfer requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_IMPORTIMAGECVT = 2177; // picture import requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_EXPORTIMAGECVT = 2178; // picture export requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_TRANSFERCANCEL = 2180; // transfer cancel
inline constexpr int LOGMOD_IFD_TOLM_ENC_LIST = 2181; // file list requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_FIND = 2182; // file find requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_COPY = 2183; // file copy requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_FIELDINVERT = 2188; // field invert requests to tolm
inline constexpr int LOGMOD_IFD_TOLM_ENC_STATUS = 2189; // port status requests to tolm

// ---- switcher codecs ----
inline constexpr int LOGMOD_KTR_BRIDGEFUNC_BUFACCESS = 257; // switcher messages into the mirror
// frame-memory register status decoder (the number of LOGMOD_KTR_DEC_KTRBHEAD too)
inline constexpr int LOGMOD_KTR_DEC_FMEMREGISTERSTATUS = 258;
// item headers of the switcher mirror (the number of LOGMOD_KTR_DEC_FMEMREGISTERSTATUS too)
inline constexpr int LOGMOD_KTR_DEC_KTRBHEAD = 258;
inline constexpr int LOGMOD_KTR_DEC_BYTE = 259; // switcher byte decoder
inline constexpr int LOGMOD_KTR_DEC_SHORT = 260; // switcher 16-bit decoder
inline constexpr int LOGMOD_KTR_DEC_LONG = 261; // switcher 32-bit decoder
inline constexpr int LOGMOD_KTR_DEC_DATA3 = 262; // switcher 3-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA4 = 263; // switcher 4-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA6 = 264; // switcher 6-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA8 = 265; // switcher 8-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA9 = 266; // switcher 9-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA10 = 267; // switcher 10-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA12 = 268; // switcher 12-byte decoder
inline constexpr int LOGMOD_KTR_DEC_DATA32 = 269; // switcher 32-byte decoder
inline constexpr int LOGMOD_KTR_DEC_BYTE_WITH_NUMARG1 = 270; // switcher indexed byte decoder
inline constexpr int LOGMOD_KTR_DEC_SHORT_WITH_NUMARG1 = 271; // switcher indexed 16-bit decoder
// index trace of the switcher set-up decoders (the number of LOGMOD_KTR_DEC_DATA3_WITH_NUMARG1 too)
inline constexpr int LOGMOD_KTR_DEC_INDEX_TRACE = 272;
// switcher indexed 3-byte decoder (the number of LOGMOD_KTR_DEC_INDEX_TRACE too)
inline constexpr int LOGMOD_KTR_DEC_DATA3_WITH_NUMARG1 = 272;
// GPI input trigger decoder (the number of LOGMOD_KTR_DEC_DATA4_WITH_NUMARG1 too)
inline constexpr int LOGMOD_KTR_DEC_GPIINTRRIGER = 273;
// switcher indexed 4-byte decoder (the number of LOGMOD_KTR_DEC_GPIINTRRIGER too)
inline constexpr int LOGMOD_KTR_DEC_DATA4_WITH_NUMARG1 = 273;
// GPI output trigger decoder (the number of LOGMOD_KTR_DEC_DATA7_WITH_NUMARG1 too)
inline constexpr int LOGMOD_KTR_DEC_GPIOUTTRRIGER = 274;
// switcher indexed 7-byte decoder (the number of LOGMOD_KTR_DEC_GPIOUTTRRIGER too)
inline constexpr int LOGMOD_KTR_DEC_DATA7_WITH_NUMARG1 = 274;
// GPI action decoder (the number of LOGMOD_KTR_DEC_DATA8_WITH_NUMARG1 too)
inline constexpr int LOGMOD_KTR_DEC_GPIINOUTACTION = 275;
// switcher indexed 8-byte decoder (the number of LOGMOD_KTR_DEC_GPIINOUTACTION too)
inline constexpr int LOGMOD_KTR_DEC_DATA8_WITH_NUMARG1 = 275;
// format-converter action decoder (the number of LOGMOD_KTR_DEC_BYTE_VPROC too)
inline constexpr int LOGMOD_KTR_DEC_FCINOUTACTION = 276;
// switcher video process byte decoder (the number of LOGMOD_KTR_DEC_FCINOUTACTION too)
inline constexpr int LOGMOD_KTR_DEC_BYTE_VPROC = 276;
// crosspoint source name decoder (the number of LOGMOD_KTR_DEC_SHORT_VPROC too)
inline constexpr int LOGMOD_KTR_DEC_XPTSOURCE_NAME = 277;
// switcher video process 16-bit decoder (the number of LOGMOD_KTR_DEC_XPTSOURCE_NAME too)
inline constexpr int LOGMOD_KTR_DEC_SHORT_VPROC = 277;
inline constexpr int LOGMOD_KTR_DEC_XPTASSIGN = 278; // crosspoint assignment decoder
inline constexpr int LOGMOD_KTR_DEC_FMEM_HDDEVENT = 279; // frame-memory disk event decoder
inline constexpr int LOGMOD_SS_MIRROR = 444; // snapshot decoders: a message that does not fit is refused whole

// ---- switcher menu tree ----
inline constexpr int LOGMOD_SWR_FRAME = 401; // switcher command frame: header, target switcher, fan-out, default wraps
inline constexpr int LOGMOD_SWR_STD = 402; // standard switcher leaves
inline constexpr int LOGMOD_SWR_VALUE = 403; // switcher value conversions
inline constexpr int LOGMOD_SWR_ME = 404; // M/E crosspoint assignment leaves
inline constexpr int LOGMOD_KEY_PATTERN = 410; // key: pattern number, pattern position, multi
inline constexpr int LOGMOD_KEY_TYPE = 411; // key: type, clean mode, position, chroma key, key fill
inline constexpr int LOGMOD_KEY_EDGE = 412; // key: edge, masks, fine key
inline constexpr int LOGMOD_KEY_VQEL = 413; // key: effects-processor link of the processed key
inline constexpr int LOGMOD_KEY_RESIZER = 414; // key: resizer
inline constexpr int LOGMOD_KEY_VPROC = 415; // key: video process
inline constexpr int LOGMOD_WIPE_TRANS = 420; // transition: key transitions, transition rates, direction
inline constexpr int LOGMOD_WIPE_VQE = 421; // transition: effects-processor wipe leaves
inline constexpr int LOGMOD_WIPE_MENU = 422; // wipe: position, centre, pattern limit, pairs
inline constexpr int LOGMOD_WIPE_PHASE2 = 423; // transition: common and local items
inline constexpr int LOGMOD_WIPE_MISC = 424; // Misc: key priority, next transition, clip transition
inline constexpr int LOGMOD_WIPE_READERS = 425; // mirror readers of the transition state
inline constexpr int LOGMOD_FMEM = 430; // frame memory: pair mode, mask link, shared helpers
inline constexpr int LOGMOD_FMEM_STATUS = 431; // frame memory: Status rows
inline constexpr int LOGMOD_FMEM_RECALL = 432; // frame memory: Recall rows
inline constexpr int LOGMOD_FMEM_REPOS = 433; // frame memory: Reposition/Lock rows
inline constexpr int LOGMOD_FMEM_FILE = 434; // frame memory: File rows
inline constexpr int LOGMOD_FMEM_EVENT = 435; // frame memory: event client masks
inline constexpr int LOGMOD_FMEM_EDIT = 436; // frame memory: Edit rows (freeze, composite, frame to field)
inline constexpr int LOGMOD_FMEM_CLIP = 437; // frame memory: Clip and Animation rows
inline constexpr int LOGMOD_FMEM_FOLDER = 438; // frame memory: Folder rows, folder status and names
inline constexpr int LOGMOD_FMEM_EXT = 439; // frame memory: External HDD, External Device, FTP notices, auto extract
inline constexpr int LOGMOD_SS_COMMON = 440; // snapshot rows: shared parsing and message builders
inline constexpr int LOGMOD_SS_REGISTER = 441; // snapshot register rows
inline constexpr int LOGMOD_SS_LIST = 442; // snapshot lists
inline constexpr int LOGMOD_SS_ATTRIB = 443; // snapshot attributes
inline constexpr int LOGMOD_SS_CLIPEVENT = 445; // snapshot clip events
inline constexpr int LOGMOD_SS_ALLDELETE = 446; // all-delete of the snapshot registers
inline constexpr int LOGMOD_KEYFRAME = 450; // Key Frame menu
inline constexpr int LOGMOD_CCR = 451; // colour correctors
// small operation roots: backgrounds, Aux/Mon, Copy/Swap, Default, Misc, Effect
inline constexpr int LOGMOD_OPROOTS = 452;
inline constexpr int LOGMOD_FC = 453; // format converter items
inline constexpr int LOGMOD_AUXLIST = 454; // aux bus source list
inline constexpr int LOGMOD_SETUP_ITEMS = 460; // switcher set-up items of the Engineering Setup tree
inline constexpr int LOGMOD_SWR_INFO = 461; // Info rows of one switcher
inline constexpr int LOGMOD_SHOTBOX = 462; // shotbox registers
inline constexpr int LOGMOD_IS_MECONFIG_DSKMODE = 1101; // DSK mode of the M/E configuration
inline constexpr int LOGMOD_KTR_READ_PROGRAMOUTPUTMODE = 1177; // program output mode of a region

// ---- effects-processor codecs ----
inline constexpr int LOGMOD_VQE_BRIDGEFUNC_BUFACCESS = 513; // effects-processor messages into the mirror
inline constexpr int LOGMOD_VQE_DEC_VQEBHEAD = 514; // item headers of the effects-processor mirror
inline constexpr int LOGMOD_VQE_DEC_INITIALCROP = 520; // initial crop decoder
inline constexpr int LOGMOD_VQE_DEC_GPIINOUT = 522; // GPI input and output decoder
inline constexpr int LOGMOD_VQE_DEC_GPIACTION = 523; // GPI action decoder
inline constexpr int LOGMOD_VQE_DEC_VQEWIPEMODEDATA = 527; // wipe mode decoder
inline constexpr int LOGMOD_VQE_DEC_SS_ATTRIBUTE = 530; // snapshot attribute decoder
inline constexpr int LOGMOD_VQE_DEC_SS_TALLY = 531; // snapshot tally decoder
inline constexpr int LOGMOD_VQE_DEC_BYTE_WITH_NUMARG1 = 2128; // indexed byte and name decoders

// ---- panel codecs ----
inline constexpr int LOGMOD_PANEL_DEC_DDRFILE = 0; // DDR file information and file name decoders
inline constexpr int LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS = 769; // panel messages into the mirror; self-diagnosis notices
inline constexpr int LOGMOD_PANEL_DEC_PAGESWITCH = 770; // page switch decoder
inline constexpr int LOGMOD_PANEL_DEC_OPERATEDEVICE = 771; // operate-device decoder
inline constexpr int LOGMOD_PANEL_DEC_FILEXFER = 772; // file transfer decoder
inline constexpr int LOGMOD_PANEL_DEC_VQECHANNELINFO = 773; // effects-processor channel decoder
inline constexpr int LOGMOD_PANEL_DEC_IPADDR = 774; // IP address decoder
inline constexpr int LOGMOD_PANEL_DEC_ERRORMESSAGE = 775; // error message decoder
// panel log lines: short messages and lines without a module number of their own
inline constexpr int LOGMOD_PANEL_DEC_PANELLOG = 776;
inline constexpr int LOGMOD_PANEL_DEC_MACROATTACH = 782; // macro attachment decoder
inline constexpr int LOGMOD_PANEL_DEC_BYTE = 784; // panel byte decoder
inline constexpr int LOGMOD_PANEL_DEC_SHORT = 785; // panel 16-bit decoder
inline constexpr int LOGMOD_PANEL_DEC_LONG = 786; // panel 32-bit decoder
inline constexpr int LOGMOD_PANEL_DEC_SYSTEMCONFIG = 787; // system configuration decoder
inline constexpr int LOGMOD_PANEL_DEC_BYTE_WITH_NUMARG1 = 790; // panel indexed byte decoder
inline constexpr int LOGMOD_PANEL_DEC_PNLBHEAD = 791; // item headers of the panel mirror
inline constexpr int LOGMOD_PANEL_DEC_VIDEOFORMAT = 792; // panel video format decoder
inline constexpr int LOGMOD_PANEL_DEC_XPTASSIGN = 793; // crosspoint button assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_XPTTABLEASSIGN = 794; // crosspoint table assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_XPTSHIFTMODE = 795; // crosspoint shift mode decoder
inline constexpr int LOGMOD_PANEL_DEC_AUXDELEGASSIGN = 796; // aux delegation assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_AUXSHIFTMODE = 797; // aux shift mode decoder
inline constexpr int LOGMOD_PANEL_DEC_VD = 799; // VD item decoder
inline constexpr int LOGMOD_PANEL_DEC_KNOB = 800; // knob decoder
inline constexpr int LOGMOD_PANEL_DEC_PROCSTATUS = 801; // processor status decoder
inline constexpr int LOGMOD_PANEL_DEC_VERSIONINFO = 802; // software version decoder
inline constexpr int LOGMOD_PANEL_DEC_KEY_SS_ATTRIB = 803; // key snapshot recall mode decoder
inline constexpr int LOGMOD_PANEL_DEC_TALLYSTARTPOINTADDR = 804; // tally start point address decoder
inline constexpr int LOGMOD_PANEL_DEC_TALLYSTARTPOINTTYPE = 805; // tally start point type decoder
inline constexpr int LOGMOD_PANEL_DEC_TALLYSTARTPOINTENBL = 806; // tally start point enable decoder
inline constexpr int LOGMOD_PANEL_DEC_TALLYWIRESETUP = 807; // tally wiring decoder
inline constexpr int LOGMOD_PANEL_DEC_TALLYDATACOPY = 808; // tally copy decoder
inline constexpr int LOGMOD_PANEL_DEC_PARATALLYASSIGNADDR = 809; // parallel tally address decoder
inline constexpr int LOGMOD_PANEL_DEC_PARATALLYASSIGNTYPE = 810; // parallel tally type decoder
inline constexpr int LOGMOD_PANEL_DEC_SBLABEL = 811; // shotbox label decoder
inline constexpr int LOGMOD_PANEL_DEC_SBBYTE = 812; // shotbox byte decoder
inline constexpr int LOGMOD_PANEL_DEC_SBCONTENTS = 813; // shotbox contents decoder
inline constexpr int LOGMOD_PANEL_DEC_DSKFADERBTNASSIGN = 814; // DSK fader button assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_DEVCTRLBTNASSIGN = 815; // device-control button assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_EFFMACRO_EDITASSIGN = 816; // effect macro edit assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_EXTLINKMATRIXASSIGN = 817; // external link matrix assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_EXTLINKBUSASSIGN = 818; // external link bus assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_EXTLINKXPTTABLEASSIGN = 819; // external link crosspoint table decoder
inline constexpr int LOGMOD_PANEL_DEC_PBUSWORKBUFSTATUS = 820; // P-bus work buffer status decoder
inline constexpr int LOGMOD_PANEL_DEC_PBUSREWINDEVENTATTR = 821; // P-bus rewind event attribute decoder
inline constexpr int LOGMOD_PANEL_DEC_SHORT_WITH_NUMARG1 = 822; // panel indexed 16-bit decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA3 = 823; // panel 3-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA3_WITH_NUMARG1 = 824; // panel indexed 3-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA4_WITH_NUMARG1 = 825; // panel indexed 4-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_VTRTIMECODE = 826; // VTR time code decoder
inline constexpr int LOGMOD_PANEL_DEC_VARIABLESPEED = 827; // variable speed decoder
inline constexpr int LOGMOD_PANEL_DEC_INPUTCONF = 829; // input configuration decoder
inline constexpr int LOGMOD_PANEL_DEC_OUTPUTCONF = 830; // output configuration decoder
inline constexpr int LOGMOD_PANEL_DEC_INPUTASSIGN = 831; // input assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_FC_INPUTASSIGN = 832; // format-converter input assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_OUTPUTASSIGN = 833; // output assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_GPIINPUTASSIGN = 834; // panel GPI input assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_GPIOUTPUTASSIGN = 835; // panel GPI output assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_FORMATCONVERTERASSIGN = 836; // format-converter assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_LOCALTRANSLINK = 837; // local transition link decoder
inline constexpr int LOGMOD_PANEL_DEC_10KEYBUTTONASSIGN = 838; // ten-key button assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIALPORTASSIGN = 839; // DCU serial port assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDR = 840; // serial tally address decoder
inline constexpr int LOGMOD_PANEL_DEC_SERIALTALLYASSIGNADDRBIT = 841; // serial tally address bit decoder
inline constexpr int LOGMOD_PANEL_DEC_SERIALTALLYTYPE = 842; // serial tally type decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_SCU = 843; // DCU serial port SCU decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_TYPE = 844; // DCU serial port type decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_STATUS = 845; // DCU serial port status decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_NAME = 846; // DCU serial port name decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDEVNAME = 847; // DCU P-bus device name decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_PBUSDELAY = 848; // DCU P-bus delay decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_VTRCONSTANT = 849; // DCU VTR constants decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_VTRDDR_TCSRC = 850; // DCU VTR and DDR time code source decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_DDRTYPE = 851; // DCU DDR type decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_DDRCONSTANT = 852; // DCU DDR constants decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA5_WITH_NUMARG1 = 853; // panel indexed 5-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA8_WITH_NUMARG1 = 854; // panel indexed 8-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_DDRWBDATA4 = 855; // DDR work buffer decoder
inline constexpr int LOGMOD_PANEL_DEC_DDRVTRBYTE = 856; // DDR and VTR byte decoder
inline constexpr int LOGMOD_PANEL_DEC_DDRVTRFILENAME = 857; // DDR and VTR file name decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA5 = 858; // panel 5-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_GPIREWINDEVENTATTR = 859; // GPI rewind event attribute decoder
inline constexpr int LOGMOD_PANEL_DEC_MIXERXPTASSIGN = 860; // mixer crosspoint assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_COMPACTKEYTRANS = 861; // compact key transition decoder
inline constexpr int LOGMOD_PANEL_DEC_MACROTIMELINE = 862; // macro timeline decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERDESTINATIONASSIGN = 865; // router destination assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERDESTINATIONSHIFTMODE = 866; // router destination shift mode decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERSOURCETABLEASSIGN = 867; // router source table assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERCONTROLSOURCEASSIGN = 868; // router control source assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERXPTSHIFTMODE = 869; // router crosspoint shift mode decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTEREXPANDXPTSHIFTASSIGN = 870; // router expanded crosspoint shift decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERLEVELBUTTONASSIGN = 871; // router level button assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTERSSDESTDISABLE = 872; // router snapshot destination disable decoder
inline constexpr int LOGMOD_PANEL_DEC_SRAMSETUPDATA = 873; // SRAM setup data decoder and its record headers
inline constexpr int LOGMOD_PANEL_DEC_AUXBUTTONSELECT = 874; // aux button select decoder
inline constexpr int LOGMOD_PANEL_DEC_RTRLABEL = 875; // router label decoder
inline constexpr int LOGMOD_PANEL_DEC_RTRREGSTAT = 876; // router register status decoder
inline constexpr int LOGMOD_PANEL_DEC_RTRCONTENTS = 877; // router register contents decoder
inline constexpr int LOGMOD_PANEL_DEC_RTRXPTHOLD = 878; // router crosspoint hold decoder
inline constexpr int LOGMOD_PANEL_DEC_DCUSERIAL_DVEOUSCONSTANT = 880; // DCU DVE constants decoder
inline constexpr int LOGMOD_PANEL_DEC_SHORT_WITH_COMPACT_KEY_ASSIGN = 882; // compact key assignment decoder
inline constexpr int LOGMOD_PANEL_DEC_BYTE_ROUTER = 884; // router byte decoder
inline constexpr int LOGMOD_PANEL_DEC_BYTE_ROUTER_WITH_NUMARG1 = 885; // router byte decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTER_NAME = 886; // router destination name decoder
inline constexpr int LOGMOD_PANEL_DEC_ROUTER_TBL_NAME = 887; // router table name decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA8_ROUTER = 888; // router 8-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_MSLABEL = 1493; // master snapshot label decoder
inline constexpr int LOGMOD_PANEL_DEC_MSBYTE = 1494; // master snapshot byte decoder
inline constexpr int LOGMOD_PANEL_DEC_MSCONTENTS = 1495; // master snapshot contents decoder
inline constexpr int LOGMOD_PANEL_DEC_MSSHORT = 1496; // master snapshot 16-bit decoder
inline constexpr int LOGMOD_PANEL_DEC_FILEXFER_VIA_FTP = 2162; // FTP transfer decoder
inline constexpr int LOGMOD_PANEL_DEC_DATA13 = 2169; // panel 13-byte decoder
inline constexpr int LOGMOD_PANEL_DEC_MACRO_EVENTDATA = 2170; // macro event decoder
inline constexpr int LOGMOD_PANEL_DEC_FUNCTIONLIST = 2173; // function list decoder

// ---- Engineering Setup ----
inline constexpr int MOD_SYSCON_TALLY = 788; // system configuration reports of the panel
inline constexpr int MOD_CREATE_SYSCON = 789; // connection record made for a panel
inline constexpr int LOGMOD_HOSTFILE = 889; // hosts work file read into the host list
inline constexpr int LOGMOD_DEFAULTHOST = 890; // default hosts work file written
inline constexpr int LOGMOD_ENCDEC_INIT = 892; // start-up of the Engineering Setup side tables
inline constexpr int LOGMOD_ES_FORMAT = 897; // video formats and the format list
inline constexpr int LOGMOD_ES_FORMAT_REF = 898; // reference, 3D mode, aspects, active line
inline constexpr int LOGMOD_BUSTOGGLE_ENC = 1056; // bus toggle encoder
inline constexpr int MOD_SETUPOUTASSIGN = 1066; // switcher output assignment encoder
inline constexpr int MOD_MECONFIG = 1069; // M/E configuration encoder
inline constexpr int MOD_MEOUTASSIGN = 1070; // M/E output assignment encoder
inline constexpr int MOD_MEOUTLIST_ENC = 1071; // M/E output assignment list encoder
inline constexpr int MOD_BKGDBUS = 1073; // background bus assignment encoder
inline constexpr int MOD_PGMLIST_ENC = 1074; // program configuration list encoder
inline constexpr int MOD_KPVWLIST_ENC = 1075; // key preview configuration list encoder
inline constexpr int MOD_KPVWMODE = 1076; // key preview mode encoder
inline constexpr int MOD_KEYSETUP = 1080; // program key set-up encoder
inline constexpr int LOGMOD_SHOWKEY_ENC = 1083; // show key hold time encoder
inline constexpr int MOD_REFLINE_ENC = 1084; // reference output line encoder
inline constexpr int MOD_REFTIME_ENC = 1085; // reference output timing encoder
inline constexpr int MOD_CLIPLIST_ENC = 1086; // clip level list encoder
inline constexpr int MOD_CLIPDEFAULT = 1087; // clip level default
inline constexpr int MOD_VBLANKLIST_ENC = 1088; // V blanking list encoder
inline constexpr int MOD_VBLANKDEFAULT = 1089; // V blanking default
inline constexpr int LOGMOD_BUSTOGGLE_DEC = 1118; // bus toggle decoder
inline constexpr int MOD_MEOUTLIST_DEC = 1129; // M/E output assignment list decoder
inline constexpr int LOGMOD_SHOWKEY_DEC = 1130; // show key hold time decoder
inline constexpr int MOD_PGMLIST_DEC = 1131; // program configuration list decoder
inline constexpr int MOD_KPVWLIST_DEC = 1132; // key preview configuration list decoder
inline constexpr int MOD_REFLINE_DEC = 1133; // reference output line decoder
inline constexpr int MOD_REFTIME_DEC = 1134; // reference output timing decoder
inline constexpr int MOD_CLIPLIST_DEC = 1137; // clip level list decoder
inline constexpr int MOD_VBLANKLIST_DEC = 1138; // V blanking list decoder
inline constexpr int MOD_INPUTLIST_ENC = 1154; // switcher input list encoder
inline constexpr int MOD_INPUTLIST_DEC = 1155; // switcher input list decoder
inline constexpr int MOD_VPLIST_ENC = 1156; // input video process list encoder
inline constexpr int MOD_VPLIST_DEC = 1157; // input video process list decoder
inline constexpr int MOD_VPDEFAULT = 1158; // input video process unity reset
inline constexpr int MOD_TITLELIST_ENC = 1159; // safe title list encoder
inline constexpr int MOD_TITLELIST_DEC = 1160; // safe title list decoder
inline constexpr int MOD_USERCONFIG_ENC = 1161; // user configuration encoder
inline constexpr int MOD_USERCONFIG_DEC = 1162; // user configuration decoder
inline constexpr int MOD_ASPECT_ENC = 1215; // side flags aspect encoder
inline constexpr int MOD_ASPECT_DEC = 1216; // side flags aspect decoder
inline constexpr int MOD_WIDTH = 1217; // side flags width encoder
inline constexpr int LOGMOD_INITIALCROP = 1322; // effects-processor initial crop encoder
inline constexpr int LOGMOD_INITIALCROP_UNITY = 1324; // effects-processor initial crop unity reset
inline constexpr int LOGMOD_NETCONF_LIST = 1554; // host list encoder
inline constexpr int LOGMOD_NETCONF_LISTDEC = 1555; // host list decoder
inline constexpr int LOGMOD_NETCONF_EXEC = 1556; // network auto configuration
inline constexpr int LOGMOD_NETCONF_DEFINE = 1557; // network configuration stored by the panel
inline constexpr int LOGMOD_NETCONF_CLEAR = 1558; // stored hosts file copied over the work file
inline constexpr int LOGMOD_NETCONF_DEFAULT = 1559; // default hosts file copied over the work file
inline constexpr int LOGMOD_NETLANESET = 1560; // outside network set-up tool
inline constexpr int LOGMOD_DATETIME = 1561; // date and time of the processors
inline constexpr int LOGMOD_DATETIME_HOST = 1562; // date and time of one processor
inline constexpr int MOD_SYSCON_LIST = 1563; // connection table list encoder
inline constexpr int MOD_SYSCON_PANEL = 1565; // connection table: panel list decoder
inline constexpr int MOD_SYSCON_SWITCHER = 1567; // connection table: switcher list decoder
inline constexpr int MOD_SYSCON_DCU = 1569; // connection table: DCU list decoder
inline constexpr int MOD_SYSOPEMODE = 1570; // system operating mode
inline constexpr int MOD_CREATE_COMMAND = 1577; // messages to one processor or to both at once
inline constexpr int MOD_SETUPTARGET_ENC = 1579; // Engineering Setup target encoder
inline constexpr int MOD_SETUPTARGET_DEC = 1580; // Engineering Setup target decoder
inline constexpr int MOD_PANELASSIGN_ENC = 1581; // panel assignment encoder
inline constexpr int MOD_SYSCONFIG_ENC = 1582; // panel system configuration encoder
inline constexpr int MOD_MASTERPANEL_ENC = 1583; // master panel encoder
inline constexpr int MOD_PANELASSIGN_DEC = 1584; // panel assignment decoder
inline constexpr int MOD_SYSCONFIG_DEC = 1585; // panel system configuration decoder
inline constexpr int MOD_MASTERPANEL_DEC = 1586; // master panel decoder
inline constexpr int MOD_SWITCHERASSIGN_ENC = 1587; // switcher assignment encoder
inline constexpr int MOD_SWITCHERASSIGN_DEC = 1588; // switcher assignment decoder
inline constexpr int MOD_EXECUTE = 1589; // execution of the system configuration
inline constexpr int MOD_SINGLESIMUL = 1590; // single or simultaneous operation
inline constexpr int MOD_STARTUP = 1591; // start-up list
inline constexpr int MOD_INITIALIZE = 1592; // initialize execution
inline constexpr int MOD_INSTALL = 1593; // install: function lists of the processors
inline constexpr int MOD_SEARCH = 1603; // this panel's connection record looked up
// switcher output assignment list encoder (the number of LOGMOD_PNL_VALUE too)
inline constexpr int MOD_ASSIGN_ENC = 1611;
// switcher output assignment list decoder (the number of LOGMOD_PNL_READ too)
inline constexpr int MOD_ASSIGN_DEC = 1612;
inline constexpr int MOD_ASSIGN_TALLY = 1613; // switcher output assignment reports
inline constexpr int MOD_SOURCE_ENC = 1614; // assignable output signals encoder
inline constexpr int MOD_SOURCE_DEC = 1615; // assignable output signals decoder (the number of LOGMOD_VQE_FRAME too)
inline constexpr int MOD_INHIBIT_ENC = 1616; // output inhibit encoder (the number of LOGMOD_VQE_TARGET too)
inline constexpr int MOD_INHIBIT_DEC = 1617; // output inhibit decoder
inline constexpr int LOGMOD_ES_PREFS = 1700; // panel preferences
inline constexpr int LOGMOD_ES_UTILITY = 1701; // panel utility buttons
inline constexpr int LOGMOD_ES_KEY2BUS = 1702; // key-to-bus labels
inline constexpr int LOGMOD_ES_SHORTCUT = 1703; // panel shortcuts
inline constexpr int LOGMOD_ES_PANELSELECT = 1704; // panel select
inline constexpr int LOGMOD_ES_GPIIN = 1705; // panel GPI input assignment
inline constexpr int LOGMOD_ES_GPIOUT = 1706; // panel GPI output assignment
inline constexpr int LOGMOD_ES_FCACTION = 1707; // panel format-converter actions
inline constexpr int LOGMOD_ES_TESTFIRE = 1708; // panel GPI test fire
inline constexpr int LOGMOD_ES_PNLOPE = 1709; // panel operation settings
inline constexpr int LOGMOD_ES_AUTOSAVE = 1710; // effect auto save
inline constexpr int LOGMOD_ES_KFDURATION = 1711; // default key-frame duration
inline constexpr int LOGMOD_ENC_TRIGGER = 1842; // switcher GPI trigger type encoder
inline constexpr int LOGMOD_DEC_TRIGGER = 1843; // switcher GPI trigger type decoder
inline constexpr int LOGMOD_ENC_ACTION = 1844; // switcher GPI action type encoder
inline constexpr int LOGMOD_DEC_ACTION = 1845; // switcher GPI action type decoder
inline constexpr int LOGMOD_ENC_TESTFIRE = 1846; // switcher GPI test fire
inline constexpr int LOGMOD_ENC_FCOPTION = 1848; // switcher format-converter option encoder
inline constexpr int LOGMOD_DEC_FCOPTION = 1849; // switcher format-converter option decoder
inline constexpr int LOGMOD_ES_BUSLINK = 1909; // external bus link
inline constexpr int LOGMOD_ES_XPT = 1910; // crosspoint assignment
inline constexpr int LOGMOD_ES_AUX = 1921; // aux bus assignment (the number of LOGMOD_SEND_MENUMACROREPORT too)
// router assignment of the aux buses (the number of LOGMOD_INFO_ENC_XPTBUS2BUTTON too)
inline constexpr int LOGMOD_ES_RTRAUX = 1922;
inline constexpr int LOGMOD_ES_TALLYMTX = 1923; // router tally matrix (the number of LOGMOD_INFO_DEC_XPTBUS2BUTTON too)
inline constexpr int LOGMOD_ES_DCUGPI = 1930; // DCU GPI and parallel input and output
inline constexpr int LOGMOD_ES_DCUSERIAL = 1931; // DCU serial ports and P-bus devices
inline constexpr int MOD_MASTERLIST_ENC = 2074; // bus link master bus list encoder
inline constexpr int MOD_MASTERLIST_DEC = 2075; // bus link master bus list decoder
inline constexpr int MOD_BUSASSIGN_ENC = 2076; // bus link assignment encoder
inline constexpr int MOD_BUSASSIGN_DEC = 2077; // bus link assignment decoder
inline constexpr int MOD_LINKCLEAR = 2078; // bus link clear
inline constexpr int MOD_HOOK = 2079; // bus link reports of the switchers
inline constexpr int MOD_TABLE_ENC = 2080; // bus link table assignment encoder
inline constexpr int MOD_TABLE_DEC = 2081; // bus link table assignment decoder
inline constexpr int MOD_LINKLIST_ENC = 2082; // GPI link list encoder
inline constexpr int MOD_LINKLIST_DEC = 2083; // GPI link list decoder
inline constexpr int MOD_DELAY_ENC = 2084; // GPI link delay encoder
inline constexpr int MOD_DELAY_DEC = 2085; // GPI link delay decoder
inline constexpr int MOD_BUSSELECT_ENC = 2086; // GPI link bus select encoder
inline constexpr int MOD_BUSSELECT_DEC = 2087; // GPI link bus select decoder
inline constexpr int MOD_ALLENABLE = 2088; // GPI link bus all enable
inline constexpr int MOD_MELINK_ENC = 2089; // M/E link encoder
inline constexpr int MOD_MELINK_DEC = 2090; // M/E link decoder
inline constexpr int LOGMOD_ES_TALLY = 2120; // group tally, wiring, tally start points
inline constexpr int LOGMOD_ES_TALLY2 = 2121; // tally copy, parallel and serial tally

// ---- panel and effects-processor menu tree ----
inline constexpr int LOGMOD_PNL_CODEC = 1610; // panel message codec: header, generic encoders and decoders
inline constexpr int LOGMOD_PNL_VALUE = 1611; // panel value tables and conversions (the number of MOD_ASSIGN_ENC too)
inline constexpr int LOGMOD_PNL_READ = 1612; // panel mirror reads (the number of MOD_ASSIGN_DEC too)
inline constexpr int LOGMOD_VQE_FRAME = 1615; // effects-processor command frame (the number of MOD_SOURCE_DEC too)
// target effects processor and channels (the number of MOD_INHIBIT_ENC too)
inline constexpr int LOGMOD_VQE_TARGET = 1616;
inline constexpr int LOGMOD_VQE_FEAT = 1618; // effects-processor feature leaves
inline constexpr int LOGMOD_MS_SNAPSHOT = 1620; // master snapshot rows
inline constexpr int LOGMOD_PNL_DEVCTL = 1625; // device-control codecs
inline constexpr int LOGMOD_VQE_STD = 1630; // standard effects-processor leaves
inline constexpr int LOGMOD_VQE_VALUE = 1631; // effects-processor value conversions
inline constexpr int LOGMOD_VQE_MAINT = 1632; // effects-processor status and maintenance requests
inline constexpr int LOGMOD_SRAM_DATA = 1640; // panel SRAM setup records, their images and walks
inline constexpr int LOGMOD_SRAM_FIELD = 1641; // field commands of the SRAM setup data
inline constexpr int LOGMOD_EFFECT_REG = 1642; // effect registers through the panel
inline constexpr int LOGMOD_MACRO_REG = 1643; // macro registers and the macro attachment list
inline constexpr int LOGMOD_PNL_ASSIGN = 1644; // panel button, bus and router assignments
inline constexpr int LOGMOD_PNL_TRANSFER = 1645; // file transfers with the panel through tolm
inline constexpr int LOGMOD_PNL_TREE = 1646; // menu tables under Panel, TopMenu, Info, Macro, Router and Device

// ---- status reports, self-diagnosis and daemon diagnostics ----
inline constexpr int LOGMOD_SEND_INITREADNOTIFY_CID = 1916; // initial-read notice to one client
inline constexpr int LOGMOD_SEND_STATUSREPORT = 1919; // status reports to the text clients
// menu macro run reports to the text clients (the number of LOGMOD_ES_AUX too)
inline constexpr int LOGMOD_SEND_MENUMACROREPORT = 1921;
// Xpt Button Count encoder (the number of LOGMOD_ES_RTRAUX too)
inline constexpr int LOGMOD_INFO_ENC_XPTBUS2BUTTON = 1922;
// Xpt Button Count decoder (the number of LOGMOD_ES_TALLYMTX too)
inline constexpr int LOGMOD_INFO_DEC_XPTBUS2BUTTON = 1923;
// self-diagnosis notices (the number of LOGMOD_SEND_PANELGPIINSTATUS too)
inline constexpr int LOGMOD_SEND_SELFDIAGNOSIS = 1924;
// panel GPI input status to the text clients (the number of LOGMOD_SEND_SELFDIAGNOSIS too)
inline constexpr int LOGMOD_SEND_PANELGPIINSTATUS = 1924;
inline constexpr int LOGMOD_DEBUG_SHOW_CONNECTIONINFO = 1972; // dump of the connection records
inline constexpr int LOGMOD_MEMORY_COUNT_INFO = 1973; // counted allocations
